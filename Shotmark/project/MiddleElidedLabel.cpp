/*
 * Keeps the whole text in fullText_ and gives QLabel a version cut to the current width, made
 * again on a resize or a change of text.
 */
#include "Shotmark/project/MiddleElidedLabel.h"

#include <QResizeEvent>

namespace Shotmark {

MiddleElidedLabel::MiddleElidedLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void MiddleElidedLabel::setFullText(const QString& text) {
    if (text == fullText_ && !this->text().isEmpty()) return;
    fullText_ = text;
    setAccessibleName(text);
    elide();
    updateGeometry();
}

QSize MiddleElidedLabel::sizeHint() const {
    const QMargins margins = contentsMargins();
    // Measured from the whole text: QLabel's own hint would follow the shortened one, and the
    // label would not ask for its full width again.
    return QSize(fontMetrics().horizontalAdvance(fullText_) + margins.left() + margins.right() + 1,
                 QLabel::sizeHint().height());
}

QSize MiddleElidedLabel::minimumSizeHint() const {
    // Room for four ellipses lets a layout shrink the label far below its text.
    return QSize(fontMetrics().horizontalAdvance(QStringLiteral("…")) * 4,
                 QLabel::minimumSizeHint().height());
}

void MiddleElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    elide();
}

void MiddleElidedLabel::elide() {
    setText(fontMetrics().elidedText(fullText_, Qt::ElideMiddle, std::max(width(), 1)));
}

} // namespace Shotmark
