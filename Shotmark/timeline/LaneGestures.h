#pragma once

#include "Shotmark/timeline/LaneCallbacks.h"
#include "Shotmark/timeline/LaneHitTester.h"
#include "Shotmark/timeline/LanePoint.h"
#include "Shotmark/timeline/LaneRect.h"
#include "Shotmark/timeline/LaneSize.h"
#include "Shotmark/timeline/MarqueeAutoScroller.h"
#include "Shotmark/timeline/PointerCursor.h"
#include "Shotmark/timeline/TimelineEntries.h"
#include "Shotmark/timeline/TimelineSnapshot.h"
#include "Shotmark/windowmodel/SubtitleSelection.h"

#include "FramewrightCore/LoopRegion.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace Shotmark {

class TimelineDragState;
class TimelineLayoutState;
class UndoCoordinator;

// The lane's pointer tools: the press picks one tool from where it fell and the modifier keys, every
// move drives that tool, the release finishes it. The lane never edits the document: it drives the
// drag engine and reports through its callbacks, and a block drag is one undo step. Main thread only.
class LaneGestures {
public:
    enum class ActiveTool {
        none,
        seek,
        pan,
        marquee,
        blockDrag,
        loopDragLeft,
        loopDragRight,
        loopDragBody,
        loopDraw,
        entryDraw
    };

    // Option is the alternate key (Alt), command the control key.
    struct Modifiers {
        bool option = false;
        bool command = false;
        bool shift = false;
    };

    struct DragValue {
        LanePoint startLocation;
        LanePoint location;
        LaneSize translation;
    };

    // What the lane shows, replaced whenever the window's data changes.
    struct Inputs {
        TimelineSnapshot data;
        SubtitleSelection selectedIDs;
        double fps = 25.0;
        double duration = 0.0;
        bool isPlaying = false;
        bool showSubtitleBlocks = true;
        std::optional<double> videoDuration;
        std::optional<FramewrightCore::LoopRegion> loopRegion;
        bool loopEnabled = true;
    };

    // A press on a loop edge within this distance grabs it.
    static constexpr double loopEdgeZone = 6.0;
    // A press in the loop body becomes a body move past this horizontal distance.
    static constexpr double loopBodySlop = 4.0;
    // A marquee released within this distance in both directions is a click.
    static constexpr double clickSlop = 4.0;
    static constexpr double minimumLoopLength = 0.1;
    // The hover cursor is decided again once the pointer moved this far.
    static constexpr double hoverSlop = 3.0;

    LaneGestures(TimelineLayoutState& layout, TimelineDragState& dragState, UndoCoordinator* undoCoordinator,
                 LaneCallbacks callbacks, Platform::Scheduler& scheduler = Platform::Scheduler::shared());

    // Playback starting puts the arrow back.
    void setInputs(Inputs inputs);
    const Inputs& inputs() const { return inputs_; }
    void setLaneHeight(double height) { laneHeight_ = height; }
    // The scroll offset the lane is drawn with while it follows playback, which changes every frame;
    // it wins over the layout's for times, the loop and the marquee.
    void setScrollOffsetOverride(std::optional<double> offset) { scrollOffsetOverride_ = offset; }
    // The offset that times, the loop and the marquee are read with.
    double effectiveScrollOffset() const;
    double laneHeight() const { return laneHeight_; }

    void dragChanged(const DragValue& value, Modifiers modifiers);
    void dragEnded(const DragValue& value, Modifiers modifiers);
    // A drag with the middle button, which pans whatever lies under it; `dragEnded` finishes it.
    void panChanged(const DragValue& value);
    // Each pinch event carries the magnification since the pinch began; the zoom follows it, so
    // 1.1, 1.2 and 1.3 in a row zoom by 1.3 in all.
    void pinchBegan();
    void pinchChanged(double magnification);
    // The pointer over the lane without a button, or leaving it (no point).
    void hoverChanged(std::optional<LanePoint> point, Modifiers modifiers);
    PointerCursor cursor() const { return cursor_; }

    // The lane's time at a view x; 0 while the scale is not positive.
    double time(double x) const;
    HitResult hitTest(LanePoint point) const;
    std::optional<ActiveTool> loopHitTool(double x) const;
    std::optional<LaneRect> marqueeRect() const;
    std::set<Platform::Uuid> marqueeSelection(const LaneRect& rect) const;
    // A time rounded to the nearest frame, halves away from zero.
    double frameRounded(double seconds) const;
    static std::string undoActionName(const HitResult& hit);

    ActiveTool activeTool() const { return activeTool_; }
    const std::optional<std::pair<double, double>>& entryDrawPreview() const { return entryDrawPreview_; }

private:
    void chooseTool(const DragValue& value, Modifiers modifiers);
    void chooseRulerTool(double x, Modifiers modifiers);
    void chooseBlockTool(const DragValue& value, Modifiers modifiers);
    void startPan();
    void changeStep(const DragValue& value);
    void endStep(const DragValue& value, Modifiers modifiers);
    void pan(const DragValue& value);
    void dragLoop(const DragValue& value);
    void endMarquee(const DragValue& value, Modifiers modifiers);
    void selectClickedBlock(Platform::Uuid id, Modifiers modifiers);
    void reset();
    double clampTime(double seconds) const;
    LaneHitTester hitTester(double scrollOffset) const;
    PointerCursor hoverCursor(LanePoint point, Modifiers modifiers) const;
    PointerCursor handCursor() const;

    TimelineLayoutState& layout_;
    TimelineDragState& dragState_;
    UndoCoordinator* undoCoordinator_;
    LaneCallbacks callbacks_;
    Inputs inputs_;

    ActiveTool activeTool_ = ActiveTool::none;
    std::optional<LanePoint> marqueeStart_;
    std::optional<LanePoint> marqueeEnd_;
    double panStartOffset_ = 0.0;
    std::optional<FramewrightCore::LoopRegion> loopDragOrigin_;
    std::optional<double> loopDrawStartTime_;
    bool pendingLoopBodyDrag_ = false;
    std::optional<std::pair<double, double>> entryDrawPreview_;
    MarqueeAutoScroller marqueeAutoScroll_;
    double pinchMagnification_ = 1.0;
    LanePoint lastHitTestLocation_;
    PointerCursor cursor_ = PointerCursor::arrow;
    double laneHeight_ = 120.0;
    std::optional<double> scrollOffsetOverride_;
};

} // namespace Shotmark
