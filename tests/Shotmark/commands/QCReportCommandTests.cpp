/*
 * Checks the QC report command from the data it gathers to the PDF it writes, with fakes for the
 * printer and the progress dialog. Printing runs on a worker while the test thread acts as the
 * main one, so the outcome shows only after the main queue is drained. The two fakes meet in one
 * ExportProgress: the dialog's side cancels it and the printer polls it. Tests that let a report
 * run to its end wait for the progress to end before they read files and notes.
 */
#include "Shotmark/commands/ProgressPort.h"
#include "Shotmark/commands/QCReportCommand.h"
#include "Shotmark/export/QCReportPrinter.h"

#include "tests/Shotmark/commands/CommandFixture.h"

#include "Platform/MainQueue.h"

#include <mutex>
#include <thread>

using namespace Shotmark;
using namespace Shotmark::Testing;

namespace {

// Hands back a fixed PDF and keeps what it was asked to print. Held, it prints nothing until it is
// cancelled, as a long report would.
class FakePrinter final : public QCReportPrinter {
public:
    Platform::Result<std::string, Platform::Error> generatePDF(const QCReportGenerator::ReportData& data,
                                                               ExportProgress& progress) override {
        {
            // The test thread may count the printed reports while the worker adds one. The lock
            // must be released before the wait below: if it were kept, printedCount() would block
            // and the test could never go on to cancel.
            std::lock_guard lock(mutex);
            printed.push_back(data);
        }
        progress.advance(0.5);
        // The tests never set held back to false, so a held report ends only by being cancelled.
        while (held && !progress.isCancelled())
            std::this_thread::yield();
        // A cancelled report comes back as an error like any failure, yet the command must post no
        // note for it, as the cancellation test checks.
        if (progress.isCancelled()) return Platform::fail(Platform::Error{"qc.generationErrorDetail", {}, {}});
        return std::string("%PDF-1.4");
    }

    std::size_t printedCount() {
        std::lock_guard lock(mutex);
        return printed.size();
    }

    std::mutex mutex;
    // Read directly only when no worker is printing; during a report, printedCount() takes the
    // lock.
    std::vector<QCReportGenerator::ReportData> printed;
    // Atomic because the test sets it and the worker reads it.
    std::atomic<bool> held = false;
};

// Keeps the shown progress; cancel() stands for the user's click on the dialog's button.
class FakeProgress final : public ProgressPort {
public:
    void begin(const std::string& title, std::shared_ptr<ExportProgress> progress) override {
        titles.push_back(title);
        shown = std::move(progress);
    }
    void end() override { ++ended; }
    // Needs an earlier begin(), since shown is null until then.
    void cancel() const { shown->cancel(); }

    std::vector<std::string> titles;
    std::shared_ptr<ExportProgress> shown;
    int ended = 0;
};

class QCReportCommandTest : public CommandFixture {
protected:
    QCReportCommandTest() {
        // The second subtitle starts after the end of the media.
        setEntries({subtitle(1.0, 3.0), subtitle(11.0, 12.0, {"Une réplique"})});
        select({0});
    }

    // Runs what the worker posts to the main thread until `done` holds.
    static bool settle(const std::function<bool()>& done) { return Platform::MainQueue::drainUntil(done, 20.0); }

    FakePrinter printer;
    FakeProgress progress;
    // Optional so that a test can destroy the command in the middle of a report. It is declared
    // last and so goes before the printer and progress it refers to.
    std::optional<QCReportCommand> command{std::in_place, context, printer, progress};
};

} // namespace

TEST_F(QCReportCommandTest, videoProjectIsValidatedAfreshAgainstTheMedia) {
    project.setProjectFileURL(folder / "Mon film.shotmark");
    project.setVideoURL(folder / "film.mov");
    // The second cut lies past the 10 s of media and is still counted below.
    project.setCutPoints({4.05, 20.0});
    project.setAiReviewResults(AIReviewResults{});
    player.mediaDuration = 10.0;

    const auto data = command->reportData();
    EXPECT_EQ(data.projectName, "Mon film");
    EXPECT_EQ(data.profileName, project.ataaProfile().name);
    EXPECT_EQ(data.entries, project.entries()); // all of them, not only the selection
    EXPECT_EQ(data.videoDuration, 10.0);
    EXPECT_EQ(data.videoFileName, "film.mov");
    EXPECT_EQ(data.cutPointCount, 2);
    EXPECT_TRUE(data.aiReviewResults);
    EXPECT_FALSE(data.subtitleFileName);
    EXPECT_FALSE(data.reviewerName);
    // Validations are keyed by subtitle id, and both subtitles have one. The duration was set
    // after the entries, so only a validation made now can find that the second, starting at 11,
    // lies beyond 10.
    ASSERT_EQ(data.validations.size(), 2u);
    std::set<std::string> keys;
    for (const auto& issue : data.validations.at(at(1).id).issues())
        if (issue.key) keys.insert(*issue.key);
    EXPECT_TRUE(keys.contains("outOfBounds"));
}

TEST_F(QCReportCommandTest, audioOnlyProjectNamesTheAudioFileWithoutVideoDuration) {
    project.setAudioOnlyURL(folder / "voix.wav");
    // The player knows a duration, yet the report must leave the video duration empty because the
    // medium has no picture.
    player.mediaDuration = 10.0;
    const auto data = command->reportData();
    EXPECT_EQ(data.videoFileName, "voix.wav");
    EXPECT_FALSE(data.videoDuration);
    // Without a project file the name falls back to a text key, which this fixture leaves
    // untranslated.
    EXPECT_EQ(data.projectName, "label.untitled");
}

TEST_F(QCReportCommandTest, savesThePDFUnderTheProposedNameAndSaysSo) {
    const auto destination = folder / "rapport.pdf";
    fileChooser.answer(destination);
    command->generateQCReport();
    EXPECT_EQ(progress.titles, std::vector<std::string>{"qc.generating"});
    ASSERT_TRUE(settle([&] { return progress.ended == 1; }));

    ASSERT_EQ(fileChooser.requests.size(), 1u);
    // The proposed name is only a suggestion: the PDF goes to the path the chooser answers, here
    // rapport.pdf.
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
    // No answer was prepared, so the chooser behaves as if dismissed, and the command must stop
    // before it shows any progress.
    command->generateQCReport();
    EXPECT_EQ(fileChooser.requests.size(), 1u);
    EXPECT_TRUE(printer.printed.empty());
    EXPECT_TRUE(progress.titles.empty());
    EXPECT_TRUE(notifier.notes.empty());
}

TEST_F(QCReportCommandTest, cancelledReportWritesNothingAndEndsTheProgress) {
    // An older file already stands at the destination, so any write, even an empty one, would show
    // as a change.
    const auto destination = folder.write("rapport.pdf", "%PDF-1.4 old");
    fileChooser.answer(destination);
    printer.held = true;
    // This call must return while the printer is held: if it printed on this thread, the test
    // would never reach the cancellation.
    command->generateQCReport();
    // The window stays free while the report prints.
    EXPECT_TRUE(notifier.notes.empty());
    ASSERT_TRUE(progress.shown);

    progress.cancel();
    ASSERT_TRUE(settle([&] { return progress.ended == 1; }));
    EXPECT_EQ(TestSupport::readFile(destination), "%PDF-1.4 old");
    EXPECT_TRUE(notifier.notes.empty());
}

TEST_F(QCReportCommandTest, closingTheWindowStopsTheReportAndDropsItsResult) {
    fileChooser.answer(folder / "rapport.pdf");
    printer.held = true;
    command->generateQCReport();
    // The worker is printing: nothing is posted until it ends.
    while (printer.printedCount() == 0)
        std::this_thread::yield();

    // The wait above ensures the worker is already inside the printer, so the command is destroyed
    // during the report and not before its start.
    command.reset();
    // Runs whatever may have been posted before the checks, so a late result would be noticed.
    Platform::MainQueue::drain();
    EXPECT_FALSE(std::filesystem::exists(folder / "rapport.pdf"));
    EXPECT_TRUE(notifier.notes.empty());
    EXPECT_EQ(progress.ended, 0);
}
