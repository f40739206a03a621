#include "FramewrightPlayer/ScrubBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace FramewrightPlayer {

namespace {
constexpr double trackInset = 2;
constexpr double trackHeight = 4;
constexpr double slimTrackHeight = 3;
constexpr double slimBarHeight = 24;
constexpr double shortestSpan = 2;
constexpr double playheadIdle = 10;
constexpr double playheadScrubbing = 14;
constexpr int playheadResizeMs = 100;
} // namespace

ScrubBar::ScrubBar(std::function<void(double)> onSeek, QWidget* parent, Look look)
    : QWidget(parent), onSeek_(std::move(onSeek)), look_(look), playheadDiameter_(playheadIdle),
      playheadAnimation_(new QVariantAnimation(this)) {
    setFixedHeight(look == Look::slim ? static_cast<int>(slimBarHeight) : 20);
    setMouseTracking(false);
    playheadAnimation_->setDuration(playheadResizeMs);
    playheadAnimation_->setEasingCurve(QEasingCurve::InOutQuad);
    connect(playheadAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        playheadDiameter_ = value.toDouble();
        update();
    });
}

void ScrubBar::setScrubbing(bool scrubbing) {
    if (isScrubbing_ == scrubbing) return;
    isScrubbing_ = scrubbing;
    playheadAnimation_->stop();
    playheadAnimation_->setStartValue(playheadDiameter_);
    playheadAnimation_->setEndValue(scrubbing ? playheadScrubbing : playheadIdle);
    playheadAnimation_->start();
    Q_EMIT scrubbingChanged();
}

void ScrubBar::setSpans(std::vector<Span> spans) {
    if (spans == spans_) return;
    spans_ = std::move(spans);
    update();
}

QRectF ScrubBar::spanRect(const Span& span, double duration, double width, double height) {
    const double usable = width - 2 * trackInset;
    const double x = trackInset + usable * span.first / duration;
    const double spanWidth = std::max(shortestSpan, usable * (span.second - span.first) / duration);
    return {x, (height - trackHeight) / 2, spanWidth, trackHeight};
}

void ScrubBar::setDuration(double seconds) {
    duration_ = seconds;
    update();
}

void ScrubBar::setTime(double seconds) {
    time_ = seconds;
    if (!isScrubbing_) update();
}

double ScrubBar::timeAt(double x) const {
    double seconds = duration_ * (x / std::max(1, width()));
    if (!(seconds < duration_)) seconds = duration_;
    if (seconds < 0) seconds = 0;
    return seconds;
}

void ScrubBar::dragTo(double x) {
    setScrubbing(true);
    scrubTime_ = timeAt(x);
    update();
    onSeek_(scrubTime_);
}

void ScrubBar::mousePressEvent(QMouseEvent* event) {
    dragTo(event->position().x());
}

void ScrubBar::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) dragTo(event->position().x());
}

void ScrubBar::mouseReleaseEvent(QMouseEvent* event) {
    if (!isScrubbing_) return;
    const double end = timeAt(event->position().x());
    if (onScrubEnded_) onScrubEnded_(end);
    setScrubbing(false);
    update();
}

void ScrubBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double middle = height() / 2.0;
    const bool slim = look_ == Look::slim;
    const double thickness = slim ? slimTrackHeight : trackHeight;
    const double inset = slim ? 0 : trackInset;
    const QRectF track(inset, middle - thickness / 2, width() - 2 * inset, thickness);
    painter.setBrush(QColor::fromRgbF(1, 1, 1, 0.15));
    painter.drawRoundedRect(track, slim ? 0 : 2, slim ? 0 : 2);
    if (!(duration_ > 0)) return;
    if (!slim) {
        painter.setBrush(QColor::fromRgbF(1.0f, 0.8f, 0.0f, 0.6f));
        for (const Span& span : spans_)
            painter.drawRoundedRect(spanRect(span, duration_, width(), height()), 1, 1);
    }
    const double fraction = std::clamp(displayedTime() / duration_, 0.0, 1.0);
    const double x = fraction * (width() - 2 * inset) + inset;
    painter.setBrush(palette().color(QPalette::Highlight));
    painter.drawRoundedRect(QRectF(inset, track.top(), std::max(0.0, x), thickness), slim ? 0 : 2,
                            slim ? 0 : 2);
    if (slim) return;
    const QRectF playhead(x - playheadDiameter_ / 2, middle - playheadDiameter_ / 2, playheadDiameter_,
                          playheadDiameter_);
    painter.setBrush(QColor::fromRgbF(0, 0, 0, 0.33));
    painter.drawEllipse(playhead.adjusted(-1, -1, 1, 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(playhead);
}

} // namespace FramewrightPlayer
