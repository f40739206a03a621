#include "Shotmark/export/QCReportExport.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Shotmark;
using namespace Shotmark::QCReportGenerator;

namespace {

class FakePrinter final : public QCReportPrinter {
public:
    Platform::Result<std::string, Platform::Error> generatePDF(const ReportData& data) override {
        printedProject = data.projectName;
        if (failure) return Platform::fail(*failure);
        return std::string("%PDF-1.4 new");
    }

    std::optional<Platform::Error> failure;
    std::string printedProject;
};

class QCReportExport : public ::testing::Test {
protected:
    FakePrinter printer;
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
    const ExportNote note = exportPDF(data, destination, printer);
    EXPECT_EQ(printer.printedProject, "Film");
    EXPECT_EQ(TestSupport::readFile(destination), "%PDF-1.4 new");
    EXPECT_EQ(note, (ExportNote{"qc.exported", std::nullopt, AppNote::Kind::info}));
}

TEST_F(QCReportExport, unwritableDestinationReportsTheWriteError) {
    const auto destination = folder / "missing-folder" / "Film.pdf";
    const ExportNote note = exportPDF(data, destination, printer);
    EXPECT_FALSE(std::filesystem::exists(destination));
    EXPECT_EQ(note.title, "qc.exportError");
    EXPECT_EQ(note.kind, AppNote::Kind::error);
    EXPECT_NE(note.message.value_or("").find("Film.pdf"), std::string::npos);
}

TEST_F(QCReportExport, printingFailureLeavesTheFormerFileAlone) {
    const auto destination = folder.write("Film.pdf", "%PDF-1.4 old");
    printer.failure = Platform::Error{"qc.generationErrorDetail", {}, "no pages"};
    const ExportNote note = exportPDF(data, destination, printer);
    EXPECT_EQ(TestSupport::readFile(destination), "%PDF-1.4 old");
    EXPECT_EQ(note, (ExportNote{"qc.generationError", "qc.generationErrorDetail", AppNote::Kind::error}));
}
