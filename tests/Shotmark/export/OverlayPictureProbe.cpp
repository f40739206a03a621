#include "OverlayPictureProbe.h"

#include "tests/support/TempDir.h"

#include <QPainter>

#include <filesystem>

namespace ExportTest {

QRect boundsWhere(const QImage& image, const std::function<bool(QRgb)>& test) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QRect bounds;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (test(row[x])) bounds |= QRect(x, y, 1, 1);
    }
    return bounds;
}

QRect paintedBounds(const QImage& image) {
    return boundsWhere(image, [](QRgb pixel) { return qAlpha(pixel) > 0; });
}

// Laid over a mid-tone backdrop: white text on a transparent picture shows nothing in most viewers.
void keepForReview(const QImage& image, const char* name) {
    const auto folder = TestSupport::testOutputDir() / "export";
    std::filesystem::create_directories(folder);
    QImage backdrop(image.size(), QImage::Format_RGB32);
    backdrop.fill(QColor(90, 110, 140));
    QPainter(&backdrop).drawImage(0, 0, image);
    backdrop.save(QString::fromStdString((folder / name).string()));
}

} // namespace ExportTest
