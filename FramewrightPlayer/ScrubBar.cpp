/*
 * Draws a seek bar and turns mouse drags on it into times. A press or move sets the scrub time and
 * reports it through the seek callback; the release reports the final time and ends the scrub.
 * Painting layers the track, the marked spans, the progress and the playhead, and the slim look
 * leaves out spans and playhead. The spans are reduced to runs of device pixels, kept until the
 * spans, the duration or the pixel sizes change.
 */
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
    // Each move of a drag calls this again; only a real change may restart the animation and emit
    // the signal.
    if (isScrubbing_ == scrubbing) return;
    isScrubbing_ = scrubbing;
    playheadAnimation_->stop();
    // Starts from the diameter shown now, so a change in mid-animation does not make the playhead
    // jump.
    playheadAnimation_->setStartValue(playheadDiameter_);
    playheadAnimation_->setEndValue(scrubbing ? playheadScrubbing : playheadIdle);
    playheadAnimation_->start();
    Q_EMIT scrubbingChanged();
}

void ScrubBar::setSpans(std::vector<Span> spans) {
    if (spans == spans_) return;
    spans_ = std::move(spans);
    // No real column count is negative, so -1 forces the runs to be worked out again at the next
    // paint.
    spanRunColumns_ = -1;
    update();
}

// The cinema controls set the duration at every move of the playhead.
void ScrubBar::setDuration(double seconds) {
    if (seconds == duration_) return;
    duration_ = seconds;
    spanRunColumns_ = -1;
    update();
}

void ScrubBar::setTime(double seconds) {
    time_ = seconds;
    // During a drag the time is only stored; the repaint at the release picks it up.
    if (!isScrubbing_) update();
}

double ScrubBar::timeAt(double x) const {
    // The whole width spans the duration: at 200 wide and 50 seconds, x = 60 gives 15 seconds. A
    // drag can leave the widget, so x = 230 is held to 50 and x = -10 to 0.
    double seconds = duration_ * (x / std::max(1, width()));
    if (!(seconds < duration_)) seconds = duration_;
    if (seconds < 0) seconds = 0;
    return seconds;
}

void ScrubBar::dragTo(double x) {
    setScrubbing(true);
    scrubTime_ = timeAt(x);
    update();
    // Called without a check, so the bar needs a callback that is not empty; the one for the end
    // of a scrub is optional.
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
    // Runs while the bar still counts as scrubbing, so the final time is reported before
    // scrubbingChanged is emitted.
    if (onScrubEnded_) onScrubEnded_(end);
    setScrubbing(false);
    update();
}

const std::vector<SpanColumns::Run>& ScrubBar::spanRuns(int columns, int shortestColumns) {
    // The columns change with the width and with the screen's pixel ratio; changes of spans or
    // duration arrive here as the -1 set by their setters.
    if (columns != spanRunColumns_ || shortestColumns != spanRunShortest_) {
        spanRuns_ = SpanColumns::runs(spans_, duration_, columns, shortestColumns);
        spanRunColumns_ = columns;
        spanRunShortest_ = shortestColumns;
    }
    return spanRuns_;
}

void ScrubBar::drawSpans(QPainter& painter) {
    const double ratio = devicePixelRatioF();
    const double usable = width() - 2 * trackInset;
    // Runs are counted in device pixels and divided by the ratio for drawing. A width of 204 at
    // ratio 2 gives 400 columns and a shortest run of 4; a run from column 10 to 19, both
    // included, is drawn at x = 7, 5 wide.
    const int columns = std::max(0, static_cast<int>(std::lround(usable * ratio)));
    const int shortest = std::max(1, static_cast<int>(std::lround(shortestSpan * ratio)));
    const double top = (height() - trackHeight) / 2;
    painter.setBrush(QColor::fromRgbF(1.0f, 0.8f, 0.0f, 0.6f));
    for (const SpanColumns::Run& run : spanRuns(columns, shortest)) {
        const QRectF rect(trackInset + run.first / ratio, top, (run.last + 1 - run.first) / ratio,
                          trackHeight);
        painter.drawRoundedRect(rect, 1, 1);
    }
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
    // Without a positive duration only the bare track is drawn, and the division below is never
    // reached.
    if (!(duration_ > 0)) return;
    // Drawn before the progress, which therefore lies over the spans already passed.
    if (!slim) drawSpans(painter);
    // The time may lie outside the duration; the clamp keeps the playhead on the track.
    const double fraction = std::clamp(displayedTime() / duration_, 0.0, 1.0);
    const double x = fraction * (width() - 2 * inset) + inset;
    painter.setBrush(palette().color(QPalette::Highlight));
    painter.drawRoundedRect(QRectF(inset, track.top(), std::max(0.0, x), thickness), slim ? 0 : 2,
                            slim ? 0 : 2);
    if (slim) return;
    const QRectF playhead(x - playheadDiameter_ / 2, middle - playheadDiameter_ / 2, playheadDiameter_,
                          playheadDiameter_);
    painter.setBrush(QColor::fromRgbF(0, 0, 0, 0.33));
    // One pixel larger on every side, this leaves a dark rim around the white disc.
    painter.drawEllipse(playhead.adjusted(-1, -1, 1, 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(playhead);
}

} // namespace FramewrightPlayer

#include "moc_ScrubBar.cpp"
