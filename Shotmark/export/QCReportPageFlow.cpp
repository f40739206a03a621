#include "Shotmark/export/QCReportPageFlow.h"

#include <QAbstractTextDocumentLayout>
#include <QPdfWriter>
#include <QTextDocument>

#include <algorithm>

namespace Shotmark {

namespace {

constexpr auto bodyText = QColor(0x1a, 0x1a, 0x1a);

} // namespace

QCReportPageFlow::QCReportPageFlow(QPdfWriter& writer, QSizeF page)
    : writer_(writer), painter_(&writer), page_(page) {
    painter_.scale(writer.width() / page.width(), writer.height() / page.height());
}

void QCReportPageFlow::newPage() {
    writer_.newPage();
    top_ = 0;
}

void QCReportPageFlow::place(const QTextDocument& piece, const QTextDocument* repeat) {
    const double height = piece.size().height();
    const double repeated = repeat ? repeat->size().height() : 0;
    // A piece that fits on a page is never cut: it moves to the next one.
    if (height > room() && !atPageTop() && height + repeated <= page_.height()) {
        newPage();
        if (repeat) place(*repeat);
    }
    double from = 0;
    for (;;) {
        const double part = std::min(height - from, room());
        draw(piece, from, part);
        top_ += part;
        from += part;
        if (from >= height) return;
        newPage();
        if (repeat) place(*repeat);
    }
}

// The slice [from, from + height) of the piece, at the current place on the page.
void QCReportPageFlow::draw(const QTextDocument& piece, double from, double height) {
    if (height <= 0) return;
    const QRectF slice(0, from, page_.width(), height);
    painter_.save();
    painter_.translate(0, top_ - from);
    // Only a piece cut at a page's foot needs clipping: a clip on every row swells the page.
    if (from > 0 || height < piece.size().height()) painter_.setClipRect(slice);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = slice;
    context.palette.setColor(QPalette::Text, bodyText);
    piece.documentLayout()->draw(&painter_, context);
    painter_.restore();
}

} // namespace Shotmark
