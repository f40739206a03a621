/*
 * Draws a short code as a small chip by replacing the label's own painting, with a size hint that
 * leaves room for the chip around the text.
 */
#include "Shotmark/settings/LanguageBadge.h"

#include "Shotmark/look/TypeScale.h"

#include <QPainter>

namespace Shotmark {

LanguageBadge::LanguageBadge(const QString& code, QWidget* parent) : QLabel(code, parent) {
    setFont(TypeScale::font(8, QFont::DemiBold));
    setAccessibleName(code);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Adds 4 px at each side and 1 px above and below: a 12 by 10 text gives 20 by 12.
QSize LanguageBadge::sizeHint() const {
    const QSize code = fontMetrics().size(0, text());
    return {code.width() + 8, code.height() + 2};
}

void LanguageBadge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = palette().color(QPalette::Highlight);
    fill.setAlphaF(0.2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()), 3, 3);
    painter.setPen(palette().color(QPalette::Highlight));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace Shotmark

#include "moc_LanguageBadge.cpp"
