/*
 * Runs the window's video exports for real on a small generated clip, with the forms that would
 * ask the user replaced by fakes holding prepared answers. A test sets the answers, triggers the
 * command, waits for the job in its slot to stop, then looks at the written files, the progress
 * sheet and the notes. The jobs run on workers, so the tests also check that a command returns at
 * once and that the main thread keeps turning. Cancelled and failed exports are followed too, down
 * to older files left intact and no temporary left behind.
 */
#include "tests/Shotmark/window/ExportFormsWindowFixture.h"

#include "FramewrightPlayer/PlayerViewModel.h"
#include "Platform/MainQueue.h"
#include "Shotmark/commands/VideoExportCommands.h"
#include "Shotmark/export/ExportProgressSheet.h"
#include "Shotmark/services/AppActions.h"
#include "tests/Shotmark/commands/fakes/FakeExportForms.h"
#include "tests/Shotmark/export/MovieProbe.h"
#include "tests/support/TestMedia.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace Shotmark::Testing {
namespace {

constexpr int clipFrames = 50; // 2 s at 25 fps

// A shown window over a generated clip with three subtitles, whose export forms are fakes.
class WindowVideoExportsTest : public ExportFormsWindowFixture {
protected:
    // Over the clip, or over `pictures` under `soundSeconds` of sound, the project timed at `projectRate`.
    ContentView& window(std::optional<TestMedia::VideoSpec> pictures = std::nullopt, double soundSeconds = 0,
                        double projectRate = 25) {
        TestMedia::VideoSpec video =
            pictures.value_or(TestMedia::VideoSpec{.width = 320, .height = 180, .frameCount = clipFrames});
        // Set on the caller's pictures as well, so their own shots, if given, are replaced.
        video.shots = {{0, {30, 60, 120}}};
        const auto clip = folder / "clip.mp4";
        // The sound lasts at least as long as the pictures: 2 s for the default clip, where
        // soundSeconds is 0, and 20 s for four slides of 5 s each.
        TestMedia::writeMedia(
            clip, {video, {{.durationSeconds = std::max(soundSeconds, video.durationSeconds())}}});
        auto profile = project->ataaProfile();
        // The project's rate is set apart from the clip's, so a test can make them differ and see
        // which one an export follows.
        profile.fps = projectRate;
        project->setAtaaProfile(profile);
        // The subtitles run 0.2 to 0.6, 0.8 to 1.2 and 1.4 to 1.8 seconds. The loop from 0.4 to
        // 1.2 below starts inside the first, holds the second and leaves out the third.
        setSubtitlesAt({0.2, 0.8, 1.4}, 0.4, {"Bonjour"});
        project->setVideoURL(clip);
        project->setLoopRegion(FramewrightCore::LoopRegion{0.4, 1.2});
        project->setLoopEnabled(true);
        return shownWithExportForms();
    }

    // Names starting with a dot: what an export left behind.
    std::vector<std::string> hiddenFiles() const {
        std::vector<std::string> names;
        // Looks only at the top level of the folder, not inside its subfolders.
        for (const auto& file : std::filesystem::directory_iterator(folder.path()))
            if (file.path().filename().string().starts_with(".")) names.push_back(file.path().filename().string());
        return names;
    }
};

TEST_F(WindowVideoExportsTest, TheBurnedInExportRunsOnAWorkerWholeOrLoopAndShowsItsProgress) {
    ContentView& shownWindow = window();
    VideoExportCommands& exports = shownWindow.videoExports();
    const struct {
        bool loopOnly;
        const char* file;
        const char* frameCount;
        // The whole clip has 50 frames. The loop lasts 1.2 - 0.4 = 0.8 s, which at 25 fps makes
        // 20. The counts are texts because the probe reports them so.
        const char* note;
    } cases[] = {{false, "whole.mp4", "50", "notification.videoExported"},
                 {true, "loop.mp4", "20", "notification.videoExportedLoop"}};
    for (const auto& c : cases) {
        // Both answers are set before the command runs, since the fakes reply while it is asking.
        burnIn->answer = BurnInChoice{ExportPreset::h264High, c.loopOnly, {}};
        fileChooser->answer(folder / c.file);
        shownWindow.appActions().exportBurnedIn();
        ASSERT_TRUE(exports.burnedIn().job());
        EXPECT_TRUE(exports.burnedIn().job()->status().isExporting) << "the command returns at once";
        ASSERT_TRUE(shownWindow.burnedInExportSheet());
        EXPECT_EQ(shownWindow.burnedInExportSheet()->face(), ExportProgressSheet::Face::running);
        // Waits for the job to stop and counts the main thread's turns meanwhile, so a count of 0
        // would mean that the export had blocked it. The file is only read after this.
        EXPECT_GT(ticksUntilStopped(exports.burnedIn()), 0) << "the main thread kept running";
        EXPECT_EQ(frames(folder / c.file), c.frameCount);
        EXPECT_EQ(noteTitles().back(), c.note);
        ExportProgressSheet* sheet = shownWindow.burnedInExportSheet();
        ASSERT_TRUE(sheet);
        // The sheet follows the job by polling; refreshing it here avoids waiting for its next
        // poll.
        sheet->refresh();
        EXPECT_EQ(sheet->face(), ExportProgressSheet::Face::completed);
        // Return on a finished sheet closes it and also frees the slot, so the second case starts
        // with no job held.
        QTest::keyClick(sheet, Qt::Key_Return);
        EXPECT_FALSE(shownWindow.burnedInExportSheet());
        EXPECT_FALSE(exports.burnedIn().job());
    }
    // One entry per export: the form was asked once for each of the two cases.
    EXPECT_EQ(burnIn->asked, (std::vector<bool>{true, true}));
    EXPECT_EQ(fileChooser->requests.front().suggestedName, "subtitles.mp4");
}

TEST_F(WindowVideoExportsTest, OverlayMovieAndTIFFPicturesTakeTheirRangeAndTheirSubtitles) {
    ContentView& shownWindow = window();
    VideoExportCommands& exports = shownWindow.videoExports();
    exportLoopOverlayMovie(shownWindow, folder / "loop-overlay.mov");
    EXPECT_EQ(frames(folder / "loop-overlay.mov"), "20") << "0.4 s to 1.2 s at 25 fps";
    EXPECT_EQ(noteTitles().back(), "notification.proResExported");
    EXPECT_TRUE(overlays->movieForms.at(0).offersLoop);

    // The movie takes every subtitle; the TIFF pictures only the selected ones, else all.
    const std::pair<std::set<std::size_t>, int> selections[] = {{{0, 2}, 2}, {{}, 3}};
    for (const auto& [selected, pictures] : selections) {
        std::set<Platform::Uuid> ids;
        for (std::size_t index : selected)
            ids.insert(project->entries().at(index).id);
        shownWindow.windowState().setSelectedIDs(ids);
        // Each selection writes to its own folder, pictures-2 or pictures-3, so the count of files
        // below is not mixed with the other's.
        const auto into = folder / ("pictures-" + std::to_string(pictures));
        overlays->tiffAnswer = TIFFOverlayChoice{{320, 180}, true, into};
        shownWindow.appActions().exportTIFFOverlay();
        ASSERT_TRUE(shownWindow.tiffExportSheet()) << "the pictures are written on a worker too";
        EXPECT_GT(ticksUntilStopped(exports.tiffOverlays()), 0);
        // Counts everything in the folder, so a leftover temporary would make this fail as well as
        // a missing picture.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(into), {}), pictures);
        EXPECT_EQ(noteTitles().back(), "notification.tiffExported (" + std::to_string(pictures) + ")");
        EXPECT_FALSE(shownWindow.tiffExportSheet()) << "a finished TIFF export tells itself in a note";
    }
    // The third subtitle keeps its number 003 although it is only the second picture written, and
    // the name carries its times, 1.4 to 1.8 s.
    EXPECT_TRUE(std::filesystem::exists(folder / "pictures-2" / "Overlay_003_00h00m01s400_00h00m01s800.tiff"));
}

// Slides every 5 s under a song have no rate to time on: the overlay movie takes the project's.
TEST_F(WindowVideoExportsTest, TheOverlayMovieOfSlidesIsAtTheProjectsRate) {
    ContentView& shownWindow = window(
        TestMedia::VideoSpec{
            .width = 320, .height = 180, .frameRateNumerator = 1, .frameRateDenominator = 5, .frameCount = 4},
        20, 24);
    // The clip's metadata is read in the background, so the export waits until the player knows
    // what kind of video it has.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownWindow.playerVM().mediaMetadata().has_value(); }, 10000));
    exportLoopOverlayMovie(shownWindow, folder / "slides-overlay.mov");
    const auto movie = ExportTest::probe(folder / "slides-overlay.mov").video;
    EXPECT_EQ(movie.value("r_frame_rate", ""), "24/1");
    // 0.8 s at 24 fps is 19.2 frames; the movie holds 20, so the started frame counts as a whole
    // one.
    EXPECT_EQ(movie.value("nb_read_frames", ""), "20") << "0.4 s to 1.2 s at 24 fps";
}

TEST_F(WindowVideoExportsTest, ACancelLeavesNoFileAndKeepsTheOlderOneOfThatName) {
    ContentView& shownWindow = window();
    VideoExportCommands& exports = shownWindow.videoExports();
    // A file of known content already stands under the name the export will use, so an early
    // overwrite would show.
    const auto older = folder.write("film.mov", "older film");
    burnIn->answer = BurnInChoice{ExportPreset::prores4444, false, {}};
    fileChooser->answer(older);
    shownWindow.appActions().exportBurnedIn();
    ExportProgressSheet* sheet = shownWindow.burnedInExportSheet();
    ASSERT_TRUE(sheet);
    // While the export runs, this button cancels it. The sheet is closed by the click, so the
    // pointer is not used after it.
    sheet->findChild<QPushButton*>("exportButton")->click();
    EXPECT_FALSE(shownWindow.burnedInExportSheet()) << "the sheet goes at once";
    EXPECT_TRUE(exports.burnedIn().job()->isCancelled());
    // The number of turns is not checked here, because a cancelled job may stop before the main
    // thread has had one.
    ticksUntilStopped(exports.burnedIn());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !exports.burnedIn().job(); }, 30000)) << "dropped once its worker stopped";
    EXPECT_EQ(TestSupport::readFile(older), "older film");
    EXPECT_TRUE(hiddenFiles().empty()) << "no temporary is left";
    EXPECT_EQ(noteTitles().size(), 0u) << "a cancel tells nothing";

    overlays->tiffAnswer = TIFFOverlayChoice{{320, 180}, true, folder.path()};
    // The name is the one the export gives the first subtitle, 0.2 to 0.6 s, so the export would
    // replace this very file.
    const auto olderPicture = folder.write("Overlay_001_00h00m00s200_00h00m00s600.tiff", "older picture");
    shownWindow.appActions().exportTIFFOverlay();
    // Cancelled through the slot this time, not through the sheet's button; the sheet must close
    // all the same.
    exports.tiffOverlays().cancel();
    EXPECT_FALSE(shownWindow.tiffExportSheet());
    ticksUntilStopped(exports.tiffOverlays());
    EXPECT_EQ(TestSupport::readFile(olderPicture), "older picture");
    // The second subtitle's picture, 0.8 to 1.2 s, must not appear either: a cancelled export puts
    // none of its pictures in place.
    EXPECT_FALSE(std::filesystem::exists(folder / "Overlay_002_00h00m00s800_00h00m01s200.tiff"));
    EXPECT_TRUE(hiddenFiles().empty());
}

TEST_F(WindowVideoExportsTest, AFolderThatCannotBeWrittenFailsWithAClearText) {
    ContentView& shownWindow = window();
    VideoExportCommands& exports = shownWindow.videoExports();
    // A plain file used as a folder makes every path under it fail with the system's "Not a
    // directory", with no need to change permissions.
    const auto notAFolder = folder.write("plain-file", "x");
    burnIn->answer = BurnInChoice{};
    fileChooser->answer(notAFolder / "film.mp4");
    shownWindow.appActions().exportBurnedIn();
    ticksUntilStopped(exports.burnedIn());
    ExportProgressSheet* sheet = shownWindow.burnedInExportSheet();
    ASSERT_TRUE(sheet);
    sheet->refresh();
    EXPECT_EQ(sheet->face(), ExportProgressSheet::Face::failed);
    const auto error = exports.burnedIn().job()->status().error.value_or("");
    // The text must hold both parts: the app's own message and the reason given by the system.
    EXPECT_NE(error.find("export.writeFailed"), std::string::npos) << error;
    EXPECT_NE(error.find("Not a directory"), std::string::npos) << error << ": the system's reason";
    EXPECT_EQ(sheet->findChild<QLabel*>("exportError")->text().toStdString(), error);
    // Return closes a failed sheet as it does a finished one, and the slot lets go of the job.
    QTest::keyClick(sheet, Qt::Key_Return);
    EXPECT_FALSE(exports.burnedIn().job());

    overlays->tiffAnswer = TIFFOverlayChoice{{320, 180}, false, notAFolder / "pictures"};
    shownWindow.appActions().exportTIFFOverlay();
    ticksUntilStopped(exports.tiffOverlays());
    // The note may come a little after the worker has stopped, so it is waited for before back()
    // is called on the list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shownWindow.notifier().notes().empty(); }, 30000));
    const auto& note = shownWindow.notifier().notes().back();
    EXPECT_EQ(note.title, "export.folderFailed");
    EXPECT_EQ(note.kind, AppNote::Kind::error);
    // The message is optional, so it must be present as well as not empty.
    EXPECT_TRUE(note.message && !note.message->empty());
}

TEST_F(WindowVideoExportsTest, TheOverlayCardFollowsItsExportAndItsCancelDoesNotWait) {
    ContentView& shownWindow = window();
    ExportJobSlot& slot = shownWindow.videoExports().overlayMovie();
    // An export that runs until the test lets it end.
    auto progress = std::make_shared<ExportProgress>();
    // Read by the worker and written by the test, hence atomic. The work captures it by reference,
    // so the job has to stop before this test returns.
    std::atomic<bool> release{false};
    // Started here, not on the worker, so that the advance below cannot be reset by a late start.
    progress->start();
    auto work = [&release, progress]() -> ExportJob::Outcome {
        // The loop watches only the release flag and not the cancel, so the job goes on after the
        // click below. That holds open the moment between a cancel and the real stop.
        while (!release.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        progress->finish(false);
        return Platform::fail(Platform::Error{"export.cancelled", {}, {}});
    };
    // The callback tells the slot that its job has stopped, which is what lets the slot drop it at
    // the end.
    slot.start(std::make_unique<ExportJob>(progress, work, [&slot](const ExportJob::Outcome&) { slot.jobStopped(); }));
    // 0.999 must read "99%": the percentage is cut, not rounded, so 100% does not show before the
    // export is done.
    progress->advance(0.999);
    // The card polls the progress; a loaded machine may need several polls before it shows.
    const auto shownPercent = [&] {
        ExportProgressSheet* shown = shownWindow.overlayMovieExportSheet();
        // Gives an empty text as long as there is no card, so the wait below goes on instead of
        // reading through a null pointer.
        return shown ? shown->findChild<QLabel*>("exportPercent")->text() : QString();
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownPercent() == "99%"; }, 30000)) << shownPercent().toStdString();
    ExportProgressSheet* card = shownWindow.overlayMovieExportSheet();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->isVisible());
    card->grab().save(QString::fromStdString((TestSupport::testOutputDir() / "overlay-export-card.png").string()));

    card->findChild<QPushButton*>("exportButton")->click();
    // The card and the work share one progress object, so the cancel is seen here while the worker
    // is still in its loop.
    EXPECT_TRUE(progress->isCancelled());
    EXPECT_FALSE(shownWindow.overlayMovieExportSheet()) << "closed before the export stopped";
    EXPECT_TRUE(slot.job()) << "held while its worker runs";
    // Set only after the checks above; released any earlier, the job could be gone before they
    // ran.
    release = true;
    ticksUntilStopped(slot);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !slot.job(); }, 30000));
}

} // namespace
} // namespace Shotmark::Testing
