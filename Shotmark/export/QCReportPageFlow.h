#pragma once

#include <QPainter>
#include <QSizeF>

class QPdfWriter;
class QTextDocument;

namespace Shotmark {

// Places laid-out pieces of rich text one under the other on the pages of a PDF, in layout pixels
// scaled onto the printable part of each sheet. A piece is drawn whole on one page unless it is taller
// than a page; then it goes on over the next pages, cut at their feet.
class QCReportPageFlow {
public:
    QCReportPageFlow(QPdfWriter& writer, QSizeF page);

    double room() const { return page_.height() - top_; }
    bool atPageTop() const { return top_ == 0; }
    void newPage();
    // `repeat` (a table's header row) is drawn again at the top of every further page the piece
    // goes on to.
    void place(const QTextDocument& piece, const QTextDocument* repeat = nullptr);
    void finish() { painter_.end(); }

private:
    void draw(const QTextDocument& piece, double from, double height);

    QPdfWriter& writer_;
    QPainter painter_;
    QSizeF page_;
    double top_ = 0;
};

} // namespace Shotmark
