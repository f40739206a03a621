/*
 * Draws the whole timeline in a thin strip and turns left presses and drags into a seek and a
 * scroll of the lane. setState keeps pointers and spans, so what they refer to has to live until
 * the next state replaces it. The waveform, cut ticks and subtitles come from an image kept
 * between paints; the loop, the visible part and the playhead are drawn over it each time. Times
 * map to x by the strip's width over the state's duration, and the scroll is shared with the lane
 * through the layout.
 */
#include "Shotmark/timeline/TimelineOverview.h"

#include "Shotmark/look/ColorOpacity.h"
#include "Shotmark/services/LocalizedText.h"
#include "Shotmark/timeline/BlockColumns.h"
#include "Shotmark/timeline/LaneInk.h"
#include "Shotmark/timeline/OverviewLoupeHost.h"
#include "Shotmark/timeline/TimelineLayoutState.h"

#include "Platform/Clock.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Shotmark {

namespace {

constexpr double cutTickHeight = 10;
constexpr double bandHeight = 10;
constexpr double minimumViewport = 28;
constexpr double shortestDrawnLoop = 0.1;

// An issue's colour wins over the selection: a selected subtitle with an error stays red.
QColor entryColor(std::optional<ATAAIssue::Level> level, bool selected, const QColor& accent) {
    if (level == ATAAIssue::Level::error) return withOpacity(Qt::red, 0.35);
    if (level == ATAAIssue::Level::warning) return withOpacity(QColor(255, 149, 0), 0.3);
    return selected ? withOpacity(accent, 0.35) : LaneInk::color(ColorPalette::skyBlue, 0.22);
}

} // namespace

TimelineOverview::TimelineOverview(TimelineLayoutState& layout, const PlaybackRef& playRef,
                                   std::function<void(double)> onSeek, QWidget* parent)
    : QWidget(parent), layout_(layout), playRef_(playRef), onSeek_(std::move(onSeek)) {
    setObjectName(QStringLiteral("timelineOverview"));
    setAccessibleName(localized("timeline2.overview"));
    setFixedHeight(stripHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    loupe_ = new OverviewLoupeHost(*this);
}

void TimelineOverview::setState(const State& state) {
    state_ = state;
    loupe_->refresh();
    update();
}

void TimelineOverview::paintWaveform(QPainter& painter, double width, double height) const {
    const auto count = static_cast<long long>(state_.samples.size());
    if (count == 0 || !(state_.waveformDuration > 0)) return;
    const long long target = std::max(2 * static_cast<long long>(width), 1LL);
    // Aims at two bars per point: 10000 samples on 400 points give a target of 800 and a step of
    // 12, so 834 bars.
    const long long step = count < target ? 1 : count / target;
    // The samples cover the waveform's own duration, which may differ from the timeline's.
    const double secondsPerSample = state_.waveformDuration / static_cast<double>(count);
    // The 0.1 leaves a gap between bars where there is room. In the case of 10000 samples on 400
    // points, with equal durations, a bar would be 0.38 wide and is raised to 0.5.
    const double barWidth = std::max(width * secondsPerSample * step / state_.duration - 0.1, 0.5);
    const double half = height / 2;
    const QColor fill = withOpacity(Qt::white, 0.16);
    for (long long i = 0; i < count; i += step) {
        // This is the reach to each side of the middle: on a strip 20 high a level of 0.5 reaches
        // 6 points, and levels from about 0.83 stop at the edge.
        const double amplitude = std::min(height * state_.samples[static_cast<std::size_t>(i)] * 0.6, half);
        if (amplitude > 0.2)
            painter.fillRect(QRectF(width * i * secondsPerSample / state_.duration, half - amplitude,
                                    barWidth, 2 * amplitude),
                             fill);
    }
}

// Anything more that paintBackdrop comes to read needs a field here too, or the kept image stays
// on screen when it changes.
TimelineOverview::BackdropKey TimelineOverview::backdropKey() const {
    BackdropKey key;
    key.samples = state_.samples.data();
    key.sampleCount = state_.samples.size();
    key.waveformDuration = state_.waveformDuration;
    key.duration = state_.duration;
    key.showCutMarkers = state_.showCutMarkers;
    key.size = size();
    key.devicePixelRatio = devicePixelRatioF();
    // Selected subtitles are filled with the palette's highlight, so a new palette has to redraw
    // them.
    key.accent = palette().color(QPalette::Highlight).rgba();
    if (state_.data) {
        key.entriesRevision = state_.data->entriesRevision();
        key.levelsRevision = state_.data->levelsRevision();
        key.cutsRevision = state_.data->cutsRevision();
    }
    if (state_.selection) key.selection = state_.selection->ids();
    return key;
}

const QImage& TimelineOverview::backdrop() {
    BackdropKey key = backdropKey();
    // The stored key is empty before the first drawing, and an empty optional equals no key, so
    // the first call draws.
    if (key == backdropKey_) return backdrop_;
    backdrop_ = QImage((QSizeF(size()) * key.devicePixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    // The image is allocated in device pixels; with the ratio set, the painter still works in the
    // widget's points.
    backdrop_.setDevicePixelRatio(key.devicePixelRatio);
    QPainter painter(&backdrop_);
    paintBackdrop(painter, width(), height());
    // Moved last, because the ratio in the key is used above.
    backdropKey_ = std::move(key);
    return backdrop_;
}

// The fill comes first because a new QImage holds uninitialised pixels. The divisions by the
// duration rely on paintEvent, which returns early unless it is above 0.
void TimelineOverview::paintBackdrop(QPainter& painter, double width, double height) const {
    painter.fillRect(QRectF(0, 0, width, height), LaneInk::color(ColorPalette::graphite));
    paintWaveform(painter, width, height);
    if (state_.showCutMarkers && state_.data) {
        painter.setPen(LaneInk::pen(LaneInk::color(ColorPalette::purple, 0.2), 0.8));
        for (double cut : state_.data->cutPoints())
            painter.drawLine(QPointF(width * cut / state_.duration, 0),
                             QPointF(width * cut / state_.duration, cutTickHeight));
    }
    if (state_.data) paintEntries(painter, width, height);
}

// Subtitles narrower than a point share their pixel columns, one run of columns per colour; the
// others are drawn each over its time.
void TimelineOverview::paintEntries(QPainter& painter, double width, double height) const {
    const QColor accent = palette().color(QPalette::Highlight);
    const double scale = LaneInk::deviceScale(painter);
    // A column is one device pixel: 600 s on 400 points at scale 2 make 800 columns of 0.75 s, and
    // a span of 2 columns is one point, or 1.5 s.
    const double secondsPerColumn = state_.duration / (width * scale);
    const int span = static_cast<int>(std::ceil(scale));
    BlockColumns columns(
        {0, secondsPerColumn, static_cast<int>(std::ceil(width * scale)), span, span * secondsPerColumn, 0},
        false);
    const auto& entries = state_.data->entries();
    std::vector<std::size_t> whole;
    // The subtitles to be drawn singly are only collected here and painted after the runs, so they
    // lie on top of them.
    columns.gather(state_.data->blockSpans(), 0,
                   state_.selection != nullptr ? state_.selection->places() : std::span<const std::size_t>(),
                   [&whole](std::size_t index) { whole.push_back(index); });
    columns.forEachRun(0, [&](int first, int last, const BlockColumns::Cell& cell) {
        // The last column is part of the run, hence the 1: columns 10 to 13 at scale 2 fill 2
        // points from x 5.
        painter.fillRect(QRectF(first / scale, height - bandHeight, (last + 1 - first) / scale, bandHeight),
                         entryColor(BlockSpanIndex::levelOf(cell.ink.level), cell.selected, accent));
    });
    for (const std::size_t index : whole) {
        const SubtitleEntry& entry = entries[index];
        const bool selectedEntry = state_.selection != nullptr && state_.selection->contains(entry.id);
        const double x = width * entry.timeStart / state_.duration;
        const double w = std::max(width * (entry.timeEnd - entry.timeStart) / state_.duration, 1.0);
        painter.fillRect(QRectF(x, height - bandHeight, w, bandHeight),
                         entryColor(state_.data->level(entry.id), selectedEntry, accent));
    }
}

QRectF TimelineOverview::viewportRect(double width) const {
    const double zoom = layout_.zoomLevel();
    if (!(state_.duration > 0) || width <= 0 || zoom < 1) return {};
    // Zoom 4 on 400 points gives 100; zoom 20 would give 20 and is raised to 28.
    const double vw = std::max(width / zoom, minimumViewport);
    const double pps = layout_.pixelsPerSecond();
    const double free = layout_.canvasWidth() - layout_.viewWidth();
    double vx = 0;
    // While playing, the left edge follows the current time, less 0.3 of the seconds in view, the
    // same share as TimelineLayoutState::playheadFraction. Otherwise the scroll range is stretched
    // over the room left beside the rectangle, so that even at its minimum width it touches the
    // strip's end exactly when the lane is scrolled to its end. At zoom 1 nothing is free and it
    // stays at 0.
    if (state_.isPlaying && pps > 0)
        vx = width * std::max(state_.currentTime - layout_.viewWidth() / pps * 0.3, 0.0) / state_.duration;
    else if (free > 0)
        vx = (width - vw) * layout_.scrollOffset() / free;
    // On a strip narrower than the minimum the upper limit is negative, and the outer max gives 0.
    return {std::max(std::min(vx, width - vw), 0.0), 0, vw, static_cast<double>(height())};
}

double TimelineOverview::playheadTime(double now) const {
    if (!state_.isPlaying || !playRef_.ref) return state_.currentTime;
    const double t = playRef_.ref->timeAt(now);
    // The anchor's time may run past the end, which would put the line outside the strip.
    // std::clamp needs a duration that is not negative.
    return std::clamp(t, 0.0, state_.duration);
}

void TimelineOverview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double w = width();
    const double h = height();
    const bool hasContent = !state_.samples.empty() || (state_.data && !state_.data->entries().empty());
    // Everything below divides by the duration, so without one the strip is just filled.
    if (!hasContent || !(state_.duration > 0) || w <= 0) {
        painter.fillRect(rect(), LaneInk::color(ColorPalette::graphite));
        return;
    }
    painter.drawImage(QPointF(0, 0), backdrop());
    if (const auto& loop = state_.loopRegion;
        loop && loop->start < loop->end && loop->end - loop->start > shortestDrawnLoop) {
        const double x1 = w * loop->start / state_.duration;
        const double x2 = w * loop->end / state_.duration;
        painter.fillRect(QRectF(x1, 0, x2 - x1, h), withOpacity(Qt::green, state_.loopEnabled ? 0.3 : 0.1));
        painter.setPen(LaneInk::pen(withOpacity(Qt::green, state_.loopEnabled ? 0.7 : 0.3), 1));
        painter.drawLine(QPointF(x1, 0), QPointF(x1, h));
        painter.drawLine(QPointF(x2, 0), QPointF(x2, h));
    }
    if (const QRectF viewport = viewportRect(w); !viewport.isEmpty()) {
        painter.fillRect(viewport, withOpacity(Qt::white, 0.1));
        painter.setPen(LaneInk::pen(withOpacity(Qt::white, 0.35), 1));
        painter.drawRect(viewport);
    }
    // The clock is read at each paint, so a repaint is enough to move the playhead while playing,
    // without a new state.
    const double x = w * playheadTime(Platform::Clock::shared().now()) / state_.duration;
    painter.setPen(LaneInk::pen(LaneInk::color(ColorPalette::steelBlue, 0.65), 1));
    painter.drawLine(QPointF(x, 0), QPointF(x, h));
}

void TimelineOverview::seekFromDrag(double x) {
    const double viewWidth = layout_.viewWidth();
    const double pps = layout_.pixelsPerSecond();
    if (!(state_.duration > 0) || !(viewWidth > 0) || !(pps > 0)) return;
    // Measured against the lane's view width, so x matches the drawing when strip and lane are
    // equally wide. A drag can leave the strip, hence the clamp. With 600 s and 800 points, x 200
    // is 150 s.
    const double t = std::clamp(state_.duration * x / viewWidth, 0.0, state_.duration);
    if (onSeek_) onSeek_(t);
    // Set after the seek, so the centring holds even if the callback scrolls the lane.
    // setScrollOffset stores what it is given, so the limits are applied here.
    layout_.setScrollOffset(clampedScroll(layout_, (t - viewWidth / pps * 0.5) * pps));
}

void TimelineOverview::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) seekFromDrag(event->position().x());
}

void TimelineOverview::mouseMoveEvent(QMouseEvent* event) {
    // In a move event button() is Qt::NoButton, so the held buttons are tested.
    if (event->buttons() & Qt::LeftButton) seekFromDrag(event->position().x());
}

} // namespace Shotmark

#include "moc_TimelineOverview.cpp"
