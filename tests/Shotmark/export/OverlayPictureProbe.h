#pragma once

#include <QImage>
#include <QRect>

#include <algorithm>

namespace ExportTest {

// The smallest rectangle holding every pixel that passes `test`; empty when none does. Inlined: it is
// asked of every pixel of every picture a movie check decodes.
template <class PixelTest> QRect boundsWhere(const QImage& image, const PixelTest& test) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int left = argb.width(), top = argb.height(), right = -1, bottom = -1;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (test(row[x])) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}
// Pixels with any paint.
QRect paintedBounds(const QImage& image);
// Saves a picture for people to look at under the test output folder.
void keepForReview(const QImage& image, const char* name);

} // namespace ExportTest
