/*
 * Makes labels that show their text literally, without reading it as rich text, and spaces out the
 * letters of fonts.
 */
#include "Shotmark/project/PlainLabel.h"

#include <QLabel>

namespace Shotmark::PlainLabel {

QLabel* make(const QString& text, const QFont& font, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, color);
    label->setPalette(colours);
    return label;
}

QFont letterSpaced(QFont font, double spacing) {
    // The font came by value, so the caller's own is unchanged.
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return font;
}

} // namespace Shotmark::PlainLabel
