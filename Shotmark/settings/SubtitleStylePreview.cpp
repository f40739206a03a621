/*
 * Paints two sample lines with the current subtitle style. setStyle stores a copy of the style,
 * fixes the height to suit the font size and asks for a repaint; paintEvent then works from that
 * copy alone. It measures both lines first, places one box around them from the bottom margin
 * upwards, and draws the background, the outline and the text in that order, each over the one
 * before.
 */
#include "Shotmark/settings/SubtitleStylePreview.h"

#include "Shotmark/export/OverlayFont.h"
#include "Shotmark/look/QColorOfCodable.h"
#include "Shotmark/services/LocalizedText.h"
#include "Shotmark/settings/StyleSettings.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace Shotmark {

SubtitleStylePreview::SubtitleStylePreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("stylePreview"));
    setAccessibleName(localized("style.previewLine1") + " " + localized("style.previewLine2"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Qt no longer clears the widget before painting, so paintEvent has to cover the whole of it;
    // the backdrop gradient does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor SubtitleStylePreview::colour(const CodableColor& value) {
    return qColorOf(value);
}

const std::vector<QPointF>& SubtitleStylePreview::outlineDirections() {
    // The diagonals use 0.7 on each axis, a length of about 0.99, so these copies lie nearly as
    // far out as the straight ones.
    static const std::vector<QPointF> directions{{-1, 0},      {1, 0},      {0, -1},     {0, 1},
                                                 {-0.7, -0.7}, {0.7, -0.7}, {-0.7, 0.7}, {0.7, 0.7}};
    return directions;
}

void SubtitleStylePreview::setStyle(const SubtitleStyleProfile& style) {
    style_ = style;
    setFixedHeight(static_cast<int>(std::lround(StyleSettings::previewBandHeight(style.fontSize))));
    update();
}

QSize SubtitleStylePreview::sizeHint() const {
    return {650, static_cast<int>(std::lround(StyleSettings::previewBandHeight(style_.fontSize)))};
}

void SubtitleStylePreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF band = rect();
    painter.setClipRect(band);
    QLinearGradient backdrop(band.topLeft(), band.bottomRight());
    backdrop.setColorAt(0, QColor::fromRgbF(0.15f, 0.15f, 0.15f));
    backdrop.setColorAt(1, QColor::fromRgbF(0.25f, 0.25f, 0.25f));
    painter.fillRect(band, backdrop);

    // The size is kept at 1 or more, so a zero or negative size in the style never reaches the
    // font.
    const QFont textFont = overlayFont(style_, false, std::max(1.0, style_.fontSize));
    const QFontMetricsF metrics(textFont);
    const QStringList lines{localized("style.previewLine1"), localized("style.previewLine2")};
    double blockWidth = 0;
    for (const auto& line : lines)
        blockWidth = std::max(blockWidth, metrics.horizontalAdvance(line));
    const double lineHeight = metrics.height();
    const double blockHeight = lines.size() * lineHeight + (lines.size() - 1) * style_.lineSpacing;
    const double padX = style_.backgroundEnabled ? style_.horizontalPadding : 0;
    const double padY = style_.backgroundEnabled ? style_.verticalPadding : 0;
    // The margin is a percentage of the band, not of a video frame: 10 percent of a band 80 high
    // puts the box's lower edge at 72.
    const double bottom = band.bottom() - style_.verticalMarginPercent / 100.0 * band.height();
    const QRectF box(band.center().x() - blockWidth / 2 - padX, bottom - blockHeight - 2 * padY,
                     blockWidth + 2 * padX, blockHeight + 2 * padY);

    QPainterPath clip;
    const double radius = style_.backgroundEnabled ? style_.cornerRadius : 0;
    clip.addRoundedRect(box, radius, radius);
    // Intersecting keeps the band's clip in force, and what follows is cut to the same rounded
    // box. With the background off, padding and radius are 0 and the box is just the text block.
    painter.setClipPath(clip, Qt::IntersectClip);
    if (style_.backgroundEnabled) painter.fillPath(clip, colour(style_.backgroundColor));

    painter.setFont(textFont);
    for (int i = 0; i < lines.size(); ++i) {
        const double top = box.top() + padY + i * (lineHeight + style_.lineSpacing);
        // drawText takes the baseline, not the top, hence the added ascent. Each line is centred
        // by its own width.
        const QPointF origin(band.center().x() - metrics.horizontalAdvance(lines[i]) / 2,
                             top + metrics.ascent());
        // The outline is eight shifted copies drawn before the text, which then covers their
        // middle. At width 2 a diagonal copy is shifted by 1.4 on each axis.
        if (style_.outlineEnabled) {
            painter.setPen(colour(style_.outlineColor));
            for (const auto& direction : outlineDirections())
                painter.drawText(origin + direction * style_.outlineWidth, lines[i]);
        }
        painter.setPen(colour(style_.textColor));
        painter.drawText(origin, lines[i]);
    }
}

} // namespace Shotmark

#include "moc_SubtitleStylePreview.cpp"
