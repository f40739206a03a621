#pragma once

class QPainter;

namespace Shotmark {

struct LaneFrame;

// The time ruler along the top of the lane, whose ticks run on as faint grid lines down the body.
namespace RulerPainter {

void paint(QPainter& painter, const LaneFrame& frame);

} // namespace RulerPainter

} // namespace Shotmark
