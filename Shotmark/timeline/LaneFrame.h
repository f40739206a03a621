#pragma once

#include "Shotmark/document/ATAAProfile.h"
#include "Shotmark/timeline/BlockSpanIndex.h"
#include "Shotmark/timeline/LaneSelection.h"
#include "Shotmark/timeline/TimelineEntries.h"
#include "Shotmark/timeline/TimelineSnapshot.h"

#include "FramewrightCore/LoopRegion.h"
#include "Platform/Uuid.h"

#include <QColor>
#include <QRectF>

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace Shotmark {

class BlockTextCache;

// What the painters show of a drag under way, as the drag engine hands it to the lane.
struct LaneDragView {
    // The subtitles as the drag has moved them; none while nothing is dragged.
    const TimelineEntries* liveEntries = nullptr;
    // The live subtitles summed up for drawing many at once, without their levels; set with them.
    const BlockSpanIndex* liveSpans = nullptr;
    // The places shown as selected among blocks drawn together: the selection's and the dragged
    // subtitles', ascending.
    std::span<const std::size_t> markedPlaces;
    // Where each dragged subtitle is drawn (start, end), which may differ from its live times.
    const std::unordered_map<Platform::Uuid, std::pair<double, double>>* visualTimes = nullptr;
    const std::unordered_set<Platform::Uuid>* dragIDs = nullptr;
    // Moving blocks, as opposed to pressing or resizing an edge.
    bool isMove = false;
    bool cascadeMode = false;
};

// Everything one picture of the lane depends on: the live canvas or one tile. Built per frame from
// references to state that lives elsewhere, so it is cheap to make and to copy; the painters read
// it and keep nothing.
struct LaneFrame {
    enum class Target { lane, tile };

    Target target = Target::lane;
    // The picture, in points.
    double width = 0;
    double height = 0;
    // The canvas x at the picture's left edge: the lane's scroll offset, or a tile's left edge.
    double scrollOffset = 0;
    double pixelsPerSecond = 0;
    // The width of the whole virtual canvas.
    double canvasWidth = 0;
    // The lane's visible width, over which the tiles in view are counted.
    double viewWidth = 0;
    double duration = 0;
    double fps = 25;

    const TimelineSnapshot* data = nullptr;
    const ATAAProfile* profile = nullptr;
    const BlockTextCache* textCache = nullptr;
    const LaneSelection* selection = nullptr;
    LaneDragView drag;

    std::span<const float> samples;
    double waveformDuration = 0;
    std::span<const float> comparisonSamples;
    double comparisonDuration = 0;
    // Rise whenever the levels are replaced, even by as many others.
    std::uint64_t samplesRevision = 0;
    std::uint64_t comparisonRevision = 0;
    double waveformGain = 1;

    std::optional<FramewrightCore::LoopRegion> loopRegion;
    bool loopEnabled = false;
    std::optional<double> videoDuration;
    std::optional<double> snappedTime;
    std::optional<std::pair<double, double>> entryDrawPreview;
    std::optional<QRectF> marquee;

    bool showCutMarkers = true;
    bool showSubtitleBlocks = true;
    bool isPlaying = false;
    bool isLiveResizing = false;
    // Off: no validation colours, no text-issue marks, no norm colouring of the figures.
    bool ataaLock = true;
    QColor accent = QColor(10, 132, 255);

    double x(double seconds) const { return seconds * pixelsPerSecond - scrollOffset; }
    bool isTile() const { return target == Target::tile; }
    bool isDragging() const { return drag.liveEntries != nullptr; }
    bool isSelected(Platform::Uuid id) const { return selection != nullptr && selection->contains(id); }
    const TimelineSnapshot& snapshot() const;
    const ATAAProfile& norms() const;
    // The subtitles to draw: the drag's live ones while dragging, else the snapshot's.
    const TimelineEntries& drawnEntries() const {
        return isDragging() ? *drag.liveEntries : snapshot().entries();
    }
    // The picture's first and last second with `margin` seconds on each side.
    std::pair<double, double> visibleSeconds(double margin) const;
};

} // namespace Shotmark
