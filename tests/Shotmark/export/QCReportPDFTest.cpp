/*
 * Prints real PDFs and inspects them from outside with the command line tools pdfinfo, pdftotext
 * and pdftoppm, which must be on the path. largeReport gives enough rows to fill several pages; a
 * report of one subtitle covers the other end. Two tests call printBlocks with a fixed date, and
 * two go through generatePDF, on a worker thread and after a cancel. PDFs and page pictures stay
 * in the test output folder.
 */
#include "Shotmark/export/QCReportPDFPrinter.h"
#include "Shotmark/export/QCReportPrintableHTML.h"

#include "QCReportFixtures.h"
#include "tests/support/TempDir.h"

#include "Platform/AtomicFile.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <future>

using namespace Shotmark;
using namespace Shotmark::QCReportGenerator;
using namespace QCReportFixtures;

namespace {

// Returns what the program printed. A program that can't start, takes over 60 seconds or exits
// with an error gives an empty string, so the callers' checks on the text fail instead of this
// helper.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// 320 subtitles, 300 of them with findings (every tenth with a note), speakers, an AI review and
// a few notes on clean subtitles.
ReportData largeReport() {
    ReportData data;
    data.projectName = "Le <Grand> Film";
    data.profileName = "Netflix";
    data.profile.smeEnabled = true;
    data.profile.smeExtendedEnabled = true;
    data.cutPointCount = 412;
    data.videoDuration = 5400.0;
    data.videoFileName = "grand_film_v3.mov";
    for (int index = 0; index < 320; ++index) {
        std::optional<std::vector<ATAAIssue>> findings;
        if (index < 300) {
            // The order of the tests matters: index 21 divides by both 7 and 3 and takes the first
            // branch. Of the 300 subtitles, 43 get an error with a warning, 85 a warning with an
            // info and 172 a single warning.
            findings = index % 7 == 0   ? std::vector{error("cpsHigh"), warning("threeDots")}
                       : index % 3 == 0 ? std::vector{warning("frenchQuotes"), info("antiPyramidal")}
                                        : std::vector{warning("hangingWord")};
        } else {
            // An empty list, not nullopt: the last 20 subtitles count as checked and clean.
            findings = std::vector<ATAAIssue>{};
        }
        auto& entry = add(data, findings);
        // Even indexes get an empty second line, so rows of different heights meet the page
        // breaks.
        entry.lines = {"Réplique numéro " + std::to_string(index + 1) + ", assez longue pour la colonne",
                       index % 2 ? "et sa seconde ligne" : ""};
        entry.speaker = index % 4 == 0 ? "Marie" : index % 4 == 1 ? "Ali" : "";
        // Among the clean subtitles, indexes 300, 310 and 315 to 319 get a note.
        if (index % 10 == 0 || index >= 315) entry.note = "À revoir avec la cliente";
    }
    AIReviewResults review;
    // The issues fall on positions 1, 12, 23, 34, 45 and 56, and every second one carries a
    // suggestion.
    for (int index = 0; index < 6; ++index) {
        review.issues.push_back(
            aiIssue(index * 11 + 1, AIReviewIssue::IssueType::grammaire, "Accord du participe passé",
                    index % 2 ? std::optional<std::string>("Ils sont venus") : std::nullopt));
    }
    data.aiReviewResults = review;
    return data;
}

} // namespace

TEST(QCReportPDF, largeReportIsA4WithTheHeaderRowOnEveryPage) {
    const ReportData data = largeReport();
    ExportProgress progress;
    const auto pdf = QCReportPDFPrinter::printBlocks(
        makePrintedBlocks(data, computeStats(data), "12 d\u00e9cembre 2026 \u00e0 21:40"), progress);
    ASSERT_TRUE(pdf.ok());
    EXPECT_EQ(progress.fraction(), 1.0);
    const auto outputDir = TestSupport::testOutputDir();
    // Pictures left by an earlier run would satisfy the existence check at the end even if
    // pdftoppm had made none.
    for (const auto& old : std::filesystem::directory_iterator(outputDir)) {
        if (old.path().filename().string().starts_with("qc-report-page-"))
            std::filesystem::remove(old.path());
    }
    const auto file = outputDir / "qc-report.pdf";
    ASSERT_TRUE(Platform::AtomicFile::write(file, *pdf).ok());
    const QString path = QString::fromStdString(file.string());

    const QString info = run("pdfinfo", {path});
    // A4 is about 595.28 by 841.89 points; the pattern accepts the height rounded or with
    // decimals.
    EXPECT_TRUE(
        info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")))
        << info.toStdString();
    const auto pages = QRegularExpression("Pages:\\s+(\\d+)").match(info).captured(1).toInt();
    EXPECT_GE(pages, 3);

    // Every page that holds subtitle rows (their time codes) repeats the table's header row. The text of
    // all pages comes at once, each page ended by a form feed.
    const QStringList texts = run("pdftotext", {path, "-"}).split('\f');
    // The form feed after the last page leaves one empty piece, hence the extra one. This has to
    // be an ASSERT because the loop indexes the list by page number.
    ASSERT_EQ(texts.size(), pages + 1);
    int pagesWithRows = 0;
    for (int page = 1; page <= pages; ++page) {
        const QString& text = texts[page - 1];
        // Subtitle n starts at n seconds, so the last starts at 00:05:20,000 and one varying digit
        // for the minutes is enough. Pages without such a time hold other sections and need no
        // header row.
        if (!text.contains(QRegularExpression("00:0\\d:\\d\\d,\\d{3}"))) continue;
        ++pagesWithRows;
        EXPECT_TRUE(text.contains("TC IN")) << "page " << page;
    }
    EXPECT_GE(pagesWithRows, 2);

    // Pictures of the first two pages, the first rows under their header, for a person to look at.
    run("pdftoppm", {"-l", "2", "-r", "80", "-png", path,
                     QString::fromStdString((outputDir / "qc-report-page").string())});
    // pdftoppm pads the page number to the width of the page count: page 1 of 9 ends in -1, page 1
    // of 12 in -01.
    EXPECT_TRUE(std::filesystem::exists(outputDir /
                                        (pages >= 10 ? "qc-report-page-01.png" : "qc-report-page-1.png")));
}

TEST(QCReportPDF, smallReportFitsOnePage) {
    ReportData data;
    data.projectName = "Court";
    add(data, std::vector{warning()});
    ExportProgress progress;
    const auto pdf =
        QCReportPDFPrinter::printBlocks(makePrintedBlocks(data, computeStats(data), "date"), progress);
    ASSERT_TRUE(pdf.ok());
    const auto file = TestSupport::testOutputDir() / "qc-report-small.pdf";
    ASSERT_TRUE(Platform::AtomicFile::write(file, *pdf).ok());
    const QString info = run("pdfinfo", {QString::fromStdString(file.string())});
    // The line end in the pattern keeps 10 or 12 pages from passing as 1.
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
}

// The window prints on a worker thread: fonts and the text layout work there too.
TEST(QCReportPDF, printsOnAWorkerThread) {
    const ReportData data = largeReport();
    ExportProgress progress;
    QCReportPDFPrinter printer;
    // The get waits for the worker, so the locals the lambda holds by reference outlive its use of
    // them.
    auto printed = std::async(std::launch::async, [&] { return printer.generatePDF(data, progress); }).get();
    ASSERT_TRUE(printed.ok());
    EXPECT_TRUE(printed->starts_with("%PDF"));
    EXPECT_EQ(progress.fraction(), 1.0);
}

TEST(QCReportPDF, cancelledPrintStopsWithoutAPDF) {
    const ReportData data = largeReport();
    ExportProgress progress;
    // Cancelled before the print begins: generatePDF has to honour an earlier cancel and not reset
    // it.
    progress.cancel();
    QCReportPDFPrinter printer;
    EXPECT_FALSE(printer.generatePDF(data, progress).ok());
    EXPECT_LT(progress.fraction(), 1.0);
}
