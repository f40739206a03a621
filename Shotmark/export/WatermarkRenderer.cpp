/*
 * Paints a text watermark onto an otherwise empty picture of the frame's size. The layout first
 * gives the font size and shadow radius; one tile is drawn with them, and its pixel size goes back
 * to the layout to get the positions. The same tile is then stamped at each position, and the
 * finished pixels are scanned for the rows that hold paint.
 */
#include "Shotmark/export/WatermarkRenderer.h"

#include "Shotmark/export/AlphaMask.h"
#include "Shotmark/export/OverlayFont.h"
#include "Shotmark/export/OverlayImage.h"
#include "Shotmark/export/OverlayTextLayout.h"
#include "Shotmark/export/WatermarkLayout.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Shotmark {

namespace {

// A colour that cannot be parsed becomes white. The alpha comes from the opacity setting alone,
// clamped so that 1.3 counts as 1.
QColor watermarkColor(const WatermarkSettings& settings) {
    const CodableColor color = colorFromHex(settings.colorHex).value_or(CodableColor{1, 1, 1, 1});
    return QColor::fromRgbF(static_cast<float>(color.red), static_cast<float>(color.green),
                            static_cast<float>(color.blue),
                            static_cast<float>(std::clamp(settings.opacity, 0.0, 1.0)));
}

// The rows of a picture that hold any paint.
std::pair<int, int> paintedRows(const QImage& image) {
    // The start values are reversed on purpose. Paint in rows 10 to 19 gives {10, 20}, the end
    // being exclusive; with no paint in a picture 100 rows high, top stays 100 and the result is
    // the empty range {100, 100}.
    int top = image.height();
    int bottom = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::any_of(row, row + image.width(), [](QRgb pixel) { return qAlpha(pixel) != 0; })) {
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return {top, std::max(top, bottom)};
}

} // namespace

// A tile holds the text twice over its blurred black shadow, as a shadowed text layer under a plain one.
QImage WatermarkRenderer::tile(const std::string& text, const WatermarkSettings& settings,
                               double fontPixelSize, double shadowRadius, double frameWidth) {
    const OverlayTextLayout layout(QString::fromStdString(text), systemFont(QFont::DemiBold, fontPixelSize),
                                   {.alignment = Qt::AlignHCenter, .wrapWidth = frameWidth});
    const double width = layout.width() + WatermarkLayout::textSlack;
    const double height = layout.height() + WatermarkLayout::textSlack;
    QImage image = OverlayImage::make(static_cast<int>(width), static_cast<int>(height));
    if (image.isNull()) return image;
    const QColor color = watermarkColor(settings);
    // This first drawing serves only as the shape for the shadow; the returned tile is built on a
    // second picture.
    layout.draw(image, QPointF(0, 0), width, color);
    QImage shadowed = OverlayImage::make(image.width(), image.height());
    if (shadowed.isNull()) return shadowed;
    AlphaMask::fromImage(image).blurred(shadowRadius).paint(shadowed, Qt::black);
    // Two passes make translucent text denser: at an opacity of 0.5, a fully covered pixel gets
    // 0.5 + 0.5 × 0.5 = 0.75 from the text.
    layout.draw(shadowed, QPointF(0, 0), width, color);
    layout.draw(shadowed, QPointF(0, 0), width, color);
    return shadowed;
}

WatermarkRenderer::Picture WatermarkRenderer::render(const std::string& text,
                                                     const WatermarkSettings& settings, int frameWidth,
                                                     int frameHeight) {
    const WatermarkLayout layout(settings, frameWidth, frameHeight);
    const QImage tileImage = tile(text, settings, layout.fontPixelSize(), layout.shadowRadius(), frameWidth);
    Picture picture{OverlayImage::make(frameWidth, frameHeight)};
    if (tileImage.isNull() || picture.image.isNull()) return {};
    {
        // The block ends the painter before the picture's rows are read below.
        QPainter painter(&picture.image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const auto& placed : layout.tiles(tileImage.width(), tileImage.height())) {
            // Save and restore keep one tile's shift and turn from adding to the next.
            painter.save();
            painter.translate(placed.centerX, placed.centerY);
            painter.rotate(placed.clockwiseDegrees);
            // The origin now lies at the tile's centre, so a 200 × 40 tile is drawn from (-100,
            // -20) and turns about its middle.
            painter.drawImage(QPointF(-tileImage.width() / 2.0, -tileImage.height() / 2.0), tileImage);
            painter.restore();
        }
    }
    // Read from the pixels, so turned tiles and tiles cut off by the picture's edge are accounted
    // for.
    std::tie(picture.top, picture.bottom) = paintedRows(picture.image);
    return picture;
}

} // namespace Shotmark
