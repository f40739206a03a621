#include "Shotmark/export/QCReportPDFPrinter.h"

#include "Shotmark/export/QCReportContent.h"
#include "Shotmark/export/QCReportDateText.h"
#include "Shotmark/export/QCReportPageFlow.h"
#include "Shotmark/export/QCReportPrintableHTML.h"
#include "Shotmark/export/QCReportRowsAhead.h"

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>

namespace Shotmark {

namespace {

using QCReportGenerator::PrintedBlock;

// The report is laid out in CSS pixels, 96 to the inch, then scaled onto the page.
constexpr double layoutPixelsPerInch = 96.0;

QPageLayout a4Portrait() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12.0, 16.0, 12.0, 16.0),
                       QPageLayout::Millimeter);
}

Platform::Error cancelled() {
    return Platform::Error{"qc.generationErrorDetail", {}, "cancelled"};
}

// Reads the pieces of the report into documents as wide as the page, without pages of their own.
// Any thread: each call makes its own document, and none is laid out yet.
class PieceReader {
public:
    explicit PieceReader(double width) : width_(width), font_(QStringLiteral("DejaVu Sans")) {
        font_.setPixelSize(10);
    }

    std::unique_ptr<QTextDocument> operator()(const std::string& html) const {
        auto document = std::make_unique<QTextDocument>();
        document->setDocumentMargin(0);
        document->setDefaultFont(font_);
        document->setHtml(QString::fromStdString(html));
        keepShapedText(*document);
        // Laid out when its size is first asked for.
        document->setTextWidth(width_);
        return document;
    }

private:
    // A piece is measured, then drawn: without the cache, drawing shapes all its text again, which
    // costs most with scripts that need complex shaping (Arabic, Hebrew).
    static void keepShapedText(const QTextDocument& document) {
        for (auto block = document.begin(); block != document.end(); block = block.next())
            block.layout()->setCacheEnabled(true);
    }

    double width_;
    QFont font_;
};

std::size_t pieceCount(const std::vector<PrintedBlock>& blocks) {
    std::size_t count = 0;
    for (const auto& block : blocks)
        count += 1 + block.rows.size();
    return count;
}

// What a title must find room for under it: the text that follows, or a table's header and first row.
double leadHeight(const PrintedBlock& block, const PieceReader& layout) {
    double height = layout(block.html)->size().height();
    if (!block.rows.empty()) height += layout(block.rows.front())->size().height();
    return height;
}

} // namespace

Platform::Result<std::string, Platform::Error>
QCReportPDFPrinter::generatePDF(const QCReportGenerator::ReportData& data, ExportProgress& progress) {
    const auto blocks =
        QCReportGenerator::makePrintedBlocks(data, QCReportGenerator::computeStats(data),
                                             QCReportGenerator::reportDateText(Platform::Date::now()));
    if (progress.isCancelled()) return Platform::fail(cancelled());
    return printBlocks(blocks, progress);
}

Platform::Result<std::string, Platform::Error>
QCReportPDFPrinter::printBlocks(const std::vector<PrintedBlock>& blocks, ExportProgress& progress) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(a4Portrait());
    writer.setTitle(QString::fromUtf8(QCReportGenerator::SectionTitle::report));
    writer.setCreator(QStringLiteral("Shotmark"));

    const QSizeF page = writer.pageLayout().paintRect(QPageLayout::Inch).size() * layoutPixelsPerInch;
    const PieceReader layout(page.width());
    QCReportPageFlow flow(writer, page);
    const double pieces = static_cast<double>(pieceCount(blocks));
    std::size_t placed = 0;
    for (std::size_t index = 0; index < blocks.size(); ++index) {
        const PrintedBlock& block = blocks[index];
        const auto head = layout(block.html);
        if (block.keepWithNext && index + 1 < blocks.size() && !flow.atPageTop() &&
            head->size().height() + leadHeight(blocks[index + 1], layout) > flow.room())
            flow.newPage();
        // A table's header row opens it together with its first row.
        if (!block.rows.empty() && !flow.atPageTop() &&
            head->size().height() + layout(block.rows.front())->size().height() > flow.room())
            flow.newPage();
        flow.place(*head);
        progress.advance(static_cast<double>(++placed) / pieces);
        if (block.rows.empty()) continue;
        QCReportRowsAhead rows(block.rows, layout);
        for (std::size_t row = 0; row < block.rows.size(); ++row) {
            if (progress.isCancelled()) return Platform::fail(cancelled());
            flow.place(*rows.next(), head.get());
            progress.advance(static_cast<double>(++placed) / pieces);
        }
    }
    flow.finish();
    buffer.close();

    if (progress.isCancelled()) return Platform::fail(cancelled());
    if (bytes.isEmpty()) return Platform::fail(Platform::Error{"qc.generationErrorDetail", {}, "empty PDF"});
    return bytes.toStdString();
}

} // namespace Shotmark
