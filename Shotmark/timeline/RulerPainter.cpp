#include "Shotmark/timeline/RulerPainter.h"

#include "Shotmark/timeline/LaneFrame.h"
#include "Shotmark/timeline/LaneInk.h"
#include "Shotmark/timeline/LaneMetrics.h"
#include "Shotmark/timeline/LaneText.h"
#include "Shotmark/timeline/RulerScale.h"

#include <QPainter>

#include <cmath>
#include <vector>

namespace Shotmark::RulerPainter {

namespace {

constexpr double ruler = LaneMetrics::rulerHeight;

// The vertical lines of one look, each one device pixel wide with an opacity that carries the
// line's width: the look of thin antialiased lines, drawn by the rasteriser's direct line path
// instead of a filled outline per line.
struct Strokes {
    double opacity;
    double width;
    double scale;
    std::vector<QLineF> lines{};

    void add(double x, double top, double bottom) {
        const double centre = (std::floor(x * scale) + 0.5) / scale;
        lines.emplace_back(centre, top, centre, bottom);
    }
    void paint(QPainter& painter) const {
        if (lines.empty()) return;
        QPen pen(LaneInk::color(ColorPalette::white, std::min(1.0, opacity * width * scale)), 0);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.drawLines(lines.data(), static_cast<int>(lines.size()));
    }
};

struct Marks {
    explicit Marks(double scale)
        : minorTicks{0.25, 0.7, scale}, halfSecondTicks{0.4, 0.7, scale}, minorGrid{0.06, 0.4, scale},
          majorTicks{0.5525, 1.0, scale}, majorGrid{0.14, 0.6, scale} {}

    Strokes minorTicks;
    Strokes halfSecondTicks;
    Strokes minorGrid;
    Strokes majorTicks;
    Strokes majorGrid;
};

bool isOnPicture(double x, const LaneFrame& frame) {
    return x >= -1 && x <= frame.width + 1;
}

void addMinor(Marks& marks, double x, double reach, bool halfSecond, const LaneFrame& frame) {
    (halfSecond ? marks.halfSecondTicks : marks.minorTicks).add(x, ruler - reach * ruler, ruler);
    marks.minorGrid.add(x, ruler, frame.height);
}

void addFrameTicks(Marks& marks, const RulerScale& scale, double start, double end, const LaneFrame& frame) {
    const auto first = static_cast<std::int64_t>(std::floor(start * scale.fps));
    const auto last = static_cast<std::int64_t>(std::ceil(end * scale.fps)) + 1;
    for (std::int64_t f = first; f <= last; ++f) {
        const double x = frame.x(static_cast<double>(f) / scale.fps);
        if (!isOnPicture(x, frame)) continue;
        const bool half = scale.isHalfSecondFrame(f);
        addMinor(marks, x, half ? 0.5 : 0.22, half, frame);
    }
}

// Calls `visit` with each multiple of `step` from the one at or before `start` to `end` + `step`.
template <class Visit> void forEachStep(double step, double start, double end, Visit visit) {
    for (auto k = static_cast<std::int64_t>(std::floor(start / step));; ++k) {
        const double t = static_cast<double>(k) * step;
        if (t > end + step) break;
        visit(t);
    }
}

void paintLabels(QPainter& painter, const std::vector<double>& times, const LaneFrame& frame) {
    static const QFont labelFont = LaneText::font(9, QFont::DemiBold, true);
    const QColor color = LaneInk::color(ColorPalette::white, 0.8);
    for (double t : times)
        LaneText::draw(painter, QString::fromStdString(RulerScale::label(t)), labelFont, color,
                       QPointF(frame.x(t) + 4, ruler / 2), LaneText::Anchor::leading);
}

} // namespace

void paint(QPainter& painter, const LaneFrame& frame) {
    if (!(frame.duration > 0) || !(frame.pixelsPerSecond > 0)) return;
    painter.fillRect(QRectF(0, 0, frame.width, ruler), LaneInk::color(ColorPalette::rulerBackground));
    painter.setPen(LaneInk::pen(LaneInk::color(ColorPalette::white, 0.18), 1.0));
    painter.drawLine(QLineF(0, ruler, frame.width, ruler));
    if (!frame.isTile())
        painter.fillRect(QRectF(0, 0, frame.width, 1.5), LaneInk::color(ColorPalette::white, 0.05));

    const double start = frame.scrollOffset / frame.pixelsPerSecond;
    const double end = start + frame.width / frame.pixelsPerSecond;
    const auto scale =
        RulerScale::choose(frame.viewWidth / frame.pixelsPerSecond, frame.fps, frame.pixelsPerSecond);
    Marks marks(painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0);
    if (scale.frameMode) {
        addFrameTicks(marks, scale, start, end, frame);
    } else {
        forEachStep(scale.minorStep, start, end, [&](double t) {
            if (isOnPicture(frame.x(t), frame)) addMinor(marks, frame.x(t), 0.38, false, frame);
        });
    }
    std::vector<double> labelled;
    const bool labels = scale.majorStep * frame.pixelsPerSecond >= RulerScale::minimumLabelSpacing;
    forEachStep(scale.majorStep, start, end, [&](double t) {
        const double x = frame.x(t);
        if (!isOnPicture(x, frame)) return;
        marks.majorTicks.add(x, 0, ruler);
        marks.majorGrid.add(x, ruler, frame.height);
        if (labels) labelled.push_back(t);
    });
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const Strokes* strokes :
         {&marks.minorTicks, &marks.halfSecondTicks, &marks.minorGrid, &marks.majorTicks, &marks.majorGrid})
        strokes->paint(painter);
    painter.restore();
    paintLabels(painter, labelled, frame);
}

} // namespace Shotmark::RulerPainter
