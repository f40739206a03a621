#include "Shotmark/export/QCReportPDFPrinter.h"

#include "Shotmark/export/QCReportContent.h"
#include "Shotmark/export/QCReportDateText.h"
#include "Shotmark/export/QCReportPrintableHTML.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

namespace Shotmark {

namespace {

// The report is laid out in CSS pixels, 96 to the inch, then scaled onto the page.
constexpr double layoutPixelsPerInch = 96.0;

// Shares of the progress bar: the rich text read, laid out, then the pages drawn.
constexpr double readShare = 0.1;
constexpr double layoutShare = 0.3;

QPageLayout a4Portrait() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12.0, 16.0, 12.0, 16.0),
                       QPageLayout::Millimeter);
}

Platform::Error cancelled() {
    return Platform::Error{"qc.generationErrorDetail", {}, "cancelled"};
}

// One page of the laid-out document: the slice of its height that the page shows.
void drawPage(QPainter& painter, const QTextDocument& document, int index) {
    const QSizeF page = document.pageSize();
    const QRectF view(0, index * page.height(), page.width(), page.height());
    painter.save();
    painter.translate(0, -view.top());
    painter.setClipRect(view);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = view;
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

} // namespace

Platform::Result<std::string, Platform::Error>
QCReportPDFPrinter::generatePDF(const QCReportGenerator::ReportData& data, ExportProgress& progress) {
    const auto html = QCReportGenerator::makePrintableHTML(data, QCReportGenerator::computeStats(data),
                                                           QCReportGenerator::reportDateText(Platform::Date::now()));
    if (progress.isCancelled()) return Platform::fail(cancelled());
    return printRichText(html, progress);
}

Platform::Result<std::string, Platform::Error> QCReportPDFPrinter::printRichText(const std::string& html,
                                                                                 ExportProgress& progress) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(a4Portrait());
    writer.setTitle(QString::fromUtf8(QCReportGenerator::SectionTitle::report));
    writer.setCreator(QStringLiteral("Shotmark"));

    QTextDocument document;
    document.setDocumentMargin(0);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    document.setDefaultFont(font);
    document.setHtml(QString::fromStdString(html));
    progress.advance(readShare);
    if (progress.isCancelled()) return Platform::fail(cancelled());
    const QRectF printable = writer.pageLayout().paintRect(QPageLayout::Inch);
    document.setPageSize(printable.size() * layoutPixelsPerInch);
    const int pages = document.pageCount();
    progress.advance(readShare + layoutShare);

    // Each page of the layout onto the printable part of the sheet.
    QPainter painter(&writer);
    painter.scale(writer.width() / document.pageSize().width(), writer.height() / document.pageSize().height());
    for (int index = 0; index < pages; ++index) {
        if (progress.isCancelled()) return Platform::fail(cancelled());
        if (index > 0) writer.newPage();
        drawPage(painter, document, index);
        progress.advance(readShare + layoutShare + (1 - readShare - layoutShare) * (index + 1) / pages);
    }
    painter.end();
    buffer.close();

    if (bytes.isEmpty()) return Platform::fail(Platform::Error{"qc.generationErrorDetail", {}, "empty PDF"});
    return bytes.toStdString();
}

} // namespace Shotmark
