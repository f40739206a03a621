#pragma once

#include <functional>

namespace Shotmark {

// What the timeline asks of the window for its cut points and the cut-safety check. Times arrive
// already aligned where the caller's rules say so. An absent callback does nothing.
struct TimelineCutActions {
    std::function<void()> onToggleCutSafety;
    std::function<void()> onPrevCutSafety;
    std::function<void()> onNextCutSafety;
    std::function<void(double)> onAddCutPoint;
    std::function<void(double)> onRemoveCutPoint;
};

} // namespace Shotmark
