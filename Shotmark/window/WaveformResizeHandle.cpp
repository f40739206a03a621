/*
 * Paints the bar and turns a left-button drag on it into waveform heights. A press records only
 * where it began; the drag starts once the pointer has gone far enough, and from then on moves and
 * the release pass through dragTo, which reads and writes the height through the binding. The two
 * optionals are the drag's state: both empty means idle, a press alone means undecided, both set
 * means dragging.
 */
#include "Shotmark/window/WaveformResizeHandle.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Shotmark {

namespace {
constexpr int dotCount = 6;
constexpr double dotSide = 3;
constexpr double dotSpacing = 5;
} // namespace

WaveformResizeHandle::WaveformResizeHandle(Binding binding, QWidget* parent)
    : QWidget(parent), binding_(std::move(binding)) {
    setObjectName("waveformResizeHandle");
    setAccessibleName("waveformResizeHandle");
    setFixedHeight(handleHeight);
    setCursor(Qt::SizeVerCursor);
}

// Dragging up lowers y and so adds height: from 200, a drag from y 500 to y 450 gives 250. The
// lower bound is applied last and wins: a largest height of 100 still gives 120.
double WaveformResizeHandle::resizedHeight(double startHeight, double startY, double currentY,
                                           double maxHeight) {
    return std::max(std::min(startHeight + (startY - currentY), maxHeight), smallestHeight);
}

void WaveformResizeHandle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QColor fill = isHovered_ ? palette().color(QPalette::Highlight) : QColor(Qt::white);
    fill.setAlphaF(isHovered_ ? 0.35f : 0.07f);
    painter.fillRect(rect(), fill);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgbF(1, 1, 1, isHovered_ ? 0.7f : 0.3f));
    // Six dots of 3 and five gaps of 5 make 43, which is centred in the width.
    const double rowWidth = dotCount * dotSide + (dotCount - 1) * dotSpacing;
    double x = (width() - rowWidth) / 2;
    const double y = (height() - dotSide) / 2;
    for (int i = 0; i < dotCount; ++i, x += dotSide + dotSpacing)
        painter.drawEllipse(QRectF(x, y, dotSide, dotSide));
}

void WaveformResizeHandle::enterEvent(QEnterEvent*) {
    isHovered_ = true;
    update();
}

void WaveformResizeHandle::leaveEvent(QEvent*) {
    isHovered_ = false;
    update();
}

void WaveformResizeHandle::mousePressEvent(QMouseEvent* event) {
    // Global coordinates, because the handle itself may move as the height changes, which would
    // shift a local y.
    if (event->button() == Qt::LeftButton) pressY_ = event->globalPosition().y();
}

void WaveformResizeHandle::mouseMoveEvent(QMouseEvent* event) {
    if (!pressY_) return;
    const double y = event->globalPosition().y();
    // The threshold only decides the start: once dragging, the pointer may come back to where it
    // was pressed.
    if (!dragStartHeight_ && std::abs(y - *pressY_) < dragThreshold) return;
    dragTo(y);
}

// Each drag measures from the height it began with, however many heights it wrote on the way.
void WaveformResizeHandle::dragTo(double y) {
    if (!dragStartHeight_) dragStartHeight_ = binding_.height();
    binding_.setHeight(resizedHeight(*dragStartHeight_, *pressY_, y, binding_.maxHeight()));
}

void WaveformResizeHandle::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressY_) return;
    const double y = event->globalPosition().y();
    const bool dragged = dragStartHeight_ || std::abs(y - *pressY_) >= dragThreshold;
    // Applies the final position, also when the pointer moved without a move event having started
    // the drag.
    if (dragged) dragTo(y);
    pressY_.reset();
    dragStartHeight_.reset();
    if (dragged && binding_.onResizeEnded) binding_.onResizeEnded();
}

} // namespace Shotmark
