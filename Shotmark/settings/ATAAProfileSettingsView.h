#pragma once

#include "Shotmark/settings/ProfileEditor.h"
#include "Shotmark/settings/StepperRow.h"

#include "Platform/Signal.h"

#include <QWidget>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QMessageBox;
class QPushButton;
class QToolButton;

namespace Shotmark {

class LanguagePickerView;
class ProfileSaveSheet;
class SettingsForm;
class SettingsSection;
class ToggleRow;

// The norms profile editor: the profile bar (choose, delete), the actions row (update, save as,
// reset) and the norm rows of the edited profile, which belongs to the host and is written whole at
// every change. The host calls refresh() when the profile changes elsewhere.
class ATAAProfileSettingsView final : public QWidget {
    Q_OBJECT
public:
    ATAAProfileSettingsView(std::function<ATAAProfile()> read, std::function<void(const ATAAProfile&)> write,
                            ProfileStore& store, QWidget* parent = nullptr);

    static constexpr int minimumEditorWidth = 460;

    void refresh();
    // The symbols the pane draws.
    static QStringList symbolNames();
    ProfileEditor& editor() { return editor_; }
    // The delete confirmation and the save-as sheet open without blocking.
    QMessageBox* askToDelete();
    ProfileSaveSheet* showSaveSheet();

private:
    void edit(const std::function<void(ATAAProfile&)>& change);
    void buildProfileSection(SettingsForm* form);
    void buildTextSection(SettingsForm* form);
    void buildTimingSection(SettingsForm* form);
    void buildCutsSection(SettingsForm* form);
    void buildSmeSection(SettingsForm* form);
    void refreshProfileBar();
    StepperRow* addWholeStepper(SettingsSection* section, StepperRow::Options options,
                                std::int64_t ATAAProfile::*field);
    StepperRow* addDecimalStepper(SettingsSection* section, StepperRow::Options options,
                                  double ATAAProfile::*field);
    ToggleRow* addToggle(SettingsSection* section, const char* labelKey, bool ATAAProfile::*field);

    ProfileEditor editor_;
    QComboBox* picker_ = nullptr;
    QToolButton* delete_ = nullptr;
    QWidget* actions_ = nullptr;
    QPushButton* update_ = nullptr;
    QComboBox* frameRate_ = nullptr;
    std::vector<StepperRow*> steppers_;
    StepperRow* minDuration_ = nullptr;
    StepperRow* minGap_ = nullptr;
    std::vector<ToggleRow*> toggles_;
    StepperRow* cutSafetyMargin_ = nullptr;
    StepperRow* cutTolerance_ = nullptr;
    QWidget* noDangerZone_ = nullptr;
    ToggleRow* smeExtended_ = nullptr;
    ToggleRow* smeSpeaker_ = nullptr;
    LanguagePickerView* languages_ = nullptr;
    Platform::Connection storeChanged_;
};

} // namespace Shotmark
