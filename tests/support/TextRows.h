#pragma once

#include <QImage>

#include <functional>

namespace TestSupport {

// The rows of text a picture shows: runs of pixel rows that hold a pixel passing `inked`.
inline int textRows(const QImage& picture, const std::function<bool(QRgb)>& inked) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int rows = 0;
    bool inRow = false;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        bool inkedRow = false;
        for (int x = 0; x < argb.width() && !inkedRow; ++x)
            inkedRow = inked(pixels[x]);
        if (inkedRow && !inRow) ++rows;
        inRow = inkedRow;
    }
    return rows;
}

} // namespace TestSupport
