/*
 * Declares a settings pane that edits one subtitle style through a store it doesn't own. The
 * constructor takes the store and the scheduler by reference, so both must outlive the view, while
 * the font family list is taken by value and kept. Section builders fill a form, and refresh() is
 * the public way to bring the controls in line with the store.
 */
#pragma once

#include "Shotmark/document/SubtitleStyleProfile.h"

#include "Platform/Scheduler.h"
#include "Platform/Signal.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace Shotmark {

class ColorWell;
class SettingsForm;
class SettingsSection;
class SubtitleStylePreview;
class SubtitleStyleStore;
class ToggleRow;
class ValueSliderRow;

// The appearance pane: built-in templates, the default template, and every field of the application's
// subtitle style with a live preview. Every control writes into the style store at once.
class SubtitleStyleSettingsView final : public QWidget {
    Q_OBJECT
public:
    SubtitleStyleSettingsView(SubtitleStyleStore& store, std::vector<std::string> fontFamilies,
                              Platform::Scheduler& scheduler = Platform::Scheduler::shared(),
                              QWidget* parent = nullptr);
    ~SubtitleStyleSettingsView() override;

    void refresh();
    void setAsDefault();
    bool savedAsDefault() const { return savedAsDefault_; }

private:
    void buildPresetSection(SettingsForm* form);
    void buildTextSection(SettingsForm* form);
    void buildBackgroundSection(SettingsForm* form);
    void buildOutlineSection(SettingsForm* form);
    void buildPositionSection(SettingsForm* form);
    // The two callbacks work on a profile and not on the store: `read` takes one number out of a
    // const profile, `write` puts a new number into a mutable one.
    ValueSliderRow* addSlider(SettingsSection* section, const char* labelKey, double minimum, double maximum,
                              double step, int width, std::function<QString(double)> text,
                              std::function<double(const SubtitleStyleProfile&)> read,
                              std::function<void(SubtitleStyleProfile&, double)> write);

    SubtitleStyleStore& store_;
    std::vector<std::string> fontFamilies_;
    Platform::Scheduler& scheduler_;
    bool savedAsDefault_ = false;
    // Shared ownership lets a copy of this pointer outlive the view that made it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    SubtitleStylePreview* preview_ = nullptr;
    QComboBox* preset_ = nullptr;
    QPushButton* defaultButton_ = nullptr;
    QComboBox* family_ = nullptr;
    QComboBox* weight_ = nullptr;
    QComboBox* whiteLevel_ = nullptr;
    ColorWell* textColour_ = nullptr;
    ToggleRow* background_ = nullptr;
    ToggleRow* outline_ = nullptr;
    ToggleRow* compensate_ = nullptr;
    ColorWell* backgroundColour_ = nullptr;
    ColorWell* outlineColour_ = nullptr;
    std::vector<QWidget*> backgroundRows_;
    std::vector<QWidget*> outlineRows_;
    QLabel* letterboxInfo_ = nullptr;
    std::vector<ValueSliderRow*> sliders_;
    // Declared last, so it is destroyed first, before the vectors and the alive flag above it.
    Platform::Connection storeChanged_;
};

} // namespace Shotmark
