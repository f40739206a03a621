#pragma once

#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/timeline/TimelineCutActions.h"
#include "Shotmark/timeline/TimelineEntryActions.h"
#include "Shotmark/timeline/TimelineLoopActions.h"

#include "Platform/Uuid.h"

#include <functional>
#include <set>
#include <vector>

namespace Shotmark {

// How the lane reports what the pointer did; the window turns these into edits. An absent callback
// makes its step do nothing.
struct LaneCallbacks {
    std::function<void(double)> onSeek;
    // The subtitles a drag changed, with their new times; the others are as they were.
    std::function<void(const std::vector<SubtitleEntry>&)> onEntriesChanged;
    std::function<void(const std::set<Platform::Uuid>&)> onSelectionChanged;
    std::function<void(const std::set<Platform::Uuid>&)> onMarqueeSelectionChanged;
    TimelineCutActions cutActions;
    TimelineEntryActions entryActions;
    TimelineLoopActions loopActions;
};

} // namespace Shotmark
