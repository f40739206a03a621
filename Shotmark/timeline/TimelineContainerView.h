#pragma once

#include "Shotmark/timeline/BlockTextCache.h"
#include "Shotmark/timeline/EntryTallies.h"
#include "Shotmark/timeline/LaneSelection.h"
#include "Shotmark/timeline/PlaybackRef.h"
#include "Shotmark/timeline/StripTileCache.h"
#include "Shotmark/timeline/TimelineInputs.h"
#include "Shotmark/timeline/TimelineLayoutState.h"
#include "Shotmark/timeline/TimelinePlaybackFollow.h"

#include "Platform/Clock.h"
#include "Platform/Signal.h"

#include <QTimer>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

namespace Shotmark {

class CombinedTimelineLane;
struct LaneFrame;
class TimelineDragState;
class UndoCoordinator;
class TimelineOverview;
class TimelineScrollBar;
class SectionBar;
class TimelineStatusBar;
class TimelineToolbar;

// The timeline of a document window: zoom controls, the lane with its playhead, the scroll bar and
// the status bar over one layout. It owns the layout, the waveform gain, the playback anchor and
// the caches; while playing, a frame clock redraws the lane from clock time and follows the
// playhead. It never changes the document: seeks, zoom reports and the lane's edits go through the
// callbacks. The drag state and the undo coordinator are the window's.
class TimelineContainerView : public QWidget {
public:
    // The lane's frame clock, at most one frame per this many seconds.
    static constexpr double frameInterval = 1.0 / 60;
    static constexpr double scrollBarInterval = 1.0 / 30;
    static constexpr double statusInterval = 0.2;
    static constexpr double defaultSpan = 20;

    TimelineContainerView(TimelinePlaybackFollow::Player player, TimelineCallbacks callbacks,
                          TimelineDragState& dragState, UndoCoordinator* undoCoordinator,
                          Platform::Clock& mediaClock = Platform::Clock::shared(), QWidget* parent = nullptr);
    ~TimelineContainerView() override;

    void setInputs(TimelineInputs inputs);
    const TimelineInputs& inputs() const { return inputs_; }
    // Applies the inputs' initial zoom, within the limits of the duration, as on appearing; a timeline
    // not yet shown applies it then.
    void applyInitialZoom();

    // The media duration, or 2 s past the latest subtitle end when the subtitles run longer.
    static double timelineDuration(double mediaDuration, const TimelineEntries& entries);

    TimelineLayoutState& layout() { return layout_; }
    PlaybackRef& playbackRef() { return playRef_; }
    double waveformGain() const { return waveformGain_; }
    void setWaveformGain(double gain);
    bool showSubtitleBlocks() const { return showSubtitleBlocks_; }
    void setShowSubtitleBlocks(bool show);
    TimelineToolbar& toolbar() { return *toolbar_; }
    std::optional<double> scrollOffsetOverride() const { return scrollOverride_; }
    bool isClockRunning() const { return frameClock_.isActive(); }
    // One frame of the clock; the timer calls it while playing.
    void tick();
    // The playhead's view x in the lane now.
    double playheadX();
    // The lane picture as it is drawn now, over the lane's gesture state in `frame`.
    void paintLane(QPainter& painter, LaneFrame& frame);
    CombinedTimelineLane& lane() { return *lane_; }
    const StripTileCache& stripCache() const { return stripCache_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Every wheel event over the timeline comes here, whatever view lies under the pointer.
    void handleWheel(QWheelEvent& event);
    void refreshSectionBar();
    void appear(double width);
    void applyDuration();
    void applyEntries();
    void applyPlaying(bool playing);
    void onLayoutChanged(TimelineLayoutState::Property property);
    void seekFromLane(double t);
    void feedLane(const TimelineInputs& previous, bool force = false);
    void prefetchTiles(double offset);
    void refreshBars(bool force);
    void refreshToolbar();
    bool toolbarFactsChanged(const TimelineInputs& previous) const;
    LaneFrame laneFrame(double width, double height, double scrollOffset) const;
    // The frame's content; the gesture state already in it stays.
    void fillFrame(LaneFrame& frame, double width, double height, double scrollOffset) const;
    double timelineDuration() const { return timelineDuration(inputs_.duration, inputs_.data.entries()); }

    TimelineLayoutState layout_;
    PlaybackRef playRef_;
    TimelinePlaybackFollow follow_;
    TimelineCallbacks callbacks_;
    TimelineDragState& dragState_;
    Platform::Clock& clock_;
    TimelineInputs inputs_;
    // The selection of `inputs_` with its places, found again when either changes.
    LaneSelection selection_;
    BlockTextCache textCache_;
    StripTileCache stripCache_;
    double waveformGain_;
    bool showSubtitleBlocks_ = true;
    EntryTallies tallies_;
    std::vector<std::string> speakers_;
    bool appeared_ = false;
    std::optional<double> scrollOverride_;
    double lastScrollBarRefresh_ = -1;
    double lastStatusRefresh_ = -1;
    QTimer frameClock_;
    TimelineToolbar* toolbar_;
    TimelineOverview* overview_;
    QWidget* overviewRule_;
    SectionBar* sectionBar_;
    CombinedTimelineLane* lane_;
    TimelineScrollBar* scrollBar_;
    TimelineStatusBar* statusBar_;
    Platform::Connection layoutConnection_;
    Platform::Connection dragConnection_;
};

} // namespace Shotmark
