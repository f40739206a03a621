#pragma once

#include "Platform/Uuid.h"

#include <functional>

namespace Shotmark {

// What the timeline asks of the window for its subtitles. The toolbar's argument-less callbacks act
// on the window's selection as it stands when they are called. An absent callback does nothing.
struct TimelineEntryActions {
    std::function<void()> onToggleItalic;
    std::function<void()> onToggleDialog;
    std::function<void()> onToggleTopPosition;
    std::function<void()> onToggleLock;
    std::function<void()> onMerge;
    std::function<void()> onSplit;
    std::function<void()> onDelete;
    std::function<void()> onFixTiming;
    // Open this subtitle for typing.
    std::function<void(Platform::Uuid)> onBlockDoubleClick;
    // A new subtitle over this span, in seconds.
    std::function<void(double, double)> onCreateEntry;
    std::function<void(Platform::Uuid, double)> onSplitAtTime;
};

} // namespace Shotmark
