#include "Shotmark/window/NoteText.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace Shotmark {

namespace {

// The fewest characters a line holds, however narrow the card's room.
constexpr int leastCharactersPerLine = 4;

} // namespace

NoteText::NoteText(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

int NoteText::layOut(QTextLayout& layout, int width) const {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setFont(font());
    // A text layout runs the lines of a text together: each of its line breaks starts a line.
    layout.setText(QString(text()).replace(QLatin1Char('\n'), QChar::LineSeparator));
    const double lineWidth = std::max(1, width - contentsMargins().left() - contentsMargins().right());
    double height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return static_cast<int>(std::ceil(height)) + contentsMargins().top() + contentsMargins().bottom();
}

int NoteText::heightForWidth(int width) const {
    QTextLayout layout;
    return layOut(layout, width);
}

// As wide as the text on one line; the layout narrows it to its room.
QSize NoteText::sizeHint() const {
    const int width = fontMetrics().horizontalAdvance(text()) + contentsMargins().left() +
                      contentsMargins().right() + 1;
    return {width, heightForWidth(width)};
}

QSize NoteText::minimumSizeHint() const {
    const int width = fontMetrics().averageCharWidth() * leastCharactersPerLine + contentsMargins().left() +
                      contentsMargins().right();
    return {width, fontMetrics().lineSpacing() + contentsMargins().top() + contentsMargins().bottom()};
}

void NoteText::paintEvent(QPaintEvent*) {
    QTextLayout layout;
    layOut(layout, width());
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, contentsRect().topLeft());
}

} // namespace Shotmark
