/*
 * Turns drags, pinches and hovers into seeks, scrolls, zooms, selections and reported edits. The
 * first dragChanged sets activeTool_ and later ones feed that tool through changeStep; dragEnded
 * runs endStep and then reset, so a tool's state lasts until its result is out. View positions
 * become seconds through time(), which follows the scroll override, while pans and block hits use
 * the layout's own offset. A block drag lives in the drag engine from beginPress to endDrag, with
 * the undo edit begun and registered around it.
 */
#include "Shotmark/timeline/LaneGestures.h"

#include "Shotmark/document/UndoCoordinator.h"
#include "Shotmark/timeline/LaneMetrics.h"
#include "Shotmark/timeline/TimelineDragState.h"
#include "Shotmark/timeline/TimelineLayoutState.h"

#include "Platform/Localizer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Shotmark {

namespace {

constexpr double ruler = LaneMetrics::rulerHeight;

template <class Callback, class... Args> void call(const Callback& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

} // namespace

// The layout and drag state are held by reference and must outlive this object; the undo
// coordinator may be null, so its uses check for that.
LaneGestures::LaneGestures(TimelineLayoutState& layout, TimelineDragState& dragState,
                           UndoCoordinator* undoCoordinator, LaneCallbacks callbacks,
                           Platform::Scheduler& scheduler)
    : layout_(layout), dragState_(dragState), undoCoordinator_(undoCoordinator),
      callbacks_(std::move(callbacks)), marqueeAutoScroll_(scheduler) {}

void LaneGestures::setInputs(Inputs inputs) {
    // Compared before inputs_ is replaced, so that only the change from stopped to playing counts.
    // hoverChanged then ignores moves while playing, which keeps the arrow.
    if (inputs.isPlaying && !inputs_.isPlaying) cursor_ = PointerCursor::arrow;
    inputs_ = std::move(inputs);
}

double LaneGestures::effectiveScrollOffset() const {
    return scrollOffsetOverride_.value_or(layout_.scrollOffset());
}

double LaneGestures::time(double x) const {
    const double scale = layout_.pixelsPerSecond();
    // At 100 points per second and an offset of 250, x = 50 gives 3 s. The result may be negative
    // or past the duration; callers clamp it where that matters.
    return scale > 0 ? (x + effectiveScrollOffset()) / scale : 0.0;
}

double LaneGestures::clampTime(double seconds) const {
    // The lower bound is applied last, so a negative duration still gives 0.
    return std::max(std::min(seconds, inputs_.duration), 0.0);
}

double LaneGestures::frameRounded(double seconds) const {
    // At 25 fps, 1.03 s is 25.75 frames, which rounds to 26 and gives 1.04 s. The rate must not be
    // zero.
    return std::round(seconds * inputs_.fps) / inputs_.fps;
}

LaneHitTester LaneGestures::hitTester(double scrollOffset) const {
    // Built anew for each query, so it works with the current inputs, scale and drag positions.
    return LaneHitTester{inputs_.data.entries().list(), inputs_.data, dragState_.visualDragTimes(),
                         layout_.pixelsPerSecond(),     scrollOffset, laneHeight_};
}

HitResult LaneGestures::hitTest(LanePoint point) const {
    // Reads the layout's own offset, not the override. Presses and hovers do not get here during
    // playback: chooseTool pans and hoverChanged returns first.
    return hitTester(layout_.scrollOffset()).hitTest(point);
}

std::set<Platform::Uuid> LaneGestures::marqueeSelection(const LaneRect& rect) const {
    return hitTester(effectiveScrollOffset()).marqueeSelection(rect);
}

std::optional<LaneGestures::ActiveTool> LaneGestures::loopHitTool(double x) const {
    const auto& loop = inputs_.loopRegion;
    if (!loop || !inputs_.loopEnabled || !(loop->start < loop->end) ||
        loop->end - loop->start <= minimumLoopLength)
        return std::nullopt;
    const double scale = layout_.pixelsPerSecond();
    const double sx = loop->start * scale - effectiveScrollOffset();
    const double ex = loop->end * scale - effectiveScrollOffset();
    // The start edge is tested first and wins where the two zones overlap: with edges at 20 and
    // 30, x = 25 is within 6 of both and grabs the start. The body can be hit only when the loop
    // is wider than 12 points.
    if (std::abs(x - sx) <= loopEdgeZone) return ActiveTool::loopDragLeft;
    if (std::abs(x - ex) <= loopEdgeZone) return ActiveTool::loopDragRight;
    if (sx + loopEdgeZone < x && x < ex - loopEdgeZone) return ActiveTool::loopDragBody;
    return std::nullopt;
}

std::optional<LaneRect> LaneGestures::marqueeRect() const {
    if (!marqueeStart_ || !marqueeEnd_) return std::nullopt;
    const LanePoint e = *marqueeEnd_;
    // The press corner stays on the content it was pressed on while the lane scrolls under it.
    const LanePoint s{marqueeStart_->x - marqueeAutoScroll_.pendingMarqueeDelta(), marqueeStart_->y};
    // Sorting the corners keeps the size positive when the drag runs up or to the left.
    return LaneRect{std::min(e.x, s.x), std::min(e.y, s.y), std::abs(e.x - s.x), std::abs(e.y - s.y)};
}

std::string LaneGestures::undoActionName(const HitResult& hit) {
    switch (hit.kind) {
    case HitResult::Kind::body:
        return Platform::Localizer::text("undo.moveSubtitle");
    case HitResult::Kind::leftHandle:
        return Platform::Localizer::text("undo.modifyIn");
    case HitResult::Kind::rightHandle:
        return Platform::Localizer::text("undo.modifyOut");
    case HitResult::Kind::empty:
        break;
    }
    return Platform::Localizer::text("undo.modifyTimeline");
}

void LaneGestures::dragChanged(const DragValue& value, Modifiers modifiers) {
    if (activeTool_ == ActiveTool::none) {
        chooseTool(value, modifiers);
        // An option-press in the ruler only adds its cut; seeking starts with the next move.
        if (modifiers.option && value.startLocation.y <= ruler) return;
    }
    // The press itself also runs a step, so a plain press in the ruler seeks at once.
    changeStep(value);
}

void LaneGestures::dragEnded(const DragValue& value, Modifiers modifiers) {
    // Must come before reset(), which clears the marquee corners, the draw preview and the pending
    // flag that endStep reads.
    endStep(value, modifiers);
    reset();
}

void LaneGestures::panChanged(const DragValue& value) {
    if (activeTool_ == ActiveTool::none) startPan();
    // If another tool is already active, the move is ignored and that tool carries on.
    if (activeTool_ == ActiveTool::pan) pan(value);
}

void LaneGestures::pinchBegan() {
    pinchMagnification_ = 1.0;
}

void LaneGestures::pinchChanged(double magnification) {
    // Written as negated comparisons so that NaN is turned away along with zero and negative
    // values; the stored magnification therefore stays a valid divisor.
    if (!(magnification > 0) || !(pinchMagnification_ > 0)) return;
    // The zoom already holds the magnification so far: apply only this event's own ratio.
    const double ratio = magnification / pinchMagnification_;
    pinchMagnification_ = magnification;
    layout_.setZoom(ratio, layout_.viewWidth() * TimelineLayoutState::playheadFraction);
}

void LaneGestures::hoverChanged(std::optional<LanePoint> point, Modifiers modifiers) {
    if (!point) {
        cursor_ = PointerCursor::arrow;
        return;
    }
    if (inputs_.isPlaying) return;
    const double dx = point->x - lastHitTestLocation_.x;
    const double dy = point->y - lastHitTestLocation_.y;
    // The location is saved only when the cursor is decided, so slow moves add up until they reach
    // the slop.
    if (dx * dx + dy * dy < hoverSlop * hoverSlop) return;
    lastHitTestLocation_ = *point;
    cursor_ = hoverCursor(*point, modifiers);
}

PointerCursor LaneGestures::hoverCursor(LanePoint point, Modifiers modifiers) const {
    if (point.y <= ruler) {
        if (modifiers.command) return PointerCursor::crosshair;
        const auto tool = loopHitTool(point.x);
        if (!tool) return PointerCursor::arrow;
        return *tool == ActiveTool::loopDragBody ? PointerCursor::openHand : PointerCursor::resizeLeftRight;
    }
    // From here on the branches match those of chooseTool and chooseBlockTool, so the cursor
    // foretells what a press below the ruler would do. Change them together.
    if (!inputs_.showSubtitleBlocks || modifiers.option) return handCursor();
    switch (hitTest(point).kind) {
    case HitResult::Kind::leftHandle:
    case HitResult::Kind::rightHandle:
        return PointerCursor::resizeLeftRight;
    case HitResult::Kind::body:
        return PointerCursor::arrow;
    case HitResult::Kind::empty:
        break;
    }
    if (modifiers.command || point.y < ruler + (laneHeight_ - ruler) * 0.5) return PointerCursor::crosshair;
    return handCursor();
}

PointerCursor LaneGestures::handCursor() const {
    return activeTool_ == ActiveTool::pan ? PointerCursor::closedHand : PointerCursor::openHand;
}

void LaneGestures::chooseTool(const DragValue& value, Modifiers modifiers) {
    const LanePoint start = value.startLocation;
    if (modifiers.option) {
        // Option pans even over a block, because the block hit test is never reached.
        if (start.y > ruler) return startPan();
        const double t = frameRounded(time(start.x));
        // The time is not clamped, so a press outside the duration adds no cut instead of one at
        // the nearest end.
        if (t >= 0 && t <= inputs_.duration) call(callbacks_.cutActions.onAddCutPoint, t);
        activeTool_ = ActiveTool::seek;
        return;
    }
    if (start.y <= ruler) return chooseRulerTool(start.x, modifiers);
    // During playback or with blocks hidden, a press below the ruler can only pan, so no block
    // edit, marquee or new subtitle begins.
    if (inputs_.isPlaying || !inputs_.showSubtitleBlocks) return startPan();
    chooseBlockTool(value, modifiers);
}

void LaneGestures::chooseRulerTool(double x, Modifiers modifiers) {
    if (modifiers.command) {
        activeTool_ = ActiveTool::loopDraw;
        loopDrawStartTime_ = time(x);
        return;
    }
    const auto tool = loopHitTool(x);
    activeTool_ = ActiveTool::seek;
    if (!tool) return;
    // A press in the loop body may still be a click, so the tool stays seek with this flag set.
    // changeStep turns it into a body drag once the pointer has moved far enough; otherwise
    // endStep seeks.
    if (*tool == ActiveTool::loopDragBody)
        pendingLoopBodyDrag_ = true;
    else
        activeTool_ = *tool;
    // Kept from the press, because the loop in inputs_ may be replaced while the drag reports its
    // changes.
    loopDragOrigin_ = inputs_.loopRegion;
}

void LaneGestures::chooseBlockTool(const DragValue& value, Modifiers modifiers) {
    const LanePoint start = value.startLocation;
    const HitResult hit = hitTest(start);
    if (hit.kind != HitResult::Kind::empty) {
        activeTool_ = ActiveTool::blockDrag;
        dragState_.beginPress(hit, inputs_.data, inputs_.selectedIDs, start);
        // Opened at the press, before it is known whether anything will move; endStep registers
        // the edit even when the change lists are empty.
        if (undoCoordinator_ != nullptr) undoCoordinator_->beginTimelineEdit(undoActionName(hit));
        return;
    }
    if (modifiers.command) {
        activeTool_ = ActiveTool::entryDraw;
        const double t = clampTime(time(start.x));
        // Both ends start at the press. Moves change only the second, so it may fall before the
        // first until endStep sorts them.
        entryDrawPreview_ = std::pair{t, t};
        return;
    }
    if (start.y >= ruler + (laneHeight_ - ruler) * 0.5) return startPan();
    activeTool_ = ActiveTool::marquee;
    marqueeStart_ = start;
    marqueeEnd_ = start;
}

void LaneGestures::startPan() {
    activeTool_ = ActiveTool::pan;
    // Later moves are measured from this offset and the press point, so they do not accumulate
    // errors.
    panStartOffset_ = layout_.scrollOffset();
}

void LaneGestures::changeStep(const DragValue& value) {
    switch (activeTool_) {
    case ActiveTool::none:
        return;
    case ActiveTool::seek:
        if (!pendingLoopBodyDrag_) {
            // Only horizontal travel counts. This event just switches the tool; the next one moves
            // the loop by the whole distance since the press, so the slop is not lost.
            call(callbacks_.onSeek, clampTime(time(value.location.x)));
        } else if (std::abs(value.translation.width) > loopBodySlop) {
            activeTool_ = ActiveTool::loopDragBody;
            pendingLoopBodyDrag_ = false;
        }
        return;
    case ActiveTool::pan:
        return pan(value);
    case ActiveTool::marquee:
        marqueeEnd_ = value.location;
        marqueeAutoScroll_.setCurrentX(value.location.x);
        marqueeAutoScroll_.setLayout(&layout_);
        // Runs on each marquee move; reset() stops the scroller at release.
        marqueeAutoScroll_.start();
        return;
    case ActiveTool::blockDrag: {
        // Without a video length the drag gets infinity, which is no upper limit.
        const double latest = inputs_.videoDuration.value_or(std::numeric_limits<double>::infinity());
        dragState_.updateDrag(value.translation, value.location, latest, layout_.pixelsPerSecond());
        return;
    }
    case ActiveTool::entryDraw:
        if (entryDrawPreview_) entryDrawPreview_->second = clampTime(time(value.location.x));
        return;
    case ActiveTool::loopDragLeft:
    case ActiveTool::loopDragRight:
    case ActiveTool::loopDragBody:
    case ActiveTool::loopDraw:
        return dragLoop(value);
    }
}

void LaneGestures::pan(const DragValue& value) {
    // Content follows the pointer: from an offset of 300, a press at 200 moved to 150 gives 350.
    // The outer max also yields 0 when the canvas is narrower than the view.
    const double offset = std::max(std::min(value.startLocation.x - value.location.x + panStartOffset_,
                                            layout_.canvasWidth() - layout_.viewWidth()),
                                   0.0);
    if (offset != layout_.scrollOffset()) layout_.setScrollOffset(offset);
}

void LaneGestures::dragLoop(const DragValue& value) {
    const double t = time(value.location.x);
    const auto& loop = inputs_.loopRegion;
    switch (activeTool_) {
    case ActiveTool::loopDragLeft:
        // The start stops 0.1 s short of the end: with the end at 5 s, a pointer at 4.95 s gives
        // 4.9 s.
        if (loop)
            call(callbacks_.loopActions.onLoopChanged,
                 FramewrightCore::LoopRegion{std::max(std::min(t, loop->end - minimumLoopLength), 0.0),
                                             loop->end});
        return;
    case ActiveTool::loopDragRight:
        // The minimum length is applied after the duration, so it wins when the two conflict.
        if (loop)
            call(callbacks_.loopActions.onLoopChanged,
                 FramewrightCore::LoopRegion{
                     loop->start, std::max(std::min(t, inputs_.duration), loop->start + minimumLoopLength)});
        return;
    case ActiveTool::loopDragBody:
        if (loopDragOrigin_) {
            const double length = loopDragOrigin_->end - loopDragOrigin_->start;
            // Both times use the same offset, so only the pointer's travel counts. The length is
            // kept at the limits: a 2–5 s loop in 10 s, moved by 7 s, stops at 7–10 s.
            const double start = std::max(
                std::min(loopDragOrigin_->start + t - time(value.startLocation.x), inputs_.duration - length),
                0.0);
            call(callbacks_.loopActions.onLoopChanged, FramewrightCore::LoopRegion{start, start + length});
        }
        return;
    // Only loopDraw arrives here, since changeStep sends nothing but loop tools. Sorting lets the
    // loop be drawn in either direction.
    default:
        if (loopDrawStartTime_) {
            const auto [a, b] = std::minmax({*loopDrawStartTime_, clampTime(t)});
            if (b - a > minimumLoopLength)
                call(callbacks_.loopActions.onLoopChanged, FramewrightCore::LoopRegion{a, b});
        }
        return;
    }
}

void LaneGestures::endStep(const DragValue& value, Modifiers modifiers) {
    switch (activeTool_) {
    case ActiveTool::seek:
        // The body press never passed the slop, so it counts as a click and seeks to where it
        // fell. Plain seeks were already reported by the moves.
        if (pendingLoopBodyDrag_) call(callbacks_.onSeek, clampTime(time(value.startLocation.x)));
        return;
    case ActiveTool::marquee:
        return endMarquee(value, modifiers);
    case ActiveTool::blockDrag: {
        auto result = dragState_.endDrag();
        auto changes = std::move(result.changes).value_or(TimelineDragState::Changes{});
        // The callback reads the new times before the next step moves the lists into the undo
        // coordinator.
        if (!changes.after.empty()) call(callbacks_.onEntriesChanged, changes.after);
        if (undoCoordinator_ != nullptr)
            undoCoordinator_->registerTimelineEdit(std::move(changes.before), std::move(changes.after));
        if (result.pressedID) selectClickedBlock(*result.pressedID, modifiers);
        return;
    }
    case ActiveTool::loopDraw:
        if (loopDrawStartTime_) {
            const auto [a, b] = std::minmax({*loopDrawStartTime_, clampTime(time(value.location.x))});
            // Moves already reported this loop through onLoopChanged; the release reports it once
            // more as created.
            if (b - a > minimumLoopLength)
                call(callbacks_.loopActions.onLoopCreated, FramewrightCore::LoopRegion{a, b});
        }
        // Cleared here because reset() leaves it alone.
        loopDrawStartTime_.reset();
        return;
    case ActiveTool::entryDraw:
        if (entryDrawPreview_) {
            const auto [a, b] = std::minmax(entryDrawPreview_->first, entryDrawPreview_->second);
            // The shortest new subtitle is one frame, 0.04 s at 25 fps. The floor of 1 prevents a
            // division by zero.
            if (b - a >= 1.0 / std::max(inputs_.fps, 1.0)) call(callbacks_.entryActions.onCreateEntry, a, b);
        }
        return;
    default:
        return;
    }
}

void LaneGestures::endMarquee(const DragValue& value, Modifiers modifiers) {
    const auto rect = marqueeRect();
    const bool isClick =
        std::abs(value.translation.width) <= clickSlop && std::abs(value.translation.height) <= clickSlop;
    // A click on empty space clears the selection, even with command held.
    if (isClick || !rect) {
        call(callbacks_.onSelectionChanged, std::set<Platform::Uuid>{});
        return;
    }
    auto ids = marqueeSelection(*rect);
    if (modifiers.command) {
        // Command adds to the earlier selection and reports through a callback of its own.
        ids.insert(inputs_.selectedIDs.begin(), inputs_.selectedIDs.end());
        call(callbacks_.onMarqueeSelectionChanged, ids);
    } else {
        call(callbacks_.onSelectionChanged, ids);
    }
}

void LaneGestures::selectClickedBlock(Platform::Uuid id, Modifiers modifiers) {
    std::set<Platform::Uuid> selection = inputs_.selectedIDs;
    const auto& entries = inputs_.data.entries();
    if (modifiers.shift) {
        const auto clicked = entries.indexOf(id);
        // A subtitle that is no longer in the snapshot has no place to measure a range from, so it
        // is simply added.
        if (!clicked) {
            selection.insert(id);
            return call(callbacks_.onSelectionChanged, selection);
        }
        std::vector<std::size_t> selected;
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (selection.contains(entries[i].id)) selected.push_back(i);
        const std::size_t k = *clicked;
        std::size_t anchor = k;
        if (!selected.empty()) {
            const std::size_t first = selected.front();
            const std::size_t last = selected.back();
            // The range runs from the far end of the selection. With places 2 and 6 selected the
            // middle is 4: a click on 5 anchors at 2 and adds 2–5, a click on 3 anchors at 6 and
            // adds 3–6. With nothing selected the anchor is the clicked block itself.
            anchor = k >= (first + last) / 2 ? first : last;
        }
        for (std::size_t i = std::min(anchor, k); i <= std::max(anchor, k); ++i)
            selection.insert(entries[i].id);
        return call(callbacks_.onSelectionChanged, selection);
    }
    if (modifiers.command) {
        // erase returns how many it removed, so zero means the block was not selected and is
        // added.
        if (!selection.erase(id)) selection.insert(id);
        return call(callbacks_.onSelectionChanged, selection);
    }
    call(callbacks_.onSelectionChanged, std::set<Platform::Uuid>{id});
}

// loopDragOrigin_ may stay, since chooseRulerTool sets it again before a loop drag reads it.
void LaneGestures::reset() {
    activeTool_ = ActiveTool::none;
    marqueeStart_.reset();
    marqueeEnd_.reset();
    entryDrawPreview_.reset();
    pendingLoopBodyDrag_ = false;
    marqueeAutoScroll_.stop();
}

} // namespace Shotmark
