#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Platform {
class Defaults;
}

namespace Shotmark {

// The application-wide preferences of the general pane, each kept in the user defaults and read with
// its own value for an absent key.
struct GeneralSettings {
    struct Switch {
        const char* key;
        bool fallback;
    };
    // Absent reads as off, as the player reads it.
    static constexpr Switch returnToStart{"returnToStartOnStop", false};
    static constexpr Switch defaultAutoFollow{"defaultAutoFollow", true};
    static constexpr Switch defaultSeekOnSelect{"defaultSeekOnSelect", false};
    static constexpr Switch autoFit{"autoFit", false};
    static constexpr Switch showMinimap{"showMinimap", true};
    static constexpr Switch showSectionBar{"showSectionBar", false};
    static constexpr Switch tooltipsEnabled{"tooltipsEnabled", true};

    static constexpr const char* hapticFeedbackKey = "hapticFeedback";
    static constexpr const char* hapticFeedbackFallback = "light";
    // Stored values of the haptic strengths, in the order the pane offers them.
    static const std::vector<std::string>& hapticFeedbackValues();

    // The interface text sizes offered: a literal label and the offset stored in "uiSizeOffset".
    struct SizeStep {
        const char* label;
        double offset;
    };
    static const std::vector<SizeStep>& sizeSteps();
    static constexpr double defaultSizeOffset = 1.0;
    // The step whose offset is exactly the stored one, else "100%"; the stored value is not changed.
    static std::size_t sizeStepIndex(double storedOffset);

    static bool value(const Platform::Defaults& defaults, Switch setting);
    static void setValue(Platform::Defaults& defaults, Switch setting, bool on);
};

} // namespace Shotmark
