#include "Shotmark/commands/QCReportCommand.h"
#include "Shotmark/export/QCReportPrinter.h"

#include "tests/Shotmark/commands/CommandFixture.h"

using namespace Shotmark;
using namespace Shotmark::Testing;

namespace {

// Hands back a fixed PDF and keeps what it was asked to print.
class FakePrinter final : public QCReportPrinter {
public:
    Platform::Result<std::string, Platform::Error>
    generatePDF(const QCReportGenerator::ReportData& data) override {
        printed.push_back(data);
        return std::string("%PDF-1.4");
    }

    std::vector<QCReportGenerator::ReportData> printed;
};

class QCReportCommandTest : public CommandFixture {
protected:
    QCReportCommandTest() {
        // The second subtitle starts after the end of the media.
        setEntries({subtitle(1.0, 3.0), subtitle(11.0, 12.0, {"Une réplique"})});
        select({0});
    }

    FakePrinter printer;
    QCReportCommand command{context, printer};
};

} // namespace

TEST_F(QCReportCommandTest, videoProjectIsValidatedAfreshAgainstTheMedia) {
    project.setProjectFileURL(folder / "Mon film.shotmark");
    project.setVideoURL(folder / "film.mov");
    project.setCutPoints({4.05, 20.0});
    project.setAiReviewResults(AIReviewResults{});
    player.mediaDuration = 10.0;

    const auto data = command.reportData();
    EXPECT_EQ(data.projectName, "Mon film");
    EXPECT_EQ(data.profileName, project.ataaProfile().name);
    EXPECT_EQ(data.entries, project.entries()); // all of them, not only the selection
    EXPECT_EQ(data.videoDuration, 10.0);
    EXPECT_EQ(data.videoFileName, "film.mov");
    EXPECT_EQ(data.cutPointCount, 2);
    EXPECT_TRUE(data.aiReviewResults);
    EXPECT_FALSE(data.subtitleFileName);
    EXPECT_FALSE(data.reviewerName);
    ASSERT_EQ(data.validations.size(), 2u);
    std::set<std::string> keys;
    for (const auto& issue : data.validations.at(at(1).id).issues())
        if (issue.key) keys.insert(*issue.key);
    EXPECT_TRUE(keys.contains("outOfBounds"));
}

TEST_F(QCReportCommandTest, audioOnlyProjectNamesTheAudioFileWithoutVideoDuration) {
    project.setAudioOnlyURL(folder / "voix.wav");
    player.mediaDuration = 10.0;
    const auto data = command.reportData();
    EXPECT_EQ(data.videoFileName, "voix.wav");
    EXPECT_FALSE(data.videoDuration);
    EXPECT_EQ(data.projectName, "label.untitled");
}

TEST_F(QCReportCommandTest, savesThePDFUnderTheProposedNameAndSaysSo) {
    const auto destination = folder / "rapport.pdf";
    fileChooser.answer(destination);
    command.generateQCReport();

    ASSERT_EQ(fileChooser.requests.size(), 1u);
    EXPECT_EQ(fileChooser.requests[0].suggestedName, "subtitles.pdf");
    ASSERT_EQ(fileChooser.requests[0].filters.size(), 1u);
    EXPECT_EQ(fileChooser.requests[0].filters[0].extensions, std::vector<std::string>{"pdf"});
    ASSERT_EQ(printer.printed.size(), 1u);
    EXPECT_EQ(TestSupport::readFile(destination), "%PDF-1.4");
    ASSERT_TRUE(notifier.last());
    EXPECT_EQ(notifier.last()->title, "qc.exported");
    EXPECT_EQ(notifier.last()->kind, AppNote::Kind::info);
}

TEST_F(QCReportCommandTest, cancelledDialogPrintsAndPostsNothing) {
    command.generateQCReport();
    EXPECT_EQ(fileChooser.requests.size(), 1u);
    EXPECT_TRUE(printer.printed.empty());
    EXPECT_TRUE(notifier.notes.empty());
}
