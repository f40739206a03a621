#include "Shotmark/timeline/OverviewLoupeGeometry.h"

#include <algorithm>

namespace Shotmark::OverviewLoupeGeometry {

double loupeTime(double duration, double localX, double stripWidth) {
    if (!(stripWidth > 0)) return 0;
    return std::max(std::min(duration * localX / stripWidth, duration), 0.0);
}

Window window(double duration, double loupeTime) {
    Window result;
    result.span = std::min(duration, windowSpan);
    result.start = std::max(std::min(loupeTime - result.span / 2, duration - result.span), 0.0);
    result.end = result.start + result.span;
    return result;
}

double panelLeft(double localX, double stripWidth) {
    const double half = panelWidth / 2;
    // On a strip narrower than the panel the panel starts at the strip's left edge.
    const double centre = std::max(std::min(localX, stripWidth - half), half);
    return centre - half;
}

} // namespace Shotmark::OverviewLoupeGeometry
