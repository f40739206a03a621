#pragma once

#include "Platform/Signal.h"

#include <QWidget>

#include <vector>

namespace Shotmark {

class StepperRow;
class ToggleRow;
class ValidationRulesStore;

// The validation pane: switches and limits of the validator's checks, app-wide, written to the rules
// store at once; every change re-validates the open windows through the store.
class ValidationRulesSettingsView final : public QWidget {
    Q_OBJECT
public:
    explicit ValidationRulesSettingsView(ValidationRulesStore& store, QWidget* parent = nullptr);

    void refresh();
    // The symbols the pane draws.
    static QStringList symbolNames();

private:
    void buildRuleSections(class SettingsForm* form);
    void buildBalanceSection(SettingsForm* form);

    ValidationRulesStore& store_;
    std::vector<ToggleRow*> toggles_;
    StepperRow* ratio_ = nullptr;
    StepperRow* infoThreshold_ = nullptr;
    StepperRow* strongThreshold_ = nullptr;
    Platform::Connection storeChanged_;
};

} // namespace Shotmark
