/*
 * Supplies the fixed choices of the general pane and reads or writes its switches in the defaults
 * under each switch's own key.
 */
#include "Shotmark/settings/GeneralSettings.h"

#include "Platform/Defaults.h"

namespace Shotmark {

const std::vector<std::string>& GeneralSettings::hapticFeedbackValues() {
    static const std::vector<std::string> values{"off", "light", "strong"};
    return values;
}

const std::vector<GeneralSettings::SizeStep>& GeneralSettings::sizeSteps() {
    static const std::vector<SizeStep> steps{{"85%", -1.0}, {"95%", 0.0},  {"100%", 1.0},
                                             {"110%", 2.0}, {"115%", 3.0}, {"120%", 4.0}};
    return steps;
}

std::size_t GeneralSettings::sizeStepIndex(double storedOffset) {
    const auto& steps = sizeSteps();
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps[i].offset == storedOffset) return i;
    // This is the position of "100%", so it must change if the steps are reordered. A stored 0.5
    // equals no offset and ends up here.
    return 2;
}

bool GeneralSettings::value(const Platform::Defaults& defaults, Switch setting) {
    return defaults.boolValue(setting.key, setting.fallback);
}

void GeneralSettings::setValue(Platform::Defaults& defaults, Switch setting, bool on) {
    defaults.set(setting.key, on);
}

} // namespace Shotmark
