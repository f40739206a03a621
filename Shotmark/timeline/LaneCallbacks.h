#pragma once

#include "Shotmark/document/SubtitleEntry.h"

#include "FramewrightCore/LoopRegion.h"
#include "Platform/Uuid.h"

#include <functional>
#include <set>
#include <vector>

namespace Shotmark {

// How the lane reports what the pointer did; the window turns these into edits. An absent callback
// makes its step do nothing.
struct LaneCallbacks {
    std::function<void(double)> onSeek;
    std::function<void(const std::vector<SubtitleEntry>&)> onEntriesChanged;
    std::function<void(const std::set<Platform::Uuid>&)> onSelectionChanged;
    std::function<void(const std::set<Platform::Uuid>&)> onMarqueeSelectionChanged;
    std::function<void(double)> onAddCutPoint;
    std::function<void(double)> onRemoveCutPoint;
    std::function<void(const Platform::Uuid&)> onBlockDoubleClick;
    std::function<void(const FramewrightCore::LoopRegion&)> onLoopChanged;
    std::function<void(const FramewrightCore::LoopRegion&)> onLoopCreated;
    std::function<void(double, double)> onCreateEntry;
};

} // namespace Shotmark
