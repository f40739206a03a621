/*
 * Turns one subtitle into a small picture that can be laid over a frame, or over a band of its
 * rows. The text is wrapped and measured first; the geometry then turns the measured size into a
 * box on the frame and a text area inside it. From there coordinates are local to the sprite,
 * whose top-left corner sits on a whole frame pixel. Painting goes from back to front: background,
 * outline, text. drawSprite later uses the stored corner to put the result back at its place on
 * the frame.
 */
#include "Shotmark/export/SubtitleSpriteRenderer.h"

#include "Shotmark/export/AlphaMask.h"
#include "Shotmark/export/OverlayFont.h"
#include "Shotmark/export/OverlayImage.h"
#include "Shotmark/export/OverlayText.h"
#include "Shotmark/export/OverlayTextLayout.h"
#include "Shotmark/look/QColorOfCodable.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace Shotmark {

namespace {

Qt::Alignment alignmentOf(SubtitleHAlignment alignment) {
    switch (alignment) {
    case SubtitleHAlignment::left:
        return Qt::AlignLeft;
    case SubtitleHAlignment::right:
        return Qt::AlignRight;
    case SubtitleHAlignment::center:
        break;
    }
    return Qt::AlignHCenter;
}

// The outline: a soft halo of the glyphs all round, and four harder ones moved by the outline width
// left, right, up and down.
AlphaMask outlineOf(const QImage& glyphs, double outlineWidth) {
    // All the copies derive from one mask. With an outline width of 4 the halo is blurred by 2.4,
    // the harder copies by 1.2, and those are moved by 4 pixels.
    const AlphaMask shape = AlphaMask::fromImage(glyphs);
    const double radius = 0.6 * outlineWidth;
    AlphaMask outline = shape.blurred(radius);
    const AlphaMask hard = shape.blurred(radius * 0.5);
    const int step = static_cast<int>(std::lround(outlineWidth));
    for (const auto& [dx, dy] :
         {std::pair{-step, 0}, std::pair{step, 0}, std::pair{0, step}, std::pair{0, -step}})
        outline.cover(hard.shifted(dx, dy));
    return outline;
}

} // namespace

// geometry_ is built from the member style_, not from the parameter, which has been moved from by
// then. Members are initialised in the order the class declares them, so style_ must stay declared
// before geometry_.
SubtitleSpriteRenderer::SubtitleSpriteRenderer(SubtitleStyleProfile style, SubtitleMarginRule margins,
                                               int frameWidth, int frameHeight)
    : style_(std::move(style)), margins_(margins), geometry_(style_, frameWidth, frameHeight) {}

std::optional<SubtitleSprite> SubtitleSpriteRenderer::render(const SubtitleEntry& entry) const {
    const std::string text = overlayText(entry);
    if (text.empty()) return std::nullopt;

    const QFont font = overlayFont(style_, entry.isItalic, geometry_.fontPixelSize());
    const OverlayTextLayout layout(QString::fromStdString(text), font,
                                   {.alignment = alignmentOf(entry.hAlignment),
                                    .rightToLeft = entry.textDirection == TextDirection::rtl,
                                    .wrapWidth = geometry_.wrapWidth(),
                                    .extraLineSpacing = geometry_.lineSpacing()});
    const PixelRect box = geometry_.box(entry, layout.width(), layout.height(), margins_);
    const PixelRect textFrame = geometry_.textFrame(layout.width(), layout.height());

    // The outline spills over the box by its width and its blur.
    const int spill =
        style_.outlineEnabled ? static_cast<int>(std::ceil(geometry_.outlineWidth() * 2.5)) + 1 : 0;
    // Rounding down keeps the corner on a whole pixel, and boxOrigin carries the fraction left
    // over. With box.x 10.3 and a spill of 6 the corner is at 4 and the box starts at 6.3 inside
    // the sprite; a box 100 wide then needs ceil(106.3) + 6 = 113 columns.
    const QPoint topLeft(static_cast<int>(std::floor(box.x)) - spill,
                         static_cast<int>(std::floor(box.y)) - spill);
    const QPointF boxOrigin(box.x - topLeft.x(), box.y - topLeft.y());
    SubtitleSprite sprite{OverlayImage::make(static_cast<int>(std::ceil(boxOrigin.x() + box.width)) + spill,
                                             static_cast<int>(std::ceil(boxOrigin.y() + box.height)) + spill),
                          topLeft, box};
    if (sprite.image.isNull()) return sprite;

    if (style_.backgroundEnabled) {
        QPainter painter(&sprite.image);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(boxOrigin, QSizeF(box.width, box.height)), geometry_.cornerRadius(),
                            geometry_.cornerRadius());
        painter.fillPath(path, qColorOf(style_.backgroundColor));
    }
    const QColor textColor = qColorOf(entry.textColorOverride.value_or(style_.textColor));
    const QPointF textOrigin = boxOrigin + QPointF(textFrame.x, textFrame.y);
    if (style_.outlineEnabled) {
        // The glyphs get a picture of their own, because a mask taken from the sprite would
        // include the background box already painted there.
        QImage glyphs = OverlayImage::make(sprite.image.width(), sprite.image.height());
        if (glyphs.isNull()) return SubtitleSprite{};
        layout.draw(glyphs, textOrigin, textFrame.width, textColor);
        outlineOf(glyphs, geometry_.outlineWidth()).paint(sprite.image, qColorOf(style_.outlineColor));
    }
    // Drawn last and at the same origin as the mask's glyphs, so the text covers the middle of its
    // outline.
    layout.draw(sprite.image, textOrigin, textFrame.width, textColor);
    return sprite;
}

void drawSprite(QImage& frameRows, const SubtitleSprite& sprite, int firstRow) {
    QPainter painter(&frameRows);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // A sprite at row 900 drawn on a band starting at row 800 lands at y 100; QPainter clips the
    // rows outside the band.
    painter.drawImage(QPoint(sprite.topLeft.x(), sprite.topLeft.y() - firstRow), sprite.image);
}

} // namespace Shotmark
