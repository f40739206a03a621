#pragma once

#include <optional>

class QPainter;

namespace Shotmark {

// The playhead over the lane: a faint halo, the line under the ruler and its head in the ruler;
// and the dashed marker of where the last play started.
namespace PlayheadPainter {

void paint(QPainter& painter, double x, double height, double rulerHeight);
// Nothing when `markerX` is absent or lies 10 points or more outside [0, width].
void paintStartMarker(QPainter& painter, std::optional<double> markerX, double width, double height,
                      double rulerHeight);

} // namespace PlayheadPainter

} // namespace Shotmark
