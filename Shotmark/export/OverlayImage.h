#pragma once

#include <QImage>

namespace Shotmark {

// Pictures the exports draw into: premultiplied ARGB (BGRA in memory), transparent, at a resolution
// where a point is a pixel so that text laid out for them keeps its pixel size.
namespace OverlayImage {

constexpr double dotsPerInch = 72.0;

// A null image when the memory cannot be had.
QImage make(int width, int height, QImage::Format format = QImage::Format_ARGB32_Premultiplied);
// Wraps pixels owned elsewhere (premultiplied BGRA rows).
QImage wrap(unsigned char* data, int width, int height, int stride);

} // namespace OverlayImage

} // namespace Shotmark
