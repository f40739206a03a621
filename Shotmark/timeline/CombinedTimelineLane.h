#pragma once

#include "Shotmark/document/ATAAProfile.h"
#include "Shotmark/timeline/BlockSpanIndex.h"
#include "Shotmark/timeline/BlockTextCache.h"
#include "Shotmark/timeline/CutPointClickHandler.h"
#include "Shotmark/timeline/DragLookups.h"
#include "Shotmark/timeline/LaneGestures.h"
#include "Shotmark/timeline/LaneSelection.h"
#include "Shotmark/timeline/TimelineDragState.h"
#include "Shotmark/timeline/TimelineSnapshot.h"

#include "Platform/Signal.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class QMenu;

namespace Shotmark {

struct LaneFrame;

// The timeline lane: the ruler, loop, cuts and subtitle blocks with a drag in progress drawn over
// them, and the pointer tools that drive the drag engine. Left-button press, move and release are
// the gestures; a double click in the ruler adds a cut at the nearest frame and one on a block opens
// it; a right click offers to remove the nearest cut or split the subtitle under the pointer. It
// shows plain data and reports through its callbacks; it never edits the document.
class CombinedTimelineLane final : public QWidget {
public:
    CombinedTimelineLane(TimelineLayoutState& layout, TimelineDragState& dragState,
                         UndoCoordinator* undoCoordinator, LaneCallbacks callbacks,
                         QWidget* parent = nullptr);

    // The window's data; the lane's subtitles are those of `data`. `selection` is the selection of
    // `inputs` found in `data` when the caller has found it already, as the container has.
    void setData(TimelineSnapshot data, LaneGestures::Inputs inputs,
                 std::optional<LaneSelection> selection = std::nullopt);
    void setProfile(ATAAProfile profile);
    // The timeline container draws the lane (media, caches, playback scroll, playhead); the lane
    // hands it the frame with its own gesture state filled in.
    using Painter = std::function<void(QPainter&, LaneFrame&)>;
    void setPainter(Painter painter);

    // The follow offset the container draws the lane with while playing.
    void setScrollOffsetOverride(std::optional<double> offset) { gestures_.setScrollOffsetOverride(offset); }
    const LaneGestures& gestures() const { return gestures_; }
    // The right click's menu while it is open.
    QMenu* cutMenu() const { return cutMenu_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // Trackpad pinches zoom.
    bool event(QEvent* event) override;
    // Replaces the default, which repeats the press and would seek and drag.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    LaneGestures::DragValue dragValue(const QMouseEvent& event) const;
    void applyCursor();
    CutPointClickHandler clickHandler() const;
    void showCutMenu(double x, QPoint globalPosition);
    // The drag engine's live state in the painters' form, updated where `field` changed it.
    void refreshDragView(TimelineDragState::Field field);
    void followLiveEntries();

    TimelineLayoutState& layout_;
    TimelineDragState& dragState_;
    LaneCallbacks callbacks_;
    LaneGestures gestures_;
    TimelineSnapshot data_;
    ATAAProfile profile_ = ATAAProfile::cinemaFR();
    BlockTextCache textCache_;
    LaneSelection selection_;
    std::optional<LanePoint> pressLocation_;
    // The left button drives the tools, the middle one pans.
    Qt::MouseButton pressButton_ = Qt::NoButton;
    double pinchMagnification_ = 1.0;
    Painter painter_;
    QMenu* cutMenu_ = nullptr;

    // The data at the press, which the drag's live list follows.
    TimelineSnapshot pressData_;
    std::optional<DragLookups> dragLookups_;
    std::vector<std::size_t> markedPlaces_;
    std::unordered_map<Platform::Uuid, std::pair<double, double>> visualTimes_;
    std::unordered_set<Platform::Uuid> dragIDs_;

    Platform::Connection dragConnection_;
    Platform::Connection layoutConnection_;
};

} // namespace Shotmark
