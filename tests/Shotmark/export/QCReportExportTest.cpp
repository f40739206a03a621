#include "Shotmark/export/QCReportExport.h"

#include "Shotmark/shell/AppNotifier.h"

#include "tests/support/TempDir.h"

#include "Platform/Clock.h"
#include "Platform/Scheduler.h"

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
    const AppNote& onlyNote() {
        EXPECT_EQ(notifier.notes().size(), 1u);
        return notifier.notes().front();
    }

    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    AppNotifier notifier{scheduler, clock};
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
    exportPDF(data, destination, printer, notifier);
    EXPECT_EQ(printer.printedProject, "Film");
    EXPECT_EQ(TestSupport::readFile(destination), "%PDF-1.4 new");
    EXPECT_EQ(onlyNote().title, "qc.exported");
    EXPECT_EQ(onlyNote().kind, AppNote::Kind::info);
    EXPECT_FALSE(onlyNote().message);
}

TEST_F(QCReportExport, unwritableDestinationReportsTheWriteError) {
    const auto destination = folder / "missing-folder" / "Film.pdf";
    exportPDF(data, destination, printer, notifier);
    EXPECT_FALSE(std::filesystem::exists(destination));
    EXPECT_EQ(onlyNote().title, "qc.exportError");
    EXPECT_EQ(onlyNote().kind, AppNote::Kind::error);
    EXPECT_NE(onlyNote().message.value_or("").find("Film.pdf"), std::string::npos);
}

TEST_F(QCReportExport, printingFailureLeavesTheFormerFileAlone) {
    const auto destination = folder.write("Film.pdf", "%PDF-1.4 old");
    printer.failure = Platform::Error{"qc.generationErrorDetail", {}, "no pages"};
    exportPDF(data, destination, printer, notifier);
    EXPECT_EQ(TestSupport::readFile(destination), "%PDF-1.4 old");
    EXPECT_EQ(onlyNote().title, "qc.generationError");
    EXPECT_EQ(onlyNote().kind, AppNote::Kind::error);
    EXPECT_EQ(onlyNote().message, "qc.generationErrorDetail");
}
