#pragma once

#include <QString>

#include <functional>

class QPainter;
class QRect;
class QRectF;

namespace Shotmark {

// A rounded frame (shadow, fill, outline) painted once into a small picture and then stretched over
// any size: the corners are copied, the edges and the middle scaled. Antialiased round corners cost
// far more than copying pixels, and cards of a list draw the same frame over and over.
namespace NinePatch {

// Paints the frame over `area`, the whole rectangle that the picture (or the target) covers.
using FramePainter = std::function<void(QPainter& painter, const QRectF& area)>;

// Draws the frame `paint` makes over `target`. `key` names everything that changes the picture
// (colours, widths, radius); `corner` is how far from each edge the frame still curves or shades.
void draw(QPainter& painter, const QRect& target, int corner, const QString& key, const FramePainter& paint);

} // namespace NinePatch

} // namespace Shotmark
