#include "Shotmark/export/QCReportPDFPrinter.h"

#include "Shotmark/export/QCReportContent.h"
#include "Shotmark/export/QCReportDateText.h"
#include "Shotmark/export/QCReportPrintableHTML.h"

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace Shotmark {

namespace {

// The report is laid out in CSS pixels, 96 to the inch, then scaled onto the page.
constexpr double layoutPixelsPerInch = 96.0;

QPageLayout a4Portrait() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12.0, 16.0, 12.0, 16.0),
                       QPageLayout::Millimeter);
}

} // namespace

Platform::Result<std::string, Platform::Error>
QCReportPDFPrinter::generatePDF(const QCReportGenerator::ReportData& data) {
    return printRichText(
        QCReportGenerator::makePrintableHTML(data, QCReportGenerator::computeStats(data),
                                             QCReportGenerator::reportDateText(Platform::Date::now())));
}

Platform::Result<std::string, Platform::Error> QCReportPDFPrinter::printRichText(const std::string& html) {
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
    const QRectF printable = writer.pageLayout().paintRect(QPageLayout::Inch);
    document.setPageSize(printable.size() * layoutPixelsPerInch);
    document.print(&writer);
    buffer.close();

    if (bytes.isEmpty()) return Platform::fail(Platform::Error{"qc.generationErrorDetail", {}, "empty PDF"});
    return bytes.toStdString();
}

} // namespace Shotmark
