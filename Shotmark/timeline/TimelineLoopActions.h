#pragma once

#include "FramewrightCore/LoopRegion.h"

#include <functional>

namespace Shotmark {

// What the timeline asks of the window for the playback loop. An absent callback does nothing.
struct TimelineLoopActions {
    std::function<void()> onToggleLoop;
    std::function<void()> onSetLoopFromSelection;
    std::function<void()> onClearLoop;
    // The loop as a drag moves, resizes or draws it; looping is not switched.
    std::function<void(const FramewrightCore::LoopRegion&)> onLoopChanged;
    // The end of drawing a new loop: looping is switched on.
    std::function<void(const FramewrightCore::LoopRegion&)> onLoopCreated;
    // The pointer was lifted: the changes since the drag began become one undo step.
    std::function<void()> onLoopEditEnded;
};

} // namespace Shotmark
