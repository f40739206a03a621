#pragma once

#include "Shotmark/timeline/ColorPalette.h"

#include <QColor>
#include <QPen>

class QPainter;

namespace Shotmark {

// Colours and pens of the timeline painters. Pens have flat caps, miter joins and a miter limit of
// 10 (Qt's defaults differ); dash lengths are given in points and converted to pen widths here.
namespace LaneInk {

QColor color(PaletteColor color, double opacity = 1.0);
QPen pen(const QColor& color, double width);
QPen dashedPen(const QColor& color, double width, double on, double off);
// Device pixels per point of what `painter` draws on.
double deviceScale(const QPainter& painter);

} // namespace LaneInk

} // namespace Shotmark
