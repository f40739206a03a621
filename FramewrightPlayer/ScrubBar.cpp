#include "FramewrightPlayer/ScrubBar.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace FramewrightPlayer {

namespace {
constexpr double trackInset = 2;
constexpr double trackHeight = 4;
constexpr double playheadIdle = 10;
constexpr double playheadScrubbing = 14;
} // namespace

ScrubBar::ScrubBar(std::function<void(double)> onSeek, QWidget* parent)
    : QWidget(parent), onSeek_(std::move(onSeek)) {
    setFixedHeight(20);
    setMouseTracking(false);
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
    if (!isScrubbing_) {
        isScrubbing_ = true;
        Q_EMIT scrubbingChanged();
    }
    scrubTime_ = timeAt(x);
    update();
    onSeek_(scrubTime_);
}

void ScrubBar::mousePressEvent(QMouseEvent* event) { dragTo(event->position().x()); }

void ScrubBar::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) dragTo(event->position().x());
}

void ScrubBar::mouseReleaseEvent(QMouseEvent*) {
    if (!isScrubbing_) return;
    isScrubbing_ = false;
    Q_EMIT scrubbingChanged();
    update();
}

void ScrubBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double middle = height() / 2.0;
    const QRectF track(trackInset, middle - trackHeight / 2, width() - 2 * trackInset, trackHeight);
    painter.setBrush(QColor::fromRgbF(1, 1, 1, 0.15));
    painter.drawRoundedRect(track, 2, 2);
    if (!(duration_ > 0)) return;
    const double x = displayedTime() / duration_ * (width() - 2 * trackInset) + trackInset;
    painter.setBrush(palette().color(QPalette::Highlight));
    painter.drawRoundedRect(QRectF(trackInset, track.top(), std::max(0.0, x), trackHeight), 2, 2);
    const double diameter = isScrubbing_ ? playheadScrubbing : playheadIdle;
    const QRectF playhead(x - diameter / 2, middle - diameter / 2, diameter, diameter);
    painter.setBrush(QColor::fromRgbF(0, 0, 0, 0.33));
    painter.drawEllipse(playhead.adjusted(-1, -1, 1, 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(playhead);
}

} // namespace FramewrightPlayer
