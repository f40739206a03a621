/*
 * Measures and paints the small faces of toolbar controls. A face is as wide as its parts, the
 * gaps between them and its padding, unless it has a fixed size. Painting measures the parts again
 * in the same way, so the room a layout gives and the drawing agree. Both elide cut texts through
 * shownText(). fittedTo() returns a narrowed copy and leaves the original alone, and
 * paintControl() adds the disabled and focused looks around paint().
 */
#include "Shotmark/toolbar/ToolbarFace.h"

#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/look/TypeScale.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace Shotmark {

namespace {

// Symbols stand as tall as the capital letters and ascenders of their text size.
constexpr double symbolScale = 1.2;
constexpr double borderWidth = 0.5;

// Converts points (72 to the inch) to pixels at 96 to the inch: 12 pt gives 16. The font must be
// sized in points, since Qt reports -1 for one sized in pixels.
double pixelsOf(const QFont& font) {
    return font.pointSizeF() * 96.0 / 72.0;
}

// A 10 pt font gives 13.33 pixels, times 1.2 a square of side 16.
int symbolSide(const QFont& font) {
    return static_cast<int>(std::lround(pixelsOf(font) * symbolScale));
}

} // namespace

FacePart FacePart::symbol(const QString& name, double points, const QColor& color) {
    return FacePart{.kind = Kind::symbol, .content = name, .font = TypeScale::font(points), .color = color};
}

FacePart FacePart::text(const QString& text, const QFont& font, const QColor& color) {
    return FacePart{.kind = Kind::text, .content = text, .font = font, .color = color};
}

FacePart FacePart::capsule(const QString& text, const QFont& font, const QColor& color, const QColor& fill,
                           QMargins padding) {
    return FacePart{.kind = Kind::capsule,
                    .content = text,
                    .font = font,
                    .color = color,
                    .capsuleFill = fill,
                    .capsulePadding = padding};
}

QString FacePart::shownText() const {
    // 0 means no limit, so an uncut text skips the elision altogether.
    if (maxWidth <= 0) return content;
    return QFontMetrics(font).elidedText(content, elide, maxWidth);
}

int FacePart::leastWidth() const {
    return QFontMetrics(font).horizontalAdvance(QStringLiteral("…"));
}

QSize FacePart::size() const {
    if (kind == Kind::symbol) {
        // A symbol is measured from its font's size alone; its name plays no part.
        const int side = symbolSide(font);
        return {side, side};
    }
    const QFontMetrics metrics(font);
    QSize size(metrics.horizontalAdvance(shownText()), metrics.height());
    // Only a capsule's own padding is added here; paint() takes the same margins off again before
    // it draws the text.
    if (kind == Kind::capsule) size = size.grownBy(capsulePadding);
    return size;
}

QSize ToolbarFace::size() const {
    // A default QSize is invalid (-1 by -1), which marks a face sized by its content.
    if (fixedSize.isValid()) return fixedSize;
    int width = 0;
    int height = 0;
    for (const FacePart& part : parts) {
        const QSize size = part.size();
        width += size.width();
        height = std::max(height, size.height());
    }
    // There is one gap fewer than there are parts. The check also keeps an empty face from getting
    // a negative gap.
    if (parts.size() > 1) width += spacing * static_cast<int>(parts.size() - 1);
    return QSize(width, height).grownBy(padding);
}

ToolbarFace ToolbarFace::fittedTo(int width) const {
    ToolbarFace fitted = *this;
    if (fixedSize.isValid()) return fitted;
    // A negative excess means there is room to spare, and the loop below does not run.
    int excess = size().width() - width;
    for (auto part = fitted.parts.rbegin(); part != fitted.parts.rend() && excess > 0; ++part) {
        if (!part->isCut()) continue;
        const int before = part->size().width();
        // With a text 180 wide and an excess of 50, the limit becomes 130, or the ellipsis width
        // if that is larger.
        part->maxWidth = std::max(part->leastWidth(), before - excess);
        // Subtracts what was really gained, since an elided text can end up narrower than its
        // limit; whatever excess remains goes to the cut part before it.
        excess -= before - part->size().width();
    }
    return fitted;
}

void ToolbarFace::paint(QPainter& painter, const QRect& bounds) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A stroke straddles its path, so the path is moved in by half the border width to keep the
    // whole line inside the bounds.
    const QRectF frame =
        QRectF(bounds).adjusted(borderWidth / 2, borderWidth / 2, -borderWidth / 2, -borderWidth / 2);
    QPainterPath shape;
    shape.addRoundedRect(frame, cornerRadius, cornerRadius);
    if (fill.alpha() > 0) painter.fillPath(shape, fill);
    if (border.alpha() > 0) painter.strokePath(shape, QPen(border, borderWidth));

    // The parts are centred in the frame, whatever its size.
    int contentWidth = 0;
    for (const FacePart& part : parts)
        contentWidth += part.size().width();
    if (parts.size() > 1) contentWidth += spacing * static_cast<int>(parts.size() - 1);
    // size() leaves the padding out of a fixed face, so it is left out here too.
    const QRect inner = bounds.marginsRemoved(fixedSize.isValid() ? QMargins() : padding);
    // When the content is wider than the room, it starts at the left edge instead of before it.
    int x = inner.left() + std::max(0, (inner.width() - contentWidth) / 2);
    for (const FacePart& part : parts) {
        const QSize size = part.size();
        const QRect box(x, inner.top() + (inner.height() - size.height()) / 2, size.width(), size.height());
        if (part.kind == FacePart::Kind::symbol) {
            SymbolRegistry::paint(painter, box, part.content, part.color);
        } else {
            QRect textBox = box;
            if (part.kind == FacePart::Kind::capsule) {
                const double radius = box.height() / 2.0;
                painter.setPen(Qt::NoPen);
                painter.setBrush(part.capsuleFill);
                painter.drawRoundedRect(QRectF(box), radius, radius);
                textBox = box.marginsRemoved(part.capsulePadding);
            }
            painter.setFont(part.font);
            painter.setPen(part.color);
            painter.drawText(textBox, Qt::AlignCenter, part.shownText());
        }
        x += size.width() + spacing;
    }
    painter.restore();
}

void ToolbarFace::paintControl(QWidget& control) const {
    QPainter painter(&control);
    // Set before paint() saves the painter's state, so the opacity applies to everything the face
    // draws.
    if (!control.isEnabled()) painter.setOpacity(disabledOpacity);
    paint(painter, control.rect());
    // Only a focus the keyboard moved is ringed, as the style does for its own controls.
    if (control.hasFocus() && control.window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        // paint() restored the painter on its way out, so antialiasing has to be turned on again
        // for the ring.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(control.palette().color(QPalette::Highlight), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(control.rect()).adjusted(1, 1, -1, -1), cornerRadius, cornerRadius);
    }
}

// Uses the full content, not the elided text, so a name cut on screen is still given whole. A
// symbol adds nothing: a symbol, "Edit" and a capsule "3" give "Edit 3".
QString ToolbarFace::text() const {
    QStringList texts;
    for (const FacePart& part : parts)
        if (part.kind != FacePart::Kind::symbol) texts << part.content;
    return texts.join(QLatin1Char(' '));
}

} // namespace Shotmark
