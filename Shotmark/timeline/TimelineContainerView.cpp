#include "Shotmark/timeline/TimelineContainerView.h"

#include "Shotmark/export/QCReportStats.h"
#include "Shotmark/shell/LocalizedText.h"
#include "Shotmark/timeline/ColorPalette.h"
#include "Shotmark/timeline/LaneFrame.h"
#include "Shotmark/timeline/LaneInk.h"
#include "Shotmark/timeline/LanePainter.h"
#include "Shotmark/timeline/PlayheadPainter.h"
#include "Shotmark/timeline/TimelineLaneView.h"
#include "Shotmark/timeline/TimelineOverview.h"
#include "Shotmark/timeline/TimelineScrollBar.h"
#include "Shotmark/timeline/TimelineSignposts.h"
#include "Shotmark/timeline/TimelineStatusBar.h"
#include "Shotmark/timeline/TimelineWheel.h"
#include "Shotmark/timeline/TimelineZoomGroup.h"

#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace Shotmark {

namespace {

constexpr double trailingSeconds = 2.0;
constexpr int toolbarHeight = 28;
constexpr double wheelNotch = 120.0;
// Tiles rendered per frame while following: more while the cache is being rebuilt.
constexpr int rebuildTileBudget = 6;
constexpr int followTileBudget = 3;
constexpr int bulkTileBudget = 10;
constexpr int startTileBudget = 12;

TimelineWheelEvent wheelInput(const QWheelEvent& event) {
    const auto modifiers = event.modifiers();
    TimelineWheelEvent input;
    input.zoomModifier = modifiers & (Qt::ControlModifier | Qt::ShiftModifier);
    input.gainModifier = !input.zoomModifier && (modifiers & Qt::AltModifier);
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
    return std::max(mediaDuration, subtitlesEnd);
}

TimelineContainerView::TimelineContainerView(TimelinePlaybackFollow::Player player,
                                             TimelineCallbacks callbacks, Platform::Clock& mediaClock,
                                             QWidget* parent)
    : QWidget(parent), follow_(layout_, playRef_, std::move(player), mediaClock),
      callbacks_(std::move(callbacks)), clock_(mediaClock), waveformGain_(TimelineWheel::defaultGain) {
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
    zoomGroup_ = new TimelineZoomGroup(layout_, this);
    zoomGroup_->setFixedHeight(toolbarHeight);
    stack->addWidget(zoomGroup_, 0, Qt::AlignLeft);
    overview_ = new TimelineOverview(
        layout_, playRef_,
        [this](double t) {
            if (callbacks_.onSeek) callbacks_.onSeek(t);
        },
        this);
    stack->addWidget(overview_);
    overviewRule_ = new QWidget(this);
    overviewRule_->setFixedHeight(1);
    overviewRule_->setAutoFillBackground(true);
    QPalette rule = overviewRule_->palette();
    rule.setColor(QPalette::Window, LaneInk::withOpacity(Qt::white, 0.15));
    overviewRule_->setPalette(rule);
    stack->addWidget(overviewRule_);
    lane_ = new TimelineLaneView(
        {.paint = [this](QPainter& painter) { paintLane(painter, lane_->width(), lane_->height()); },
         .rulerPressed = [this](double x) { seekFromLane(x); }},
        this);
    stack->addWidget(lane_, 1);
    scrollBar_ = new TimelineScrollBar(layout_, playRef_, this);
    stack->addWidget(scrollBar_);
    statusBar_ = new TimelineStatusBar(layout_, playRef_, this);
    stack->addWidget(statusBar_);

    frameClock_.setTimerType(Qt::PreciseTimer);
    frameClock_.setInterval(static_cast<int>(std::lround(frameInterval * 1000)));
    connect(&frameClock_, &QTimer::timeout, this, [this] { tick(); });
    layoutConnection_ = layout_.changed().connect(
        [this](TimelineLayoutState::Property property) { onLayoutChanged(property); });
}

TimelineContainerView::~TimelineContainerView() = default;

void TimelineContainerView::setInputs(TimelineInputs next) {
    const TimelineInputs previous = std::exchange(inputs_, std::move(next));
    follow_.setPlayback({.isPlaying = previous.isPlaying,
                         .currentTime = inputs_.currentTime,
                         .duration = inputs_.duration,
                         .loopRegion = inputs_.loopRegion,
                         .isLooping = inputs_.isLooping});
    if (!appeared_) return;
    if (previous.duration != inputs_.duration) applyDuration();
    if (previous.data.entries().size() != inputs_.data.entries().size())
        layout_.setDuration(timelineDuration());
    if (previous.data.entriesRevision() != inputs_.data.entriesRevision()) {
        applyEntries();
        stripCache_.invalidate();
    }
    if (previous.scrollRequestToken != inputs_.scrollRequestToken)
        layout_.scrollToTime(inputs_.scrollRequestTime);
    if (previous.samples.size() != inputs_.samples.size() ||
        previous.data.cutPoints().size() != inputs_.data.cutPoints().size())
        stripCache_.invalidate();
    if (previous.isPlaying != inputs_.isPlaying) applyPlaying(inputs_.isPlaying);
    if (previous.currentTime != inputs_.currentTime) follow_.handleCurrentTimeChanged(inputs_.currentTime);
    refreshBars(true);
    lane_->update();
}

void TimelineContainerView::appear(double width) {
    appeared_ = true;
    layout_.setViewWidth(width);
    const double duration = timelineDuration();
    layout_.setDuration(duration);
    if (inputs_.initialZoomLevel > 1 && duration > 0) {
        layout_.setZoomLevel(inputs_.initialZoomLevel);
        layout_.scrollToTime(inputs_.currentTime);
    } else if (duration > 0) {
        layout_.zoomToSpan(defaultSpan, inputs_.currentTime);
    }
    applyEntries();
    if (inputs_.isPlaying) applyPlaying(true);
    refreshBars(true);
}

void TimelineContainerView::applyDuration() {
    const double duration = timelineDuration();
    layout_.setDuration(duration);
    if (!(duration > 0)) return;
    if (inputs_.initialZoomLevel > 1) {
        layout_.setZoomLevel(
            std::max(std::min(inputs_.initialZoomLevel, layout_.maxZoom()), layout_.minZoom()));
        layout_.scrollToTime(inputs_.currentTime);
    } else {
        layout_.zoomToSpan(defaultSpan, inputs_.currentTime);
    }
}

void TimelineContainerView::applyEntries() {
    const auto& entries = inputs_.data.entries().list();
    textCache_.update(entries, inputs_.data.entriesRevision());
    wordCount_ = 0;
    for (const auto& entry : entries)
        wordCount_ += QCReportGenerator::wordCount(entry);
}

void TimelineContainerView::applyPlaying(bool playing) {
    follow_.handlePlayingChanged(playing, callbacks_.onSyncCurrentTime);
    scrollOverride_.reset();
    if (!playing) {
        frameClock_.stop();
        return;
    }
    const double offset = layout_.scrollOffset();
    const LaneFrame content = laneFrame(layout_.viewWidth(), lane_->height(), offset);
    stripCache_.setContentFingerprint(StripTileCache::contentFingerprint(content));
    stripCache_.ensureTiles(offset, layout_.viewWidth(), lane_->height(), content, startTileBudget);
    stripCache_.lastFrameUsedBlit = stripCache_.hasTiles(offset, layout_.viewWidth(), 1);
    frameClock_.start();
}

void TimelineContainerView::onLayoutChanged(TimelineLayoutState::Property property) {
    if (property == TimelineLayoutState::Property::zoomLevel) {
        follow_.handleZoomChanged();
        if (callbacks_.onZoomChanged) callbacks_.onZoomChanged(layout_.zoomLevel());
        stripCache_.invalidate();
    }
    zoomGroup_->refresh();
    overview_->update();
    scrollBar_->update();
    lane_->update();
}

void TimelineContainerView::tick() {
    TimelineSignposts::event(TimelineSignposts::frameTick);
    scrollOverride_ = follow_.followScrollOffset();
    if (scrollOverride_) prefetchTiles(*scrollOverride_);
    refreshBars(false);
    lane_->update();
}

void TimelineContainerView::prefetchTiles(double offset) {
    const double viewWidth = layout_.viewWidth();
    const LaneFrame content = laneFrame(viewWidth, lane_->height(), offset);
    stripCache_.ensureTiles(offset, viewWidth, 0, content,
                            stripCache_.needsRebuild ? rebuildTileBudget : followTileBudget);
    const double delta = offset - playRef_.cacheScrollOffset;
    if (delta >= 0 && delta <= 4 * viewWidth) return;
    // Far ahead but not yet beyond the bulk window: keep filling before jumping the mark.
    if (delta >= 0 && delta <= 5.5 * viewWidth && !stripCache_.hasTiles(offset, viewWidth, 6)) return;
    stripCache_.ensureTiles(offset, viewWidth, 0, content, bulkTileBudget);
    playRef_.cacheScrollOffset = offset;
}

void TimelineContainerView::refreshBars(bool force) {
    const double now = clock_.now();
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
                              .wordCount = wordCount_,
                              .isPlaying = inputs_.isPlaying,
                              .loopRegion = inputs_.loopRegion,
                              .isLooping = inputs_.isLooping});
        statusBar_->refresh(now);
        overview_->setVisible(inputs_.showMinimap);
        overviewRule_->setVisible(inputs_.showMinimap);
        overview_->setState(
            {.data = &inputs_.data,
             .selectedIDs = &inputs_.selectedIDs,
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

void TimelineContainerView::seekFromLane(double viewX) {
    const double t = std::clamp(layout_.time(viewX), 0.0, timelineDuration());
    follow_.seekFromLane(t);
    if (callbacks_.onSeek) callbacks_.onSeek(t);
}

LaneFrame TimelineContainerView::laneFrame(double width, double height, double scrollOffset) const {
    LaneFrame frame;
    frame.width = width;
    frame.height = height;
    frame.scrollOffset = scrollOffset;
    frame.pixelsPerSecond = layout_.pixelsPerSecond();
    frame.canvasWidth = layout_.canvasWidth();
    frame.viewWidth = layout_.viewWidth();
    const double duration = timelineDuration();
    frame.duration = duration;
    frame.fps = inputs_.fps;
    frame.data = &inputs_.data;
    frame.profile = inputs_.profile;
    frame.textCache = &textCache_;
    frame.selectedIDs = &inputs_.selectedIDs;
    frame.samples = inputs_.samples;
    frame.waveformDuration = inputs_.waveformDuration > 0 ? inputs_.waveformDuration : duration;
    frame.waveformGain = waveformGain_;
    frame.loopRegion = inputs_.loopRegion;
    frame.loopEnabled = inputs_.loopEnabled;
    frame.videoDuration = inputs_.videoDuration;
    frame.showCutMarkers = inputs_.showCutMarkers;
    frame.showSubtitleBlocks = inputs_.showSubtitleBlocks;
    frame.isPlaying = inputs_.isPlaying;
    frame.ataaLock = inputs_.ataaLock;
    frame.accent = palette().color(QPalette::Highlight);
    return frame;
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

void TimelineContainerView::paintLane(QPainter& painter, double width, double height) {
    const double scroll = scrollOverride_.value_or(layout_.scrollOffset());
    {
        TimelineSignposts::Interval draw(TimelineSignposts::canvasDraw);
        LanePainter::paint(painter, laneFrame(width, height, scroll),
                           inputs_.isPlaying ? &stripCache_ : nullptr);
    }
    TimelineSignposts::Interval update(TimelineSignposts::playheadUpdate);
    const double rulerHeight = TimelineLaneView::rulerHeight;
    std::optional<double> markerX;
    if (inputs_.playbackStartMarker && *inputs_.playbackStartMarker >= 0)
        markerX = *inputs_.playbackStartMarker * layout_.pixelsPerSecond() - scroll;
    PlayheadPainter::paintStartMarker(painter, markerX, width, height, rulerHeight);
    PlayheadPainter::paint(painter, playheadX(), height, rulerHeight);
}

void TimelineContainerView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const double width = lane_->width() > 0 ? lane_->width() : event->size().width();
    if (width <= 0) return;
    if (!appeared_)
        appear(width);
    else
        layout_.updateViewWidth(width);
}

void TimelineContainerView::wheelEvent(QWheelEvent* event) {
    const double gain = waveformGain_;
    TimelineWheel::handle(wheelInput(*event), layout_, waveformGain_);
    if (gain != waveformGain_) {
        stripCache_.invalidate();
        lane_->update();
    }
    event->accept();
}

} // namespace Shotmark
