/*
 * Turns symbol names into tinted pictures rendered from SVGs in the Qt resources. Both icon and
 * paint go through pixmap, which rounds the size to whole pixels, looks in a cache kept until the
 * program ends, and renders only on a miss. The queries about names read the resources on each
 * call and leave the cache alone.
 */
#include "Shotmark/look/SymbolRegistry.h"

#include <QDir>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace Shotmark {

namespace {

QString resourcePath(const QString& name) {
    return QStringLiteral(":/symbols/%1.svg").arg(name);
}

// Points of text to pixels: one point is one device-independent pixel.
int pixelSize(double pointSize, qreal devicePixelRatio) {
    // Rounded to the nearest pixel, so 9 points at a ratio of 1.5 give 14. At least one pixel is
    // kept, since an image of size 0 would be null and could not be painted on.
    return std::max(1, static_cast<int>(std::lround(pointSize * devicePixelRatio)));
}

QImage drawMissing(int size, const QColor& color) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QPen(color, 1));
    // The half-pixel inset centres the one-pixel pen on the outermost pixels, so no side of the
    // box is clipped.
    painter.drawRect(QRectF(0.5, 0.5, size - 1, size - 1));
    painter.drawLine(QPointF(0, 0), QPointF(size, size));
    return image;
}

QImage drawTinted(const QString& name, int size, const QColor& color) {
    QSvgRenderer renderer(resourcePath(name));
    if (!renderer.isValid()) return drawMissing(size, color);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
    // SourceIn keeps the coverage of what the SVG painted and takes the colour from the fill, so
    // the SVG's own colour does not matter.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    return image;
}

} // namespace

bool SymbolRegistry::contains(const QString& name) {
    return QFile::exists(resourcePath(name));
}

QStringList SymbolRegistry::names() {
    QStringList result;
    for (const auto& file :
         QDir(QStringLiteral(":/symbols")).entryList({QStringLiteral("*.svg")}, QDir::Files))
        result << file.chopped(4);
    result.sort();
    return result;
}

QStringList SymbolRegistry::missing(const QStringList& wanted) {
    QStringList absent;
    for (const auto& name : wanted)
        if (!contains(name)) absent << name;
    return absent;
}

QPixmap SymbolRegistry::pixmap(const QString& name, double pointSize, const QColor& color,
                               qreal devicePixelRatio) {
    static QHash<QString, QPixmap> cache;
    const int size = pixelSize(pointSize, devicePixelRatio);
    const auto key = QStringLiteral("%1|%2|%3").arg(name).arg(size).arg(color.rgba());
    if (const auto found = cache.constFind(key); found != cache.constEnd()) return *found;
    auto made = QPixmap::fromImage(drawTinted(name, size, color));
    made.setDevicePixelRatio(devicePixelRatio);
    cache.insert(key, made);
    return made;
}

QIcon SymbolRegistry::icon(const QString& name, double pointSize, const QColor& color) {
    QIcon icon;
    // One picture for each common screen ratio, so that Qt can pick the sharper: 9 points give 9
    // and 18 pixels.
    icon.addPixmap(pixmap(name, pointSize, color, 1.0));
    icon.addPixmap(pixmap(name, pointSize, color, 2.0));
    return icon;
}

void SymbolRegistry::paint(QPainter& painter, const QRectF& box, const QString& name, const QColor& color) {
    // The largest centred square that fits: a box 20 wide and 10 high gets a side of 10, starting
    // 5 from its left.
    const double side = std::min(box.width(), box.height());
    const auto ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const auto image = pixmap(name, side, color, ratio);
    const QRectF target(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    painter.drawPixmap(target, image, QRectF(QPointF(0, 0), image.size()));
}

} // namespace Shotmark
