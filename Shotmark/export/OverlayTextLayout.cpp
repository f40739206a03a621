/*
 * Breaks text into lines once, in the constructor, and draws the stored lines as often as asked.
 * The constructor stacks the lines from y = 0 and measures them; `draw` only shifts each one
 * sideways within the frame width.
 */
#include "Shotmark/export/OverlayTextLayout.h"

#include "Shotmark/export/OverlayImage.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLine>

#include <cmath>

namespace Shotmark {

OverlayTextLayout::OverlayTextLayout(const QString& text, const QFont& font, const Options& options)
    : options_(options), device_(OverlayImage::make(1, 1)) {
    QString lines = text;
    // QTextLayout breaks at a line separator, not at a line feed.
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    // The layout measures against this 1 by 1 image for its 72 dots per inch and keeps the
    // pointer, so the image is a member declared before the layout and outlives it.
    layout_ = std::make_unique<QTextLayout>(lines, font, &device_);
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    textOption.setTextDirection(options.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // Each line starts at its left edge whatever the direction; the frame alignment is applied when drawn.
    textOption.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    layout_->setTextOption(textOption);
    layout_->setCacheEnabled(true);

    const double leading = std::max(0.0, QFontMetricsF(layout_->font(), &device_).leading());
    double y = 0;
    double widest = 0;
    layout_->beginLayout();
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        // A wrap width of 0 still gives the line a positive width.
        line.setLineWidth(std::max(1.0, options.wrapWidth));
        // The gap goes between lines only: two lines of height 20 with leading 2 and a gap of 4
        // stand at 0 and 26, and the whole is 48 high.
        if (y > 0) y += options.extraLineSpacing;
        line.setPosition(QPointF(0, y));
        y += line.height() + leading;
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout_->endLayout();
    width_ = std::ceil(widest);
    height_ = std::ceil(y);
}

void OverlayTextLayout::draw(QImage& image, QPointF origin, double frameWidth, const QColor& color) const {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(color);
    for (int i = 0; i < layout_->lineCount(); ++i) {
        const QTextLine line = layout_->lineAt(i);
        const double free = frameWidth - line.naturalTextWidth();
        double x = 0;
        if (options_.alignment & Qt::AlignHCenter) x = free / 2;
        if (options_.alignment & Qt::AlignRight) x = free;
        line.draw(&painter, origin + QPointF(x, 0));
    }
}

} // namespace Shotmark
