/*
 * Connects Qt events to the gesture logic and paints the lane from a frame assembled anew for each
 * paint. Presses, moves and releases become drag values measured from the press, and a set press
 * location is what marks a gesture as running. When the drag state signals a change, the lane
 * updates its own lookups for the live entries and asks for a repaint, and the paint then reads
 * those lookups. New data goes to the gestures and the painting together, so both work on the same
 * snapshot.
 */
#include "Shotmark/timeline/CombinedTimelineLane.h"

#include "Shotmark/services/LocalizedText.h"
#include "Shotmark/timeline/LaneFrame.h"
#include "Shotmark/timeline/LaneMetrics.h"
#include "Shotmark/timeline/LanePainter.h"
#include "Shotmark/timeline/PointerCursorShape.h"
#include "Shotmark/timeline/TimelineDragState.h"
#include "Shotmark/timeline/TimelineLayoutState.h"

#include <QMenu>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>

#include <algorithm>
#include <iterator>

namespace Shotmark {

namespace {

// On macOS Qt reports the Command key as the control modifier and Option as Alt.
LaneGestures::Modifiers modifiersOf(const QMouseEvent& event) {
    const auto keys = event.modifiers();
    return {.option = keys.testFlag(Qt::AltModifier),
            .command = keys.testFlag(Qt::ControlModifier),
            .shift = keys.testFlag(Qt::ShiftModifier)};
}

LanePoint pointOf(const QMouseEvent& event) {
    return {event.position().x(), event.position().y()};
}

// The dragged places and the selected ones, ascending.
std::vector<std::size_t> markedPlaces(std::vector<std::size_t> dragged, const LaneSelection& selection) {
    // The union needs both ranges sorted. The dragged places can come in any order, so they are
    // sorted here in the function's own copy; the selection's must already be ascending. Dragged 5
    // and 2 with 2 and 3 selected give 2, 3, 5, the shared place once.
    std::sort(dragged.begin(), dragged.end());
    std::vector<std::size_t> marked;
    std::set_union(dragged.begin(), dragged.end(), selection.places().begin(), selection.places().end(),
                   std::back_inserter(marked));
    return marked;
}

} // namespace

// The callbacks are copied into the lane's member before the parameter is moved into the gestures.
// Members are initialised in the order of their declaration, so `callbacks_` must stay declared
// ahead of `gestures_`, or it would copy an emptied value.
CombinedTimelineLane::CombinedTimelineLane(TimelineLayoutState& layout, TimelineDragState& dragState,
                                           UndoCoordinator* undoCoordinator, LaneCallbacks callbacks,
                                           QWidget* parent)
    : QWidget(parent), layout_(layout), dragState_(dragState), callbacks_(callbacks),
      gestures_(layout, dragState, undoCoordinator, std::move(callbacks)) {
    setObjectName("timelineLane");
    setAccessibleName(localized("timelineedit.lane"));
    // Hover sets the cursor.
    setMouseTracking(true);
    // The lookups are brought up to date per signal rather than per paint, so each step redoes
    // only what its field touches. Qt merges repeated update requests into one paint.
    dragConnection_ = dragState_.changed().connect([this](TimelineDragState::Field field) {
        refreshDragView(field);
        update();
    });
    layoutConnection_ = layout_.changed().connect([this](TimelineLayoutState::Property) { update(); });
}

void CombinedTimelineLane::setData(TimelineSnapshot data, LaneGestures::Inputs inputs,
                                   std::optional<LaneSelection> selection) {
    // The order matters: the snapshot is stored first, then copied over whatever data `inputs`
    // carried, and the selected ids are read before `inputs` is moved away.
    data_ = std::move(data);
    inputs.data = data_;
    selection_ = selection ? std::move(*selection) : LaneSelection(inputs.selectedIDs, data_.entries());
    gestures_.setInputs(std::move(inputs));
    // New data can change what lies under a resting pointer, with no mouse event to refresh the
    // cursor.
    applyCursor();
    update();
}

void CombinedTimelineLane::setProfile(ATAAProfile profile) {
    profile_ = std::move(profile);
    update();
}

// An empty painter brings back the lane's own drawing.
void CombinedTimelineLane::setPainter(Painter painter) {
    painter_ = std::move(painter);
    update();
}

void CombinedTimelineLane::refreshDragView(TimelineDragState::Field field) {
    using Field = TimelineDragState::Field;
    // No live entries means no drag, so everything kept for one is dropped and the next drag
    // starts afresh.
    if (!dragState_.liveEntries()) {
        dragLookups_.reset();
        pressData_ = {};
        markedPlaces_.clear();
        visualTimes_.clear();
        dragIDs_.clear();
        return;
    }
    // Missing lookups mark the first signal of a drag. All parts are then built whichever field
    // was signalled, as the others may have been set before.
    const bool starting = !dragLookups_;
    // Must come before the lookups are built, since they start from this copy. Data set later in
    // the drag does not replace it.
    if (starting) pressData_ = data_;
    if (starting || field == Field::liveEntries) followLiveEntries();
    if (starting || field == Field::dragIndices || field == Field::dragIDs) {
        markedPlaces_ = markedPlaces(dragState_.dragIndices(), selection_);
        dragIDs_ = {dragState_.dragIDs().begin(), dragState_.dragIDs().end()};
    }
    // Cleared and refilled, so a subtitle that has left the drag does not keep its old times.
    if (starting || field == Field::visualDragTimes) {
        visualTimes_.clear();
        for (const auto& [id, times] : dragState_.visualDragTimes())
            visualTimes_[id] = {times.start, times.end};
    }
}

// A move updates what it changed.
void CombinedTimelineLane::followLiveEntries() {
    // The caller has checked that live entries exist; without them this would read an empty
    // optional.
    const auto& live = *dragState_.liveEntries();
    // Lookups that do not follow this list are rebuilt from the data at the press. Otherwise they
    // are kept, and the next line passes on just the places that moved.
    if (!dragLookups_ || !dragLookups_->follows(live)) dragLookups_.emplace(pressData_, live);
    dragLookups_->follow(dragState_.movedPlaces());
}

// The frame points into the lane's members and a local rectangle of values, so it is meant for
// this paint alone and must not be kept by a painter.
void CombinedTimelineLane::paintEvent(QPaintEvent*) {
    const auto& inputs = gestures_.inputs();
    LaneFrame frame;
    frame.width = width();
    frame.height = height();
    frame.scrollOffset = layout_.scrollOffset();
    frame.pixelsPerSecond = layout_.pixelsPerSecond();
    frame.canvasWidth = layout_.canvasWidth();
    frame.viewWidth = layout_.viewWidth();
    frame.duration = inputs.duration;
    frame.fps = inputs.fps;
    frame.data = &data_;
    frame.profile = &profile_;
    frame.textCache = &textCache_;
    frame.selection = &selection_;
    // Entries and spans come from the same lookups, so they describe the same step of the drag.
    // Without a drag the frame keeps its default.
    if (dragLookups_) {
        frame.drag = {.liveEntries = &dragLookups_->entries(),
                      .liveSpans = &dragLookups_->spans(),
                      .markedPlaces = markedPlaces_,
                      .visualTimes = &visualTimes_,
                      .dragIDs = &dragIDs_,
                      .isMove = dragState_.phase().is<DragPhase::MovingBlock>(),
                      .cascadeMode = dragState_.cascadeMode()};
    }
    frame.loopRegion = inputs.loopRegion;
    frame.loopEnabled = inputs.loopEnabled;
    frame.videoDuration = inputs.videoDuration;
    frame.snappedTime = dragState_.snappedTime();
    frame.entryDrawPreview = gestures_.entryDrawPreview();
    if (const auto rect = gestures_.marqueeRect())
        frame.marquee = QRectF(rect->x, rect->y, rect->width, rect->height);
    frame.showSubtitleBlocks = inputs.showSubtitleBlocks;
    frame.isPlaying = inputs.isPlaying;
    frame.ataaLock = dragState_.ataaLock();
    QPainter painter(this);
    // The painter gets the frame by reference and may change it before drawing. It replaces the
    // lane's own drawing entirely.
    if (painter_) return painter_(painter, frame);
    LanePainter::paint(painter, frame, nullptr);
}

void CombinedTimelineLane::resizeEvent(QResizeEvent* event) {
    gestures_.setLaneHeight(height());
    QWidget::resizeEvent(event);
}

// Requires a press location. The translation runs from the press and not from the last event:
// pressed at 100 and now at 130 gives 30, however many moves came between.
LaneGestures::DragValue CombinedTimelineLane::dragValue(const QMouseEvent& event) const {
    const LanePoint location = pointOf(event);
    return {.startLocation = *pressLocation_,
            .location = location,
            .translation = {location.x - pressLocation_->x, location.y - pressLocation_->y}};
}

void CombinedTimelineLane::applyCursor() {
    setCursor(cursorShape(gestures_.cursor()));
}

void CombinedTimelineLane::mousePressEvent(QMouseEvent* event) {
    // Handled before the check for a running gesture, so the menu can open during a drag without
    // touching the press.
    if (event->button() == Qt::RightButton) {
        showCutMenu(event->position().x(), event->globalPosition().toPoint());
        return event->accept();
    }
    const auto button = event->button();
    // A second button pressed during a gesture is passed on, so the first keeps its start and its
    // button.
    if (pressLocation_ || (button != Qt::LeftButton && button != Qt::MiddleButton))
        return QWidget::mousePressEvent(event);
    pressLocation_ = pointOf(*event);
    pressButton_ = button;
    // The press itself counts as a move of zero, which starts the tool at once. The location and
    // button must be set before it, or it would be taken for hovering.
    mouseMoveEvent(event);
}

void CombinedTimelineLane::mouseMoveEvent(QMouseEvent* event) {
    // Mouse tracking also sends moves with no button held; those only change the hover state and
    // the cursor.
    if (!pressLocation_) {
        gestures_.hoverChanged(pointOf(*event), modifiersOf(*event));
        return applyCursor();
    }
    if (pressButton_ == Qt::MiddleButton)
        gestures_.panChanged(dragValue(*event));
    else
        gestures_.dragChanged(dragValue(*event), modifiersOf(*event));
    update();
}

void CombinedTimelineLane::mouseReleaseEvent(QMouseEvent* event) {
    // Only the button that began the gesture can end it. The release after a double click finds no
    // press and is passed on as well.
    if (event->button() != pressButton_ || !pressLocation_) return QWidget::mouseReleaseEvent(event);
    // Taken before the reset, because it reads the press location.
    const auto value = dragValue(*event);
    pressLocation_.reset();
    pressButton_ = Qt::NoButton;
    // A pan with the middle button ends here too, through the same call as a drag.
    gestures_.dragEnded(value, modifiersOf(*event));
    // A loop moved, resized or drawn by this gesture becomes one undo step.
    if (const auto& ended = callbacks_.loopActions.onLoopEditEnded) ended();
    update();
}

void CombinedTimelineLane::leaveEvent(QEvent* event) {
    // An empty position tells the gestures that the pointer has left the lane.
    gestures_.hoverChanged(std::nullopt, {});
    applyCursor();
    QWidget::leaveEvent(event);
}

bool CombinedTimelineLane::event(QEvent* event) {
    // Everything but native gestures keeps the normal handling, including the mouse events above,
    // which reach their handlers through it.
    if (event->type() != QEvent::NativeGesture) return QWidget::event(event);
    const auto& gesture = static_cast<const QNativeGestureEvent&>(*event);
    if (gesture.gestureType() == Qt::BeginNativeGesture) {
        // Each pinch starts from 1, so the last one's magnification does not carry over.
        pinchMagnification_ = 1.0;
        gestures_.pinchBegan();
    } else if (gesture.gestureType() == Qt::ZoomNativeGesture) {
        // Each event carries its own step; the gestures take the magnification since the start.
        pinchMagnification_ *= 1.0 + gesture.value();
        // Two steps of 0.1 give 1.1 and then 1.21, as the steps multiply.
        gestures_.pinchChanged(pinchMagnification_);
    }
    // Other native gestures are accepted as well, though they change nothing here.
    event->accept();
    return true;
}

void CombinedTimelineLane::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // The first click's gesture is over; the release that follows has no press.
    pressLocation_.reset();
    clickHandler().doubleClick(event->position().x(), event->position().y(), callbacks_.cutActions,
                               callbacks_.entryActions);
}

// Built for each click from the values of that moment. It uses the gestures' effective scroll
// offset, which can differ from the layout's during playback, so that a click is matched to what
// is drawn under it.
CutPointClickHandler CombinedTimelineLane::clickHandler() const {
    const auto& inputs = gestures_.inputs();
    return CutPointClickHandler({.rulerHeight = LaneMetrics::rulerHeight,
                                 .cutPoints = data_.cutPoints(),
                                 .entries = inputs.data.entries().list(),
                                 .pixelsPerSecond = layout_.pixelsPerSecond(),
                                 .scrollOffset = gestures_.effectiveScrollOffset(),
                                 .fps = inputs.fps,
                                 .duration = inputs.duration,
                                 .showSubtitleBlocks = inputs.showSubtitleBlocks,
                                 .canSplit = !inputs.isPlaying});
}

void CombinedTimelineLane::showCutMenu(double x, QPoint globalPosition) {
    // A previous menu, open or not, gives way.
    delete cutMenu_;
    // Cleared before the early return below, or `cutMenu()` would hand out the deleted menu.
    cutMenu_ = nullptr;
    const auto items = clickHandler().menuItems(x);
    if (items.empty()) return;
    cutMenu_ = new QMenu(this);
    cutMenu_->setObjectName("cutPointMenu");
    cutMenu_->setAccessibleName(localized("timelinecommands.cutMenu"));
    for (const auto& item : items) {
        QAction* action = cutMenu_->addAction(QString::fromStdString(item.title));
        const bool removes = item.kind == CutPointClickHandler::MenuItem::Kind::removeCut;
        action->setObjectName(removes ? "removeCutAction" : "splitBlockAction");
        // The item is captured by value: the menu outlives this function and its list of items.
        connect(action, &QAction::triggered, this, [this, item] {
            CutPointClickHandler::choose(item, callbacks_.cutActions, callbacks_.entryActions);
        });
    }
    // Returns at once while the menu stays open, so the choice arrives later through the
    // connections above.
    cutMenu_->popup(globalPosition);
}

} // namespace Shotmark
