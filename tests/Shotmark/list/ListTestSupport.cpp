/*
 * Draws a widget off screen at twice its size in pixels and saves the result as a PNG for people
 * to inspect.
 */
#include "ListTestSupport.h"

#include "tests/support/TempDir.h"

#include <QApplication>
#include <QImage>
#include <QLayout>
#include <QPainter>
#include <QWidget>

#include <filesystem>

namespace ListTests {

void savePicture(QWidget& widget, const QString& name) {
    // Style, pending events and layout are settled before size() is read, otherwise the picture
    // could show an outdated arrangement.
    widget.ensurePolished();
    QApplication::processEvents();
    if (widget.layout()) widget.layout()->activate();
    QImage image(widget.size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(widget.palette().color(QPalette::Window));
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const auto folder = TestSupport::testOutputDir() / "list";
    std::filesystem::create_directories(folder);
    image.save(QString::fromStdString((folder / (name.toStdString() + ".png")).string()));
}

} // namespace ListTests
