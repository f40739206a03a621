#include "OverlayPictureProbe.h"

#include "tests/support/TempDir.h"

#include <QPainter>

#include <filesystem>

namespace ExportTest {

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
