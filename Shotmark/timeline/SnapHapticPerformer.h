#pragma once

#include "Shotmark/timeline/HapticPattern.h"

namespace Shotmark {

// Plays a tap on the pointing device when a drag catches a snap target. This platform has no
// haptic device, so the app uses the silent performer; tests count taps with their own.
class SnapHapticPerformer {
public:
    virtual ~SnapHapticPerformer() = default;
    virtual void perform(HapticPattern pattern) = 0;

    // A performer that does nothing.
    static SnapHapticPerformer& silent();
};

} // namespace Shotmark
