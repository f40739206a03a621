/*
 * Keeps the full text apart from what QLabel shows, and cuts it anew whenever the text, the size
 * or the font changes. Each cut starts from the full text, so a label that widens regains what it
 * had lost.
 */
#include "Shotmark/look/ElidedLabel.h"

#include <QResizeEvent>

namespace Shotmark {

ElidedLabel::ElidedLabel(Qt::TextElideMode mode, QWidget* parent) : QLabel(parent), mode_(mode) {
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void ElidedLabel::setFullText(const QString& text) {
    if (text == fullText_ && !this->text().isEmpty()) return;
    fullText_ = text;
    setAccessibleName(text);
    elide();
    updateGeometry();
}

// Measures the full text, not the shown one; otherwise a label once cut would ask only for its cut
// width and stay cut in a layout with room to spare.
QSize ElidedLabel::sizeHint() const {
    const QMargins margins = contentsMargins();
    return QSize(fontMetrics().horizontalAdvance(fullText_) + margins.left() + margins.right() + 1,
                 QLabel::sizeHint().height());
}

QSize ElidedLabel::minimumSizeHint() const {
    return QSize(fontMetrics().horizontalAdvance(QStringLiteral("…")) * 4,
                 QLabel::minimumSizeHint().height());
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    elide();
}

// A new font or text size measures the text anew.
void ElidedLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        elide();
        updateGeometry();
    }
}

void ElidedLabel::elide() {
    const QString shown = fontMetrics().elidedText(fullText_, mode_, std::max(width(), 1));
    setText(shown);
    setToolTip(shown == fullText_ ? QString() : fullText_);
}

} // namespace Shotmark

#include "moc_ElidedLabel.cpp"
