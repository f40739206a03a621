/*
 * Runs exportPDF with a printer that lays nothing out, so that each outcome can be forced: a
 * finished export, a destination that can't be written, a failed print and a cancel. The fixture
 * gives each test a fresh printer, progress and temporary folder. A test sets the printer's
 * switches first, then exports, and checks the returned note against the bytes left on disk.
 */
#include "Shotmark/export/QCReportExport.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Shotmark;
using namespace Shotmark::QCReportGenerator;

namespace {

class FakePrinter final : public QCReportPrinter {
public:
    Platform::Result<std::string, Platform::Error> generatePDF(const ReportData& data,
                                                               ExportProgress& progress) override {
        printedProject = data.projectName;
        // The cancel arrives while the export is under way and the call still returns a PDF, so
        // exportPDF must look at the progress again after printing and before it writes.
        if (cancelWhilePrinting) progress.cancel();
        if (failure) return Platform::fail(*failure);
        return std::string("%PDF-1.4 new");
    }

    std::optional<Platform::Error> failure;
    bool cancelWhilePrinting = false;
    std::string printedProject;
};

class QCReportExport : public ::testing::Test {
protected:
    FakePrinter printer;
    ExportProgress progress;
    TestSupport::TempDir folder;
    ReportData data = [] {
        ReportData film;
        film.projectName = "Film";
        return film;
    }();
};

} // namespace

TEST_F(QCReportExport, replacesAnExistingFileAndSaysSo) {
    const auto destination = folder.write("Film.pdf", "%PDF-1.4 old");
    const auto note = exportPDF(data, destination, printer, progress);
    EXPECT_EQ(printer.printedProject, "Film");
    EXPECT_EQ(TestSupport::readFile(destination), "%PDF-1.4 new");
    EXPECT_EQ(note, (ExportNote{"qc.exported", std::nullopt, AppNote::Kind::info}));
    EXPECT_EQ(progress.fraction(), 1.0);
    EXPECT_FALSE(progress.isExporting());
}

TEST_F(QCReportExport, unwritableDestinationReportsTheWriteError) {
    // The parent folder doesn't exist, so the print succeeds and the write is the step that fails.
    const auto destination = folder / "missing-folder" / "Film.pdf";
    const auto note = exportPDF(data, destination, printer, progress);
    EXPECT_FALSE(std::filesystem::exists(destination));
    ASSERT_TRUE(note);
    EXPECT_EQ(note->title, "qc.exportError");
    EXPECT_EQ(note->kind, AppNote::Kind::error);
    EXPECT_NE(note->message.value_or("").find("Film.pdf"), std::string::npos);
}

TEST_F(QCReportExport, printingFailureLeavesTheFormerFileAlone) {
    const auto destination = folder.write("Film.pdf", "%PDF-1.4 old");
    // The first field is expected back as the note's message; "no pages" doesn't appear in it.
    printer.failure = Platform::Error{"qc.generationErrorDetail", {}, "no pages"};
    const auto note = exportPDF(data, destination, printer, progress);
    EXPECT_EQ(TestSupport::readFile(destination), "%PDF-1.4 old");
    EXPECT_EQ(note, (ExportNote{"qc.generationError", "qc.generationErrorDetail", AppNote::Kind::error}));
}

TEST_F(QCReportExport, cancelledExportWritesAndSaysNothing) {
    const auto destination = folder.write("Film.pdf", "%PDF-1.4 old");
    printer.cancelWhilePrinting = true;
    // No note at all is expected here, neither a success nor an error, since the user asked for
    // the stop.
    EXPECT_FALSE(exportPDF(data, destination, printer, progress));
    EXPECT_EQ(TestSupport::readFile(destination), "%PDF-1.4 old");
    EXPECT_FALSE(progress.isExporting());
}
