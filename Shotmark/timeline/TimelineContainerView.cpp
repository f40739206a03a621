/*
 * Assembles the timeline's bars and lane over one shared layout and keeps them in step with the
 * inputs, the layout and the clock. New inputs arrive through setInputs, which compares them with
 * the previous ones and refreshes just what depends on a difference; until the first usable width
 * arrives they are mostly stored, and appear then applies them. While playing, tick takes a scroll
 * offset from the follow logic, prepares strip tiles for it and asks the lane to repaint, which
 * comes back to paintLane. Whatever changes the picture held in the tiles must also invalidate the
 * strip cache, or playback goes on showing the old one.
 */
#include "Shotmark/timeline/TimelineContainerView.h"

#include "Shotmark/look/ColorOpacity.h"
#include "Shotmark/services/LocalizedText.h"
#include "Shotmark/timeline/ColorPalette.h"
#include "Shotmark/timeline/CombinedTimelineLane.h"
#include "Shotmark/timeline/LaneFrame.h"
#include "Shotmark/timeline/LaneInk.h"
#include "Shotmark/timeline/LaneMetrics.h"
#include "Shotmark/timeline/LanePainter.h"
#include "Shotmark/timeline/PlayheadPainter.h"
#include "Shotmark/timeline/ScrollWheelReceiver.h"
#include "Shotmark/timeline/SectionBar.h"
#include "Shotmark/timeline/TimelineDragState.h"
#include "Shotmark/timeline/TimelineOverview.h"
#include "Shotmark/timeline/TimelineScrollBar.h"
#include "Shotmark/timeline/TimelineSignposts.h"
#include "Shotmark/timeline/TimelineStatusBar.h"
#include "Shotmark/timeline/TimelineToolbar.h"
#include "Shotmark/timeline/TimelineToolbarRules.h"
#include "Shotmark/timeline/TimelineWheel.h"

#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace Shotmark {

namespace {

// Room kept after the latest subtitle end, and the whole length of a timeline with neither media
// nor subtitles.
constexpr double trailingSeconds = 2.0;
constexpr int minimumLaneHeight = 120;
// Qt reports 120 angle units for a usual wheel click, so an angle delta of 240 becomes 2 notches.
constexpr double wheelNotch = 120.0;
// Tiles rendered per frame while following: more while the cache is being rebuilt.
constexpr int rebuildTileBudget = 6;
// The budgets cap how many tiles one call may render, so that a frame's work stays bounded; the
// rest is left to later calls.
constexpr int followTileBudget = 3;
constexpr int bulkTileBudget = 10;
// Spent once when playback starts, before the frame clock runs, so it may exceed what a single
// frame is allowed.
constexpr int startTileBudget = 12;

TimelineWheelEvent wheelInput(const QWheelEvent& event) {
    const auto modifiers = event.modifiers();
    TimelineWheelEvent input;
    input.zoomModifier = modifiers & (Qt::ControlModifier | Qt::ShiftModifier);
    // Zoom wins over gain: with Control and Alt both held, only zoomModifier is set.
    input.gainModifier = !input.zoomModifier && (modifiers & Qt::AltModifier);
    // Pixel deltas count only with a scroll phase and a nonzero value. Otherwise the angle delta
    // is used, so dx and dy are pixels in one case and notches in the other, and hasPhase tells
    // the reader which.
    input.hasPhase = event.phase() != Qt::NoScrollPhase && !event.pixelDelta().isNull();
    if (input.hasPhase) {
        input.dx = event.pixelDelta().x();
        input.dy = event.pixelDelta().y();
        return input;
    }
    input.dx = event.angleDelta().x() / wheelNotch;
    input.dy = event.angleDelta().y() / wheelNotch;
    // Some platforms turn a modified wheel into a horizontal one.
    if ((input.zoomModifier || input.gainModifier) && input.dy == 0) std::swap(input.dx, input.dy);
    return input;
}

} // namespace

double TimelineContainerView::timelineDuration(double mediaDuration, const TimelineEntries& entries) {
    // The latest end of all subtitles, not the last one's: a long subtitle may end after later ones.
    const double subtitlesEnd = entries.empty() ? trailingSeconds : entries.lastEnd() + trailingSeconds;
    // With 60 s of media and a latest subtitle end of 59.5 s this gives 61.5; with an end of 40 s
    // it stays 60.
    return std::max(mediaDuration, subtitlesEnd);
}

TimelineContainerView::TimelineContainerView(TimelinePlaybackFollow::Player player,
                                             TimelineCallbacks callbacks, TimelineDragState& dragState,
                                             UndoCoordinator* undoCoordinator, Platform::Clock& mediaClock,
                                             QWidget* parent)
    : QWidget(parent), follow_(layout_, playRef_, std::move(player), mediaClock),
      callbacks_(std::move(callbacks)), dragState_(dragState), clock_(mediaClock),
      waveformGain_(TimelineWheel::defaultGain) {
    setObjectName(QStringLiteral("timelineContainer"));
    setAccessibleName(localized("timeline2.timeline"));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, LaneInk::color(ColorPalette::charcoal));
    // The timeline keeps its dark scheme whatever the system appearance.
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        background.setColor(role, Qt::white);
    setPalette(background);

    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    // The widgets join the stack from top to bottom, so the order of construction here is the
    // order on screen.
    toolbar_ =
        new TimelineToolbar(layout_, dragState_,
                            {.setWaveformGain = [this](double gain) { setWaveformGain(gain); },
                             .setShowSubtitleBlocks = [this](bool show) { setShowSubtitleBlocks(show); }},
                            this);
    // Read from the member: the callbacks parameter was moved from in the initializer list.
    toolbar_->setActions(callbacks_.toolbar);
    stack->addWidget(toolbar_);
    sectionBar_ = new SectionBar({.onSeek =
                                      [this](double t) {
                                          if (callbacks_.onSeek) callbacks_.onSeek(t);
                                      },
                                  .onSectionsChanged =
                                      [this](const std::vector<WorkSection>& sections) {
                                          if (callbacks_.onSectionsChanged)
                                              callbacks_.onSectionsChanged(sections);
                                      }},
                                 mediaClock, this);
    // Hidden until the inputs ask for it in refreshSectionBar.
    sectionBar_->setVisible(false);
    stack->addWidget(sectionBar_);
    overview_ = new TimelineOverview(
        layout_, playRef_,
        [this](double t) {
            if (callbacks_.onSeek) callbacks_.onSeek(t);
        },
        this);
    stack->addWidget(overview_);
    // The hairline under the overview; refreshBars shows and hides the two together.
    overviewRule_ = new QWidget(this);
    overviewRule_->setFixedHeight(1);
    overviewRule_->setAutoFillBackground(true);
    QPalette rule = overviewRule_->palette();
    rule.setColor(QPalette::Window, withOpacity(Qt::white, 0.15));
    overviewRule_->setPalette(rule);
    stack->addWidget(overviewRule_);
    // Only onSeek is replaced in this copy. A lane seek has to pass through seekFromLane so that
    // the playback follow learns of it before the window does; the other lane callbacks go
    // straight through.
    LaneCallbacks laneCallbacks = callbacks_.lane;
    laneCallbacks.onSeek = [this](double t) { seekFromLane(t); };
    lane_ = new CombinedTimelineLane(layout_, dragState_, undoCoordinator, std::move(laneCallbacks), this);
    lane_->setMinimumHeight(minimumLaneHeight);
    lane_->setPainter([this](QPainter& painter, LaneFrame& frame) { paintLane(painter, frame); });
    // The lane alone has a stretch factor, so it takes the height the bars leave.
    stack->addWidget(lane_, 1);
    scrollBar_ = new TimelineScrollBar(layout_, playRef_, this);
    stack->addWidget(scrollBar_);
    statusBar_ = new TimelineStatusBar(layout_, playRef_, this);
    stack->addWidget(statusBar_);

    frameClock_.setTimerType(Qt::PreciseTimer);
    // 1000 / 60 is 16.67 ms and rounds to 17, which keeps the clock just under 60 frames a second;
    // cutting down to 16 would go over the limit.
    frameClock_.setInterval(static_cast<int>(std::lround(frameInterval * 1000)));
    connect(&frameClock_, &QTimer::timeout, this, [this] { tick(); });
    new ScrollWheelReceiver(*this, [this](QWheelEvent& event) { handleWheel(event); });
    layoutConnection_ = layout_.changed().connect(
        [this](TimelineLayoutState::Property property) { onLayoutChanged(property); });
    // The norms switch colours the blocks, which the tiles keep.
    dragConnection_ = dragState_.changed().connect([this](TimelineDragState::Field field) {
        if (field == TimelineDragState::Field::ataaLock) stripCache_.invalidate();
    });
}

TimelineContainerView::~TimelineContainerView() = default;

// The order matters: selection and follow state come first because feedLane and the steps after it
// read them, and the previous inputs are kept to the end for the comparisons.
void TimelineContainerView::setInputs(TimelineInputs next) {
    const TimelineInputs previous = std::exchange(inputs_, std::move(next));
    // Places depend on both the ids and the entries, so an edit rebuilds the selection even when
    // the same ids stay selected. It has to precede feedLane, which hands selection_ to the lane.
    if (previous.selectedIDs != inputs_.selectedIDs ||
        previous.data.entriesRevision() != inputs_.data.entriesRevision())
        selection_ = LaneSelection(inputs_.selectedIDs, inputs_.data.entries());
    // The follow gets the old playing state on purpose: a start or stop reaches it as a transition
    // through applyPlaying further down.
    follow_.setPlayback({.isPlaying = previous.isPlaying,
                         .currentTime = inputs_.currentTime,
                         .duration = inputs_.duration,
                         .loopRegion = inputs_.loopRegion,
                         .isLooping = inputs_.isLooping});
    feedLane(previous);
    // Without a width there is no scale to zoom or scroll by. The inputs are already stored, and
    // appear works from them later.
    if (!appeared_) return;
    if (previous.duration != inputs_.duration) applyDuration();
    if (previous.data.entries().size() != inputs_.data.entries().size())
        layout_.setDuration(timelineDuration());
    if (previous.data.entriesRevision() != inputs_.data.entriesRevision()) {
        applyEntries();
        stripCache_.invalidate();
    }
    // The token, not the time, marks a new request, so asking twice for the same time scrolls
    // twice. It comes after the duration updates, so the scroll runs against the new length.
    if (previous.scrollRequestToken != inputs_.scrollRequestToken)
        layout_.scrollToTime(inputs_.scrollRequestTime);
    // These are drawn into the tiles, so tiles rendered before the change no longer match.
    if (previous.samplesRevision != inputs_.samplesRevision ||
        previous.comparisonRevision != inputs_.comparisonRevision ||
        previous.data.cutsRevision() != inputs_.data.cutsRevision())
        stripCache_.invalidate();
    if (previous.isPlaying != inputs_.isPlaying) applyPlaying(inputs_.isPlaying);
    if (previous.currentTime != inputs_.currentTime) follow_.handleCurrentTimeChanged(inputs_.currentTime);
    if (toolbarFactsChanged(previous)) refreshToolbar();
    refreshBars(true);
    refreshSectionBar();
    lane_->update();
}

// Must cover each input that refreshToolbar reads, or the toolbar goes stale. Cuts and the loop
// count only by presence: going from no cuts to one refreshes the toolbar, from one to two does
// not. The gain and the block switch are missing because their setters refresh it themselves.
bool TimelineContainerView::toolbarFactsChanged(const TimelineInputs& previous) const {
    return previous.data.entriesRevision() != inputs_.data.entriesRevision() ||
           previous.selectedIDs != inputs_.selectedIDs || previous.profile != inputs_.profile ||
           previous.fps != inputs_.fps || previous.showCutMarkers != inputs_.showCutMarkers ||
           previous.data.cutPoints().empty() != inputs_.data.cutPoints().empty() ||
           previous.loopEnabled != inputs_.loopEnabled ||
           previous.loopRegion.has_value() != inputs_.loopRegion.has_value() ||
           previous.isFreeBurnMode != inputs_.isFreeBurnMode || previous.canMerge != inputs_.canMerge ||
           previous.canSplit != inputs_.canSplit ||
           previous.cutSafetyIssueCount != inputs_.cutSafetyIssueCount;
}

void TimelineContainerView::refreshToolbar() {
    TimelineToolbar::State state;
    state.waveformGain = waveformGain_;
    state.isFreeBurnMode = inputs_.isFreeBurnMode;
    state.showCutMarkers = inputs_.showCutMarkers;
    state.showSubtitleBlocks = showSubtitleBlocks_;
    state.hasCutPoints = !inputs_.data.cutPoints().empty();
    state.fps = inputs_.fps;
    state.cutSafetyIssueCount = inputs_.cutSafetyIssueCount;
    state.canMerge = inputs_.canMerge;
    state.canSplit = inputs_.canSplit;
    state.loopEnabled = inputs_.loopEnabled;
    state.hasLoopRegion = inputs_.loopRegion.has_value();
    // With no profile both switches read as off.
    state.smeEnabled = inputs_.profile != nullptr && inputs_.profile->smeEnabled;
    state.smeExtendedEnabled = inputs_.profile != nullptr && inputs_.profile->smeExtendedEnabled;
    state.selection = TimelineToolbarRules::selectionFacts(inputs_.data.entries(), selection_.places());
    // Filled by applyEntries, which therefore runs before this in both setInputs and appear.
    state.speakers = speakers_;
    toolbar_->setState(std::move(state));
}

void TimelineContainerView::setWaveformGain(double gain) {
    // handleWheel calls this after each wheel event, plain scrolling included; without the early
    // return every scroll step would throw the tiles away.
    if (gain == waveformGain_) return;
    waveformGain_ = gain;
    stripCache_.invalidate();
    refreshToolbar();
    lane_->update();
}

void TimelineContainerView::setShowSubtitleBlocks(bool show) {
    if (show == showSubtitleBlocks_) return;
    showSubtitleBlocks_ = show;
    stripCache_.invalidate();
    // Forced because the inputs are compared with themselves here: the block switch is not part of
    // them, so the lane would otherwise keep its old value.
    feedLane(inputs_, true);
    refreshToolbar();
}

// The lane copies what its gestures need; a change of the time alone leaves it be.
void TimelineContainerView::feedLane(const TimelineInputs& previous, bool force) {
    // A field added to the gestures below needs a comparison here too, or the lane keeps the old
    // value. Before appearing the answer is always no, so the lane receives each set of inputs.
    const bool same =
        appeared_ && !force && previous.data.entriesRevision() == inputs_.data.entriesRevision() &&
        previous.data.cutsRevision() == inputs_.data.cutsRevision() &&
        previous.selectedIDs == inputs_.selectedIDs && previous.fps == inputs_.fps &&
        previous.duration == inputs_.duration && previous.isPlaying == inputs_.isPlaying &&
        previous.videoDuration == inputs_.videoDuration && previous.loopRegion == inputs_.loopRegion &&
        previous.loopEnabled == inputs_.loopEnabled;
    if (same) {
        lane_->update();
        return;
    }
    LaneGestures::Inputs gestures;
    gestures.selectedIDs = inputs_.selectedIDs;
    gestures.fps = inputs_.fps;
    // The whole timeline's length, which can be longer than the media when subtitles run past its
    // end.
    gestures.duration = timelineDuration();
    gestures.isPlaying = inputs_.isPlaying;
    gestures.showSubtitleBlocks = showSubtitleBlocks_;
    gestures.videoDuration = inputs_.videoDuration;
    gestures.loopRegion = inputs_.loopRegion;
    gestures.loopEnabled = inputs_.loopEnabled;
    lane_->setData(inputs_.data, std::move(gestures), selection_);
}

void TimelineContainerView::refreshSectionBar() {
    sectionBar_->setVisible(inputs_.showSectionBar);
    // A hidden bar keeps its old state; the pass that shows it again goes on to set the current
    // one.
    if (!inputs_.showSectionBar) return;
    sectionBar_->setState({.sections = inputs_.workSections,
                           .duration = inputs_.duration,
                           .currentTime = inputs_.currentTime,
                           .isPlaying = inputs_.isPlaying,
                           .playRef = &playRef_,
                           .loopRegion = inputs_.loopRegion,
                           .isLooping = inputs_.isLooping});
}

// Runs once, from the first resize with a positive width. The flag is set first because
// applyInitialZoom does nothing without it, and width and duration go into the layout before the
// zoom, which is worked out from them.
void TimelineContainerView::appear(double width) {
    appeared_ = true;
    layout_.setViewWidth(width);
    const double duration = timelineDuration();
    layout_.setDuration(duration);
    applyInitialZoom();
    applyEntries();
    // Playback that began before the timeline appeared has not started the frame clock yet, since
    // setInputs returned early.
    if (inputs_.isPlaying) applyPlaying(true);
    refreshToolbar();
    refreshBars(true);
    refreshSectionBar();
}

void TimelineContainerView::applyInitialZoom() {
    const double duration = timelineDuration();
    // Written as a negated comparison so that NaN fails as well: std::max in timelineDuration
    // returns a NaN media duration unchanged, and duration <= 0 would let it through.
    if (!appeared_ || !(duration > 0)) return;
    // A level of 1 or less counts as no chosen zoom, and the view opens on the default span of 20
    // s instead.
    if (inputs_.initialZoomLevel > 1)
        layout_.zoomTo(inputs_.initialZoomLevel, inputs_.currentTime);
    else
        layout_.zoomToSpan(defaultSpan, inputs_.currentTime);
}

// A changed media duration also applies the initial zoom again, replacing whatever zoom was set in
// the meantime.
void TimelineContainerView::applyDuration() {
    layout_.setDuration(timelineDuration());
    applyInitialZoom();
}

// Brings the derived data up to the current entries: block texts for the lane, word counts for the
// status bar and speakers for the toolbar. It does not touch the tiles; setInputs invalidates
// those itself.
void TimelineContainerView::applyEntries() {
    const auto& entries = inputs_.data.entries();
    textCache_.update(entries, inputs_.data.entriesRevision());
    tallies_.follow(entries.shared());
    speakers_ = tallies_.speakers();
}

void TimelineContainerView::applyPlaying(bool playing) {
    follow_.handlePlayingChanged(playing, callbacks_.onSyncCurrentTime);
    // Drops the offset of the last followed frame, so the lane goes by the layout's own scroll
    // offset until a tick supplies a new one.
    scrollOverride_.reset();
    lane_->setScrollOffsetOverride(scrollOverride_);
    if (!playing) {
        frameClock_.stop();
        return;
    }
    // Tiles for the visible stretch are made before the clock starts, so the first playing frame
    // can already draw from them. The fingerprint is set from the same frame content that they are
    // rendered from.
    const double offset = layout_.scrollOffset();
    const LaneFrame content = laneFrame(layout_.viewWidth(), lane_->height(), offset);
    stripCache_.setContentFingerprint(StripTileCache::contentFingerprint(content));
    stripCache_.ensureTiles(offset, layout_.viewWidth(), lane_->height(), content, startTileBudget);
    stripCache_.lastFrameUsedBlit = stripCache_.hasTiles(offset, layout_.viewWidth(), 1);
    frameClock_.start();
}

void TimelineContainerView::onLayoutChanged(TimelineLayoutState::Property property) {
    // Tiles are rendered at one scale, so a zoom makes them useless, while a scroll or a change of
    // width keeps them. The follow hears of the zoom before the window's callback runs.
    if (property == TimelineLayoutState::Property::zoomLevel) {
        follow_.handleZoomChanged();
        if (callbacks_.onZoomChanged) callbacks_.onZoomChanged(layout_.zoomLevel());
        stripCache_.invalidate();
    }
    toolbar_->refresh();
    overview_->update();
    scrollBar_->update();
    // The visible span reads the layout: a zoom while paused changes it with no new inputs.
    if (property != TimelineLayoutState::Property::scrollOffset) statusBar_->refresh(clock_.now());
    lane_->update();
}

void TimelineContainerView::tick() {
    TimelineSignposts::event(TimelineSignposts::frameTick);
    // Stored even when the tick ends early, because paintLane and playheadX read the override on
    // any repaint.
    scrollOverride_ = follow_.followScrollOffset();
    // Standing at the media's end nothing moves: the frame already drawn holds, as in an idle window.
    if (follow_.standsStill()) return;
    lane_->setScrollOffsetOverride(scrollOverride_);
    // Comes before the repaint is requested, so that the paint finds the tiles for this offset.
    if (scrollOverride_) prefetchTiles(*scrollOverride_);
    // Not forced: the bars keep their own slower intervals and skip most ticks.
    refreshBars(false);
    lane_->update();
}

void TimelineContainerView::prefetchTiles(double offset) {
    const double viewWidth = layout_.viewWidth();
    const LaneFrame content = laneFrame(viewWidth, lane_->height(), offset);
    stripCache_.ensureTiles(offset, viewWidth, 0, content,
                            stripCache_.needsRebuild ? rebuildTileBudget : followTileBudget);
    // Distance from the offset of the last bulk fill. For a view 1000 wide, 0 to 4000 ahead needs
    // only the small budget above; from there to 5500 the bulk fill waits while tiles are missing;
    // beyond that, or after any jump backwards, it runs at once and the mark moves here.
    const double delta = offset - playRef_.cacheScrollOffset;
    if (delta >= 0 && delta <= 4 * viewWidth) return;
    // Far ahead but not yet beyond the bulk window: keep filling before jumping the mark.
    if (delta >= 0 && delta <= 5.5 * viewWidth && !stripCache_.hasTiles(offset, viewWidth, 6)) return;
    stripCache_.ensureTiles(offset, viewWidth, 0, content, bulkTileBudget);
    playRef_.cacheScrollOffset = offset;
}

void TimelineContainerView::refreshBars(bool force) {
    const double now = clock_.now();
    // With ticks 17 ms apart, 1/30 s lets about every second tick through, and the 0.2 s below
    // about every twelfth. The stamps start at -1 so that the first call is not held back.
    if (force || now - lastScrollBarRefresh_ >= scrollBarInterval) {
        lastScrollBarRefresh_ = now;
        scrollBar_->setPlayback({.isPlaying = inputs_.isPlaying,
                                 .loopRegion = inputs_.loopRegion,
                                 .isLooping = inputs_.isLooping});
    }
    if (force || now - lastStatusRefresh_ >= statusInterval) {
        lastStatusRefresh_ = now;
        statusBar_->setState({.currentTime = inputs_.currentTime,
                              .duration = inputs_.duration,
                              .fps = inputs_.fps,
                              .entryCount = static_cast<long long>(inputs_.data.entries().size()),
                              .selectedCount = static_cast<long long>(inputs_.selectedIDs.size()),
                              .wordCount = tallies_.words(),
                              .isPlaying = inputs_.isPlaying,
                              .loopRegion = inputs_.loopRegion,
                              .isLooping = inputs_.isLooping});
        statusBar_->refresh(now);
        overview_->setVisible(inputs_.showMinimap);
        overviewRule_->setVisible(inputs_.showMinimap);
        // The overview gets pointers to members that setInputs assigns in place, so the addresses
        // stay good for as long as this view lives.
        overview_->setState(
            {.data = &inputs_.data,
             .selection = &selection_,
             .samples = inputs_.samples,
             .waveformDuration = inputs_.waveformDuration > 0 ? inputs_.waveformDuration : timelineDuration(),
             .duration = timelineDuration(),
             .currentTime = inputs_.currentTime,
             .isPlaying = inputs_.isPlaying,
             .showCutMarkers = inputs_.showCutMarkers,
             .loopRegion = inputs_.loopRegion,
             .loopEnabled = inputs_.loopEnabled});
    }
}

void TimelineContainerView::seekFromLane(double t) {
    // The follow is told first, so its state already reflects the seek when the callback leads to
    // new inputs.
    follow_.seekFromLane(t);
    if (callbacks_.onSeek) callbacks_.onSeek(t);
}

// A frame for rendering tiles, with its gesture state left at the defaults, so a drag in progress
// is not baked into them.
LaneFrame TimelineContainerView::laneFrame(double width, double height, double scrollOffset) const {
    LaneFrame frame;
    fillFrame(frame, width, height, scrollOffset);
    return frame;
}

void TimelineContainerView::fillFrame(LaneFrame& frame, double width, double height,
                                      double scrollOffset) const {
    frame.width = width;
    frame.height = height;
    frame.scrollOffset = scrollOffset;
    frame.pixelsPerSecond = layout_.pixelsPerSecond();
    frame.canvasWidth = layout_.canvasWidth();
    frame.viewWidth = layout_.viewWidth();
    const double duration = timelineDuration();
    frame.duration = duration;
    frame.fps = inputs_.fps;
    // The frame borrows the data, text cache and selection by pointer. It is meant to be used at
    // once and must not outlive this view.
    frame.data = &inputs_.data;
    frame.profile = inputs_.profile;
    frame.textCache = &textCache_;
    frame.selection = &selection_;
    frame.samples = inputs_.samples;
    frame.samplesRevision = inputs_.samplesRevision;
    frame.comparisonRevision = inputs_.comparisonRevision;
    // An unknown waveform length, zero or less, is taken as the whole timeline, so the samples
    // stretch across it; the comparison below follows the same rule.
    frame.waveformDuration = inputs_.waveformDuration > 0 ? inputs_.waveformDuration : duration;
    frame.comparisonSamples = inputs_.comparisonSamples;
    frame.comparisonDuration = inputs_.comparisonDuration > 0 ? inputs_.comparisonDuration : duration;
    frame.waveformGain = waveformGain_;
    frame.loopRegion = inputs_.loopRegion;
    frame.loopEnabled = inputs_.loopEnabled;
    frame.videoDuration = inputs_.videoDuration;
    frame.showCutMarkers = inputs_.showCutMarkers;
    frame.showSubtitleBlocks = showSubtitleBlocks_;
    frame.isPlaying = inputs_.isPlaying;
    frame.ataaLock = dragState_.ataaLock();
    frame.accent = palette().color(QPalette::Highlight);
}

double TimelineContainerView::playheadX() {
    return playRef_.playheadX(layout_,
                              {.isPlaying = inputs_.isPlaying,
                               .currentTime = inputs_.currentTime,
                               .duration = inputs_.duration,
                               .scrollOverride = scrollOverride_,
                               .loopRegion = inputs_.loopRegion,
                               .isLooping = inputs_.isLooping},
                              clock_.now());
}

void TimelineContainerView::paintLane(QPainter& painter, LaneFrame& frame) {
    // While following, the override stands in for the layout's offset, which then need not change
    // on each frame.
    const double scroll = scrollOverride_.value_or(layout_.scrollOffset());
    const double width = frame.width;
    const double height = frame.height;
    fillFrame(frame, width, height, scroll);
    {
        TimelineSignposts::Interval draw(TimelineSignposts::canvasDraw);
        // Tiles serve playback only. Paused, the lane is painted directly from the frame, so an
        // edit shows without waiting for tiles.
        LanePainter::paint(painter, frame, inputs_.isPlaying ? &stripCache_ : nullptr);
    }
    TimelineSignposts::Interval update(TimelineSignposts::playheadUpdate);
    const double rulerHeight = LaneMetrics::rulerHeight;
    std::optional<double> markerX;
    // A missing or negative start gives no marker. Otherwise the time becomes a view x: 3 s at 50
    // pixels per second with a scroll of 100 gives 3 * 50 - 100 = 50.
    if (inputs_.playbackStartMarker && *inputs_.playbackStartMarker >= 0)
        markerX = *inputs_.playbackStartMarker * layout_.pixelsPerSecond() - scroll;
    PlayheadPainter::paintStartMarker(painter, markerX, width, height, rulerHeight);
    PlayheadPainter::paint(painter, playheadX(), height, rulerHeight);
}

void TimelineContainerView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The lane may have no width yet when the first resize arrives, so the event's width stands in
    // for it.
    const double width = lane_->width() > 0 ? lane_->width() : event->size().width();
    if (width <= 0) return;
    // Only the first usable width brings the initial zoom; later ones just update the layout's
    // view width.
    if (!appeared_)
        appear(width);
    else
        layout_.updateViewWidth(width);
}

void TimelineContainerView::handleWheel(QWheelEvent& event) {
    // The wheel works on a copy of the gain, so a change goes through setWaveformGain, which
    // compares it with the old value and then renews the tiles, toolbar and lane.
    double wheelGain = waveformGain_;
    TimelineWheel::handle(wheelInput(event), layout_, wheelGain);
    setWaveformGain(wheelGain);
}

} // namespace Shotmark
