/*
 * Paints a 16 pixel mark for a note: a turning arc for progress, otherwise a filled shape with a
 * white sign. show() stores kind and colour and runs the timer for progress alone; the timer
 * advances the angle, and paintEvent() picks the drawing from that state.
 */
#include "Shotmark/window/NoteKindIndicator.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace Shotmark {

NoteKindIndicator::NoteKindIndicator(QWidget* parent) : QWidget(parent), spinTimer_(new QTimer(this)) {
    setFixedSize(16, 16);
    spinTimer_->setInterval(50);
    connect(spinTimer_, &QTimer::timeout, this, [this] {
        // 30 degrees every 50 ms makes a full turn in 12 steps, or 600 ms.
        spinAngle_ = (spinAngle_ + 30) % 360;
        update();
    });
}

// Hides QWidget::show() for calls through this type, and sets what is drawn without making the
// widget visible.
void NoteKindIndicator::show(AppNote::Kind kind, const QColor& color) {
    kind_ = kind;
    color_ = color;
    if (kind == AppNote::Kind::progress) {
        spinTimer_->start();
    } else {
        spinTimer_->stop();
    }
    update();
}

void NoteKindIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Leaves a 13 pixel square, so the radius used by paintSymbol() is 6.5.
    const QRectF box = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    if (kind_ == AppNote::Kind::progress) {
        paintSpinner(painter, box);
    } else {
        paintSymbol(painter, box);
    }
}

void NoteKindIndicator::paintSpinner(QPainter& painter, const QRectF& box) const {
    // Scaled to 0.7 about the centre, like a small activity indicator.
    const QRectF arcBox(box.center() - QPointF(box.width() * 0.35, box.height() * 0.35), box.size() * 0.7);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1.8, Qt::SolidLine, Qt::RoundCap));
    // Qt counts in sixteenths of a degree, counter-clockwise. The minus turns the arc clockwise,
    // and 270 degrees leave a quarter open.
    painter.drawArc(arcBox, -spinAngle_ * 16, 270 * 16);
}

void NoteKindIndicator::paintSymbol(QPainter& painter, const QRectF& box) const {
    const QPen mark(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPointF c = box.center();
    const double r = box.width() / 2;
    if (kind_ == AppNote::Kind::warning) {
        QPainterPath triangle;
        triangle.moveTo(c.x(), box.top());
        triangle.lineTo(box.right(), box.bottom());
        triangle.lineTo(box.left(), box.bottom());
        triangle.closeSubpath();
        painter.fillPath(triangle, color_);
        painter.setPen(mark);
        painter.drawLine(QPointF(c.x(), c.y() - r * 0.2), QPointF(c.x(), c.y() + r * 0.35));
        painter.drawPoint(QPointF(c.x(), c.y() + r * 0.7));
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(color_);
    painter.drawEllipse(box);
    painter.setPen(mark);
    if (kind_ == AppNote::Kind::error) {
        const double d = r * 0.4;
        painter.drawLine(c + QPointF(-d, -d), c + QPointF(d, d));
        // Kinds other than progress, warning and error get the tick, info included.
        painter.drawLine(c + QPointF(-d, d), c + QPointF(d, -d));
    } else {
        // y grows downwards, so the tick drops to its low point left of the centre and then rises
        // to the right.
        painter.drawPolyline(QPolygonF(
            {c + QPointF(-r * 0.45, 0), c + QPointF(-r * 0.1, r * 0.35), c + QPointF(r * 0.45, -r * 0.35)}));
    }
}

} // namespace Shotmark

#include "moc_NoteKindIndicator.cpp"
