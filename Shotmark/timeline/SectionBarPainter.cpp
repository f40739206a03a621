/*
 * Paints the section bar in separate passes that share no state: ruler, section blocks, creation
 * preview and playhead. Each pass gets its geometry as arguments and turns seconds into x with the
 * scale `s`, so the same `s` has to reach them all for ticks, blocks and playhead to line up.
 * Later passes cover earlier ones, which makes the caller's order the stacking order. Pens and
 * brushes set here stay on the painter; only the clip for block labels is put back.
 */
#include "Shotmark/timeline/SectionBarPainter.h"

#include "Shotmark/look/ColorOpacity.h"
#include "Shotmark/services/LocalizedText.h"
#include "Shotmark/timeline/LaneInk.h"
#include "Shotmark/timeline/LaneText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace Shotmark::SectionBarPainter {

namespace {

constexpr double tickWidth = 0.5;
constexpr double blockCorner = 3;
constexpr double minimumBlockWidth = 4;
constexpr double labelInset = 6;

void line(QPainter& painter, QPointF from, QPointF to, double opacity, double width) {
    painter.setPen(LaneInk::pen(LaneInk::color(ColorPalette::white, opacity), width));
    painter.drawLine(from, to);
}

} // namespace

// In each pair the major step is a multiple of the minor one, so every labelled tick falls on a
// minor tick. Media of 600 s get ticks each 30 s and labels each 120 s; at 599 s the steps are
// still 10 and 60.
RulerSteps rulerSteps(double duration) {
    if (duration >= 5400) return {120, 600};
    if (duration >= 1800) return {60, 300};
    if (duration >= 600) return {30, 120};
    if (duration >= 120) return {10, 60};
    return {5, 30};
}

QString rulerLabel(double seconds) {
    // The fraction is cut off, not rounded, so a label never runs ahead of its time: 3599.9 gives
    // "59:59" and 3725 gives "1:02:05".
    const auto n = static_cast<long long>(seconds);
    if (n < 3600) return QString::asprintf("%lld:%02lld", n / 60, n % 60);
    return QString::asprintf("%lld:%02lld:%02lld", n / 3600, (n % 3600) / 60, n % 60);
}

QString blockLabel(const WorkSection& section, double width) {
    // The limits are exclusive: a block of exactly 24 points stays blank, one of 70 shows its
    // status and one of 140 its title alone. A section without a title falls back to its status at
    // every width above 24.
    if (!(width > 24)) return {};
    const QString status = localized(titleKey(section.status));
    const QString title = width > 70 ? QString::fromStdString(section.title) : QString();
    if (title.isEmpty()) return status;
    return width > 140 ? title + QStringLiteral("  ") + status : title;
}

QColor statusColor(WorkSection::Status status) {
    switch (status) {
    case WorkSection::Status::inProgress:
        return QColor::fromRgbF(0.30f, 0.60f, 0.92f);
    case WorkSection::Status::reviewed:
        return QColor::fromRgbF(0.92f, 0.65f, 0.15f);
    case WorkSection::Status::done:
        return QColor::fromRgbF(0.30f, 0.75f, 0.40f);
    case WorkSection::Status::todo:
        break;
    }
    return QColor::fromRgbF(0.45f, 0.45f, 0.50f);
}

void drawTimeRuler(QPainter& painter, double w, double h, double s, double duration) {
    // Written as a negation so that a NaN duration is turned away as well as zero and negative
    // ones.
    if (!(duration > 0)) return;
    painter.fillRect(QRectF(0, 0, w, h), LaneInk::color(ColorPalette::darkSlate, 0.7));
    line(painter, {0, h - 0.5}, {w, h - 0.5}, 0.12, tickWidth);
    const auto [minor, major] = rulerSteps(duration);
    // Multiples of the step, not a running sum, so that long media gather no rounding drift.
    for (long long i = 1; i * minor <= duration; ++i)
        line(painter, {s * i * minor, 0.65 * h}, {s * i * minor, h}, 0.12, tickWidth);
    const QFont font = LaneText::font(8, QFont::Normal, true);
    const QFontMetricsF metrics(font);
    const QColor labelColor = LaneInk::color(ColorPalette::white, 0.4);
    // Starts at 0, unlike the minor ticks, because the bar's start gets a label although it gets
    // no line.
    for (long long i = 0; i * major <= duration; ++i) {
        const double t = i * major;
        const double x = s * t;
        if (t > 0) line(painter, {x, 0.3 * h}, {x, h}, 0.22, tickWidth);
        const QString text = rulerLabel(t);
        // A label that would run past the right edge is left out whole. With a duration of 600 s
        // the mark at 600 lies at the edge and keeps only its line, so 8:00 is the last possible
        // label.
        if (x + 3 + metrics.horizontalAdvance(text) < w)
            LaneText::draw(painter, text, font, labelColor, {x + 3, 0.35 * h}, LaneText::Anchor::leading);
    }
}

void drawSectionBlocks(QPainter& painter, double h, double s, const std::vector<WorkSection>& sections) {
    const QFont font = LaneText::font(9, QFont::Medium);
    const QColor textColor = LaneInk::color(ColorPalette::white, 0.85);
    for (const auto& section : sections) {
        const double x = s * section.timeStart;
        // Keeps very short sections visible: 2 s at 0.5 points per second would be 1 point wide
        // and is drawn 4 wide. The painted block can therefore reach beyond the section's real
        // end.
        const double bw = std::max(s * (section.timeEnd - section.timeStart), minimumBlockWidth);
        const QColor color = statusColor(section.status);
        QPainterPath block;
        // The inset of 1 point above and below leaves room for the outline, which is centred on
        // the path and extends half a point outside it.
        block.addRoundedRect(QRectF(x, 1, bw, h - 2), blockCorner, blockCorner);
        painter.fillPath(block, withOpacity(color, 0.3));
        painter.strokePath(block, LaneInk::pen(withOpacity(color, 0.65), 1));
        const QString label = blockLabel(section, bw);
        if (label.isEmpty() || !(bw - 2 * labelInset > 10)) continue;
        // A long label is cut at the block's inner edge.
        painter.save();
        // The clip must end with this label; without the restore, the next block would be painted
        // inside this rectangle.
        painter.setClipRect(QRectF(x + labelInset, 0, bw - 2 * labelInset, h));
        LaneText::draw(painter, label, font, textColor, {x + labelInset, h / 2}, LaneText::Anchor::leading);
        painter.restore();
    }
}

void drawCreationPreview(QPainter& painter, double h,
                         const std::optional<SectionBarEditor::CreationDrag>& drag) {
    // Movement of up to 2 points shows nothing, so a slightly unsteady click does not flash a
    // span.
    if (!drag || !(std::abs(drag->currentX - drag->startX) > 2)) return;
    // The drag may run either way: from 80 back to 30 gives a span that starts at 30 and is 50
    // wide.
    const QRectF span(std::min(drag->startX, drag->currentX), 1, std::abs(drag->currentX - drag->startX),
                      h - 2);
    painter.fillRect(span, LaneInk::color(ColorPalette::white, 0.12));
    painter.setPen(LaneInk::dashedPen(LaneInk::color(ColorPalette::white, 0.5), 1, 4, 3));
    // `drawRect` also fills with the current brush, which would cover the translucent fill just
    // painted.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(span);
}

void drawPlayhead(QPainter& painter, double w, double h, double s, double duration, double t) {
    if (!(duration > 0) || !(s > 0) || t < 0) return;
    const double x = s * t;
    // Both ends are included, so the playhead still shows when `t` equals the duration.
    if (x < 0 || x > w) return;
    painter.setPen(LaneInk::pen(LaneInk::color(ColorPalette::steelBlue, 0.55), 1));
    painter.drawLine(QPointF(x, 0), QPointF(x, h));
    QPainterPath triangle;
    triangle.moveTo(x - 2, 0);
    triangle.lineTo(x + 2, 0);
    triangle.lineTo(x, 4);
    triangle.closeSubpath();
    painter.fillPath(triangle, LaneInk::color(ColorPalette::steelBlue, 0.5));
}

} // namespace Shotmark::SectionBarPainter
