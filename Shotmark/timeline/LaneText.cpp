/*
 * Measures and draws rows of text and small glyphs so that the whole row sits at an anchor point.
 * A single text is drawn as a row of one run. Each row is walked twice: first to sum the widths
 * and find the tallest ascent and descent, then to draw the runs from left to right on one shared
 * baseline.
 */
#include "Shotmark/timeline/LaneText.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>

namespace Shotmark::LaneText {

namespace {

// Where the top left of a box of `size` goes for `anchor` at `point`.
QPointF topLeftFor(QPointF point, QSizeF size, Anchor anchor) {
    // Both axes start centred, and each switch moves only the axis its anchors name. For a box 40
    // wide at x 100 the left edge is 80 when centred, 100 for leading and 60 for trailing.
    double x = point.x() - size.width() / 2;
    double y = point.y() - size.height() / 2;
    switch (anchor) {
    case Anchor::leading:
    case Anchor::topLeading:
    case Anchor::bottomLeading:
        x = point.x();
        break;
    case Anchor::trailing:
    case Anchor::topTrailing:
    case Anchor::bottomTrailing:
        x = point.x() - size.width();
        break;
    default:
        break;
    }
    switch (anchor) {
    case Anchor::top:
    case Anchor::topLeading:
    case Anchor::topTrailing:
        y = point.y();
        break;
    case Anchor::bottom:
    case Anchor::bottomLeading:
    case Anchor::bottomTrailing:
        y = point.y() - size.height();
        break;
    default:
        break;
    }
    return {x, y};
}

double runWidth(const Run& run) {
    // A glyph is as wide as its font size, which undoes the conversion in `font`: 12 is stored as
    // 9 and comes back as 12. The font needs a point size, since `pointSizeF` gives -1 for one set
    // in pixels.
    if (run.glyph) return run.font.pointSizeF() * 96.0 / 72.0;
    return QFontMetricsF(run.font).horizontalAdvance(run.text);
}

} // namespace

QFont font(double size, QFont::Weight weight, bool monospaced, bool italic) {
    QFont chosen = monospaced ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QFont();
    chosen.setPointSizeF(size * 72.0 / 96.0);
    chosen.setWeight(weight);
    chosen.setItalic(italic);
    return chosen;
}

void draw(QPainter& painter, const QString& text, const QFont& font, const QColor& color, QPointF point,
          Anchor anchor) {
    drawRuns(painter, {Run{text, font, color, std::nullopt}}, point, anchor);
}

void drawRuns(QPainter& painter, const std::vector<Run>& runs, QPointF point, Anchor anchor) {
    double width = 0;
    double ascent = 0;
    double descent = 0;
    for (const Run& run : runs) {
        const QFontMetricsF metrics(run.font);
        width += runWidth(run);
        ascent = std::max(ascent, metrics.ascent());
        descent = std::max(descent, metrics.descent());
    }
    const QPointF topLeft = topLeftFor(point, QSizeF(width, ascent + descent), anchor);
    const double baseline = topLeft.y() + ascent;
    double x = topLeft.x();
    for (const Run& run : runs) {
        const double advance = runWidth(run);
        if (run.glyph) {
            const double size = advance;
            // The square sits nine tenths above the baseline: at size 10 it reaches 9 above and 1
            // below.
            paintBlockGlyph(painter, *run.glyph, QRectF(x, baseline - size * 0.9, size, size), run.color);
        } else {
            painter.setFont(run.font);
            painter.setPen(run.color);
            painter.drawText(QPointF(x, baseline), run.text);
        }
        x += advance;
    }
}

} // namespace Shotmark::LaneText
