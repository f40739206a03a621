/*
 * Strokes the shot cuts in view and shades the stretches beside them, taking cuts, scale and
 * scroll from one LaneFrame. Each painter finds its first relevant cut by binary search, walks
 * forward until the view is passed, gathers its shapes in a LineStrip and paints them together at
 * the end. The cut list must be ascending, or the search and the early stop would skip cuts.
 */
#include "Shotmark/timeline/CutMarkerPainter.h"

#include "Shotmark/timeline/CutSafety.h"
#include "Shotmark/timeline/LaneFrame.h"
#include "Shotmark/timeline/LaneInk.h"
#include "Shotmark/timeline/LaneMetrics.h"
#include "Shotmark/timeline/LineStrip.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace Shotmark::CutMarkerPainter {

namespace {

// Cuts stroked this far outside the picture still show their line reaching in.
constexpr double markerMargin = 0.1;
constexpr double bandMargin = 1.0;

std::vector<double>::const_iterator firstCutFrom(const std::vector<double>& cuts, double seconds) {
    return std::lower_bound(cuts.begin(), cuts.end(), seconds);
}

// The first test drops reversed and NaN spans; the second drops spans that lie outside the
// picture, such as -30 to -5, which clips to 0 to -5.
void addBand(LineStrip& bands, double x1, double x2, const LaneFrame& frame) {
    if (!(x1 < x2)) return;
    x1 = std::max(x1, 0.0);
    x2 = std::min(x2, frame.width);
    if (!(x1 < x2)) return;
    bands.addBand(x1, x2, LaneMetrics::rulerHeight, frame.height, ColorPalette::systemOrange, 0.18);
}

} // namespace

void paintMarkers(QPainter& painter, const LaneFrame& frame) {
    const auto& cuts = frame.snapshot().cutPoints();
    if (cuts.empty() || !(frame.duration > 0) || !(frame.pixelsPerSecond > 0)) return;
    const auto [from, to] = frame.visibleSeconds(markerMargin);
    LineStrip lines(frame.width, LaneInk::deviceScale(painter));
    for (auto cut = firstCutFrom(cuts, from); cut != cuts.end() && *cut <= to; ++cut)
        lines.addDashed(frame.x(*cut), LaneMetrics::rulerHeight, frame.height, ColorPalette::purple, 0.65,
                        1.2, 6, 4);
    lines.paint(painter);
}

void paintSafetyBands(QPainter& painter, const LaneFrame& frame) {
    const CutSafety safety(frame.norms(), frame.snapshot().sortedCutPoints());
    if (!safety.isActive() || !(frame.pixelsPerSecond > 0)) return;
    const auto& cuts = frame.snapshot().cutPoints();
    const double from = frame.scrollOffset / frame.pixelsPerSecond - bandMargin;
    const double to = from + frame.width / frame.pixelsPerSecond + bandMargin;
    LineStrip bands(frame.width, LaneInk::deviceScale(painter));
    // Starts one safety distance early, since a cut left of the view can still have a band
    // reaching in. With a tolerance of 0.08 s and a safety of 0.48 s, a cut at 10 s gives bands
    // from 10.08 to 10.48 and from 9.52 to 9.92.
    for (auto cut = firstCutFrom(cuts, from - safety.safety()); cut != cuts.end(); ++cut) {
        if (*cut - safety.safety() > to) break;
        addBand(bands, frame.x(*cut + safety.tolerance()), frame.x(*cut + safety.safety()), frame);
        addBand(bands, frame.x(*cut - safety.safety()), frame.x(*cut - safety.tolerance()), frame);
    }
    bands.paint(painter);
}

} // namespace Shotmark::CutMarkerPainter
