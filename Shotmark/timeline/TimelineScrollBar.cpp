/*
 * Draws the timeline's scroll thumb and turns mouse input into scroll offsets. Painting and hit
 * testing both go through geometryAt, so they use the same offset: the extrapolated playback
 * position while playing, otherwise the layout's own. A press waits in pressX_ until a move makes
 * it a drag or the release makes it a click, which starts a timer-driven glide. Drags and glides
 * write their offset to the shared layout.
 */
#include "Shotmark/timeline/TimelineScrollBar.h"

#include "Shotmark/services/LocalizedText.h"
#include "Shotmark/timeline/CapsuleFill.h"
#include "Shotmark/timeline/TimelineLayoutState.h"

#include "Platform/Clock.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace Shotmark {

namespace {

constexpr double dragStartDistance = 1;
constexpr int glideFrameMs = 16;

} // namespace

TimelineScrollBar::TimelineScrollBar(TimelineLayoutState& layout, const PlaybackRef& playRef, QWidget* parent)
    : QWidget(parent), layout_(layout), playRef_(playRef) {
    setObjectName(QStringLiteral("timelineScrollBar"));
    setAccessibleName(localized("timeline2.scrollBar"));
    setFixedHeight(barHeight);
    glideTimer_.setTimerType(Qt::PreciseTimer);
    glideTimer_.setInterval(glideFrameMs);
    connect(&glideTimer_, &QTimer::timeout, this, [this] { stepGlide(); });
}

// The offset is set before the finish check, so the last tick still applies the glide's offset for
// that time.
void TimelineScrollBar::stepGlide() {
    if (!glide_) return;
    const double now = Platform::Clock::shared().now();
    layout_.setScrollOffset(glide_->offset(now));
    if (!glide_->isFinished(now)) return;
    glide_.reset();
    glideTimer_.stop();
}

void TimelineScrollBar::setPlayback(const Playback& playback) {
    playback_ = playback;
    update();
}

// While playing, the offset puts the playhead at playheadFraction of the view, held within 0 and
// the range. If the playback ref yields no time, the layout's offset is used, as when stopped.
double TimelineScrollBar::drawnOffset(double now) const {
    if (playback_.isPlaying) {
        const auto t =
            playRef_.interpolatedTime(now, playback_.loopRegion, playback_.isLooping, layout_.duration());
        if (t) {
            const double range = std::max(layout_.canvasWidth() - layout_.viewWidth(), 1.0);
            const double offset =
                layout_.pixelsPerSecond() * *t - TimelineLayoutState::playheadFraction * layout_.viewWidth();
            return std::max(std::min(offset, range), 0.0);
        }
    }
    return layout_.scrollOffset();
}

TimelineScrollBarGeometry TimelineScrollBar::geometryAt(double now) const {
    return TimelineScrollBarGeometry(layout_, std::max(width() - 2 * inset, 0), drawnOffset(now));
}

void TimelineScrollBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const auto geometry = geometryAt(Platform::Clock::shared().now());
    painter.setOpacity(geometry.scrollable ? 1.0 : 0.3);
    const QColor primary = palette().color(QPalette::WindowText);
    QColor track = primary;
    track.setAlphaF(0.06f);
    fillCapsule(painter, QRectF(inset, 0, geometry.trackWidth, barHeight), track);
    QColor thumb = primary;
    // The painter's opacity multiplies this alpha: a bar that cannot scroll draws its thumb at
    // 0.08 × 0.3 = 0.024.
    thumb.setAlphaF(geometry.scrollable ? 0.2f : 0.08f);
    fillCapsule(painter, QRectF(inset + geometry.thumbX, 0, geometry.thumbWidth, barHeight), thumb);
}

double TimelineScrollBar::trackX(const QMouseEvent* event) const {
    return event->position().x() - inset;
}

// Other buttons leave pressX_ empty, so the move and release handlers ignore them. A left press
// anywhere on the bar ends a running glide at its current offset.
void TimelineScrollBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressX_ = trackX(event);
    dragging_ = false;
    glide_.reset();
    glideTimer_.stop();
}

void TimelineScrollBar::mouseMoveEvent(QMouseEvent* event) {
    if (!pressX_) return;
    const auto geometry = geometryAt(Platform::Clock::shared().now());
    const double x = trackX(event);
    const bool onThumb = *pressX_ >= geometry.thumbX && *pressX_ <= geometry.thumbX + geometry.thumbWidth;
    // A drag starts on the thumb after at least 1 pixel of movement. Once it has started, neither
    // test applies again, because the thumb moves away from the place of the press.
    if (!dragging_ && (!onThumb || std::abs(x - *pressX_) < dragStartDistance)) return;
    dragging_ = true;
    layout_.setScrollOffset(geometry.dragOffset(x));
    update();
}

// Without a drag this counts as a click, and the place of the release, not of the press, sets the
// target. No glide starts if the layout is already there.
void TimelineScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressX_) return;
    if (!dragging_) {
        const double now = Platform::Clock::shared().now();
        const double target = geometryAt(now).clickOffset(trackX(event));
        if (target != layout_.scrollOffset()) {
            glide_ = ScrollEase(layout_.scrollOffset(), target, now);
            glideTimer_.start();
        }
    }
    pressX_.reset();
    dragging_ = false;
    update();
}

} // namespace Shotmark
