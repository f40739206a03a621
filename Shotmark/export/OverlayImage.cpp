/*
 * Creates cleared images or wraps existing pixels, giving both the same resolution so that text
 * measured on one fits the other.
 */
#include "Shotmark/export/OverlayImage.h"

namespace Shotmark::OverlayImage {

namespace {

void setResolution(QImage& image) {
    // 72 / 0.0254 is 2834.6, rounded to 2835.
    const int dotsPerMeter = qRound(dotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
}

} // namespace

QImage make(int width, int height, QImage::Format format) {
    if (width <= 0 || height <= 0) return {};
    QImage image(width, height, format);
    if (image.isNull()) return image;
    image.fill(Qt::transparent);
    setResolution(image);
    return image;
}

// Nothing is copied or cleared: the pixels must outlive the image.
QImage wrap(unsigned char* data, int width, int height, int stride) {
    QImage image(data, width, height, stride, QImage::Format_ARGB32_Premultiplied);
    setResolution(image);
    return image;
}

} // namespace Shotmark::OverlayImage
