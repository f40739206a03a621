#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace Shotmark {

// The small marks on subtitle blocks: flags of the subtitle and its issue level.
enum class BlockGlyph { lock, dialog, italic, alignLeft, alignRight, errorMark, warningMark };

// Draws `glyph` filling the square `box` in `color`.
void paintBlockGlyph(QPainter& painter, BlockGlyph glyph, const QRectF& box, const QColor& color);

} // namespace Shotmark
