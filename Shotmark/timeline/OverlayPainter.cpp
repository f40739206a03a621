/*
 * Draws the lane's temporary marks on top of the finished picture, turning times into view x
 * through the frame. paintAll picks the marks from the frame's optional fields and paints the
 * marquee last, so it lies over the guide and the preview. The functions set the painter's pen or
 * brush without saving it, so code that paints afterwards must set its own.
 */
#include "Shotmark/timeline/OverlayPainter.h"

#include "Shotmark/look/ColorOpacity.h"
#include "Shotmark/timeline/LaneFrame.h"
#include "Shotmark/timeline/LaneInk.h"
#include "Shotmark/timeline/LaneMetrics.h"
#include "Shotmark/timeline/LaneText.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace Shotmark::OverlayPainter {

namespace {

// The unit is chosen before rounding: 1.5 gives "1.50 s", 0.25 gives "250 ms", and 0.9996 still
// gives "1000 ms".
QString durationLabel(double seconds) {
    if (seconds >= 1.0) return QString::number(seconds, 'f', 2) + QStringLiteral(" s");
    return QString::number(seconds * 1000, 'f', 0) + QStringLiteral(" ms");
}

} // namespace

void paintSnapGuide(QPainter& painter, const LaneFrame& frame, double snappedTime) {
    const double x = frame.x(snappedTime);
    // A snapped time outside the view draws nothing, while one exactly on either edge still does.
    if (x < 0 || x > frame.width) return;
    const QColor yellow = LaneInk::color(ColorPalette::systemYellow);
    painter.setPen(LaneInk::pen(yellow, 1.5));
    painter.drawLine(QLineF(x, 0, x, frame.height));
    QPainterPath diamond;
    diamond.moveTo(x, 5);
    diamond.lineTo(x + 4, 9);
    diamond.lineTo(x, 13);
    diamond.lineTo(x - 4, 9);
    diamond.closeSubpath();
    painter.fillPath(diamond, yellow);
}

void paintEntryDrawPreview(QPainter& painter, const LaneFrame& frame, double start, double end) {
    const double lo = std::min(start, end);
    const double hi = std::max(start, end);
    // Written as a negation so that NaN is turned away along with an empty span.
    if (!(lo < hi)) return;
    const double x1 = frame.x(lo);
    const double x2 = frame.x(hi);
    const double y = LaneMetrics::rulerHeight + LaneMetrics::blockPad;
    const double h = frame.height - LaneMetrics::rulerHeight - 2 * LaneMetrics::blockPad;
    const QRectF shape(x1, y, x2 - x1, h);
    painter.setBrush(withOpacity(frame.accent, 0.18));
    painter.setPen(LaneInk::dashedPen(withOpacity(frame.accent, 0.85), 1.5, 5, 3));
    painter.drawRoundedRect(shape, LaneMetrics::corner, LaneMetrics::corner);
    // Centred on a wide preview; on a narrow one 24 points right of its start.
    const double left = std::max(x1 + 4, std::min(x2 - 4, (x1 + x2) / 2 - 20));
    static const QFont labelFont = LaneText::font(9, QFont::DemiBold, true);
    LaneText::draw(painter, durationLabel(hi - lo), labelFont, frame.accent, QPointF(left + 20, y + h / 2),
                   LaneText::Anchor::center);
}

void paintMarquee(QPainter& painter, const QRectF& rectangle, const QColor& accent) {
    // Both sides must be tiny to skip it: a 1 by 50 marquee is drawn, a 1 by 1 one, as after a
    // bare press, is not.
    if (rectangle.width() <= 1 && rectangle.height() <= 1) return;
    painter.setBrush(withOpacity(accent, 0.12));
    painter.setPen(LaneInk::pen(withOpacity(accent, 0.65), 1.0));
    painter.drawRect(rectangle);
}

void paintAll(QPainter& painter, const LaneFrame& frame) {
    if (frame.snappedTime) paintSnapGuide(painter, frame, *frame.snappedTime);
    if (frame.entryDrawPreview)
        paintEntryDrawPreview(painter, frame, frame.entryDrawPreview->first, frame.entryDrawPreview->second);
    if (frame.marquee) paintMarquee(painter, *frame.marquee, frame.accent);
}

} // namespace Shotmark::OverlayPainter
