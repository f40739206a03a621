#include "FramewrightPlayer/ScrubBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

namespace FramewrightPlayer {

namespace {
constexpr double trackInset = 2;
constexpr double trackHeight = 4;
constexpr double playheadIdle = 10;
constexpr double playheadScrubbing = 14;
constexpr int playheadResizeMs = 100;
} // namespace

ScrubBar::ScrubBar(std::function<void(double)> onSeek, QWidget* parent)
    : QWidget(parent), onSeek_(std::move(onSeek)), playheadDiameter_(playheadIdle),
      playheadAnimation_(new QVariantAnimation(this)) {
    setFixedHeight(20);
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

void ScrubBar::mousePressEvent(QMouseEvent* event) { dragTo(event->position().x()); }

void ScrubBar::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) dragTo(event->position().x());
}

void ScrubBar::mouseReleaseEvent(QMouseEvent*) {
    if (!isScrubbing_) return;
    setScrubbing(false);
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
    const QRectF playhead(x - playheadDiameter_ / 2, middle - playheadDiameter_ / 2, playheadDiameter_,
                          playheadDiameter_);
    painter.setBrush(QColor::fromRgbF(0, 0, 0, 0.33));
    painter.drawEllipse(playhead.adjusted(-1, -1, 1, 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(playhead);
}

} // namespace FramewrightPlayer
