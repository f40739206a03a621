#pragma once

namespace Shotmark {

// Where the overview's loupe stands and which part of the timeline it shows: a 30-second window (the
// whole media when shorter) around the time under the pointer, stopping at the media's ends, in a
// panel centred on the pointer but kept over the strip.
namespace OverviewLoupeGeometry {

inline constexpr double panelWidth = 420;
inline constexpr double panelHeight = 120;
// Between the panel's bottom and the strip's top.
inline constexpr double gap = 8;
inline constexpr double windowSpan = 30;

struct Window {
    double start = 0;
    double end = 0;
    double span = 0;
};

// The time under the pointer at `localX` on a strip of `stripWidth`.
double loupeTime(double duration, double localX, double stripWidth);
Window window(double duration, double loupeTime);
// The panel's left edge from the strip's left edge.
double panelLeft(double localX, double stripWidth);

} // namespace OverviewLoupeGeometry

} // namespace Shotmark
