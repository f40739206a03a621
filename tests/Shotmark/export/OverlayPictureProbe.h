#pragma once

#include <QImage>
#include <QRect>

#include <functional>

namespace ExportTest {

// The smallest rectangle holding every pixel that passes `test`; empty when none does.
QRect boundsWhere(const QImage& image, const std::function<bool(QRgb)>& test);
// Pixels with any paint.
QRect paintedBounds(const QImage& image);
// Saves a picture for people to look at under the test output folder.
void keepForReview(const QImage& image, const char* name);

} // namespace ExportTest
