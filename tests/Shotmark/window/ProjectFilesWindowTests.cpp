// The project media panel as the document window offers it: from the toolbar and the menu command,
// over real media, with the player following what the panel asks for.
#include "tests/Shotmark/window/WindowFixture.h"

#include "FramewrightPlayer/PlayerViewModel.h"
#include "Platform/MainQueue.h"
#include "Shotmark/commands/WindowCommands.h"
#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/project/AudioSourceRow.h"
#include "Shotmark/project/AudioSourcesSection.h"
#include "Shotmark/project/EmbeddedTracksSection.h"
#include "Shotmark/project/MediaFileRow.h"
#include "Shotmark/project/PrimarySourceSection.h"
#include "Shotmark/project/ProjectFilesView.h"
#include "Shotmark/project/ProjectMediaCommands.h"
#include "Shotmark/shell/QtLocalization.h"
#include "Shotmark/toolbar/FacePopoverButton.h"
#include "Shotmark/toolbar/MainToolbar.h"

#include "tests/support/TestMedia.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <fstream>
#include <set>
#include <thread>

namespace Shotmark::Testing {
namespace {

using Path = std::filesystem::path;

// Shows a document window over a project folder on disk, with a second temporary folder for media
// outside the project. Tests act through the panel's own buttons, then let the event loop turn
// before they look at the project, the player or the files, because workers report back through
// that loop.
class ProjectFilesWindowTest : public WindowFixture {
protected:
    ProjectFilesWindowTest() {
        // Workers hand their results to the Qt event loop, as in the application.
        Platform::MainQueue::markMainThread();
        // A queued connection runs the work in a later turn of the event loop, not inside the
        // call. A worker's result is therefore invisible to a test until it calls settle or one of
        // the waiting helpers.
        Platform::MainQueue::setDispatcher([](std::function<void()> work) {
            QMetaObject::invokeMethod(qApp, std::move(work), Qt::QueuedConnection);
        });
        std::filesystem::create_directories(projectFolder);
    }
    ~ProjectFilesWindowTest() override {
        // The window goes first, while the queue still has its dispatcher; the dispatcher is then
        // emptied so that this test's lambda does not stay installed for the next one.
        view.reset();
        Platform::MainQueue::setDispatcher({});
    }

    // A video with two embedded audio tracks, made once for every test: each works on its own copy.
    static void SetUpTestSuite() {
        // Shared by the whole suite and released in TearDownTestSuite. Tests copy the video out of
        // this folder, since several of them rename or move their file.
        mediaFolder = new TestSupport::TempDir();
        TestMedia::MediaSpec spec;
        // The 75 frames last as long as the 3 s audio tracks; the panel is later expected to show
        // "3s" for this file.
        spec.video = TestMedia::VideoSpec{.width = 320, .height = 180, .frameCount = 75};
        spec.audioTracks = {{.durationSeconds = 3, .language = "fra"},
                            {.durationSeconds = 3, .language = "eng"}};
        TestMedia::writeMedia(*mediaFolder / "video.mp4", spec);
    }
    static void TearDownTestSuite() { delete mediaFolder; }
    static inline TestSupport::TempDir* mediaFolder = nullptr;

    // A saved project whose video has two embedded audio tracks, shown with its media loaded.
    ContentView& windowWithVideo(const std::string& videoName = "bobine 1.mp4") {
        // Overwriting lets a test call this more than once with the same name.
        std::filesystem::copy_file(*mediaFolder / "video.mp4", projectFolder / videoName,
                                   std::filesystem::copy_options::overwrite_existing);
        project->setVideoURL(projectFolder / videoName);
        ContentView& window = shown();
        window.setFileURL(projectFolder / "film.shotmark");
        window.resize(1280, 800);
        // The player finds the embedded tracks some time after the window is shown, so tests that
        // pick a track must not start before both are listed.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return window.playerVM().embeddedAudioTracks().size() == 2; }, 30000));
        return window;
    }
    Path separateWav(const Path& where) const {
        TestMedia::AudioSpec sound{.durationSeconds = 2, .codec = TestMedia::AudioCodec::PCM16};
        TestMedia::writeMedia(where, {.audioTracks = {sound}});
        return where;
    }

    // Opens the video's rename editor, types the name and presses Return.
    static QLineEdit* typeVideoRename(ProjectFilesView& panel, const char* name) {
        // Works for a video under the default name of windowWithVideo, because the editor is
        // expected to open with "bobine 1", the name without its extension.
        MediaFileRow* primary = panel.primarySection()->row();
        control(primary, "renameButton")->click();
        settle();
        auto* field = control<QLineEdit>(primary, "renameField");
        EXPECT_EQ(field->text(), "bobine 1");
        field->selectAll();
        QTest::keyClicks(field, name);
        // Return starts the rename and comes back before the file has necessarily moved; callers
        // wait with waitForTransfers and then settle before checking paths.
        QTest::keyClick(field, Qt::Key_Return);
        return field;
    }
    bool hasNote(const std::string& title) const {
        const auto titles = noteTitles();
        return std::find(titles.begin(), titles.end(), title) != titles.end();
    }

    ProjectFilesView& openPanel() {
        // Goes through the toolbar button as a user would, so the panel is looked up inside the
        // popover after the click.
        view->toolbar()->projectFilesButton()->click();
        settle();
        // EXPECT is used because the fatal ASSERT macros need a function returning void; the same
        // holds for the control helper.
        auto* panel = view->toolbar()->projectFilesButton()->popover()->findChild<ProjectFilesView*>();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    static void settle() {
        // The second pass delivers events that handlers posted during the first.
        QApplication::processEvents();
        QApplication::processEvents();
    }
    bool waitForTransfers() {
        // Waiting also turns the event loop, which is what lets the worker's result arrive and end
        // the busy state. Gives up with false after 20 s.
        return QTest::qWaitFor([&] { return !view->projectMedia().transfers().isBusy(); }, 20000);
    }
    // Searches all descendants by object name and by type. The default finds push buttons, so tool
    // buttons, labels and fields need their type spelled out or the lookup fails.
    template <class T = QPushButton> static T* control(QWidget* in, const char* name) {
        T* found = in->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Writes a picture for a person to look at; the test checks that it was saved, not what it
    // shows.
    static void savePicture(QWidget& widget, const std::string& name) {
        const auto file = TestSupport::testOutputDir() / name;
        std::filesystem::create_directories(file.parent_path());
        EXPECT_TRUE(widget.grab().save(QString::fromStdString(file.string())));
    }

    // Initialised from the base fixture's folder before the constructor body runs, which then
    // creates the directory.
    Path projectFolder = folder / "Projet";
    TestSupport::TempDir elsewhere;
};

TEST_F(ProjectFilesWindowTest, TheToolbarItemAndTheMenuCommandOpenThePanel) {
    EXPECT_TRUE(SymbolRegistry::missing(ProjectFilesView::symbolNames()).isEmpty());
    EXPECT_TRUE(SymbolRegistry::missing(MainToolbar::symbolNames()).isEmpty());
    // This file is not created: it lies outside the project folder and is absent, which gives both
    // the external media state and the missing status checked below.
    project->setVideoURL(elsewhere / "ailleurs.mov");
    ContentView& window = shown();
    FacePopoverButton* button = window.toolbar()->projectFilesButton();
    ASSERT_TRUE(button->isVisibleTo(window.toolbar()));
    EXPECT_FALSE(window.toolbar()->state().hasExternalMedia) << "a project never saved is not orange";
    // Once the project has a place on disk, its media can be compared with that folder, and the
    // same video now counts as external.
    window.setFileURL(projectFolder / "film.shotmark");
    settle();
    EXPECT_TRUE(window.toolbar()->state().hasExternalMedia);

    const AppActions record = window.appActions();
    ASSERT_TRUE(record.fichiersProjet);
    record.fichiersProjet();
    EXPECT_TRUE(window.showProjectFilesPopover());
    record.fichiersProjet(); // opens, never closes
    EXPECT_TRUE(window.showProjectFilesPopover());
    settle();
    auto* panel = button->popover()->findChild<ProjectFilesView*>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->model().isUnsaved);
    EXPECT_EQ(panel->model().primary.status, MediaStatus::missing);
    // The toggle closes an open panel, unlike the menu command called twice above.
    window.toggleProjectFilesPopover();
    EXPECT_FALSE(window.showProjectFilesPopover());
}

TEST_F(ProjectFilesWindowTest, TracksComparisonRenameAndCopyReachTheProjectAndThePlayer) {
    ContentView& window = windowWithVideo();
    const Path wav = separateWav(elsewhere / "voix off.wav");
    // The returned source carries the id by which its row and the comparison are found later.
    const AudioSource source = project->addAudioSource(wav);
    ProjectFilesView& panel = openPanel();
    ASSERT_TRUE(panel.tracksSection()->isVisibleTo(&panel));

    // The second embedded track plays.
    control(panel.tracksSection()->findChild<QWidget*>("embeddedTrack1"), "activateButton")->click();
    settle();
    // Indexes start at 0, so 1 is the second track. Both sides are checked because the click has
    // to change the project and also reach the player.
    EXPECT_EQ(project->selectedEmbeddedTrackIndex(), 1);
    EXPECT_EQ(window.playerVM().selectedEmbeddedTrackIndex(), 1);
    EXPECT_EQ(panel.tracksSection()
                  ->findChild<QWidget*>("embeddedTrack1")
                  ->findChild<QWidget*>("activeBadge")
                  ->isVisibleTo(&panel),
              true);

    // The video's sound, then the separate file, as the comparison waveform.
    MediaFileRow* primary = panel.primarySection()->row();
    control<QToolButton>(primary, "comparisonToggle")->click();
    settle();
    EXPECT_EQ(project->waveformComparisonID(), "video");
    // Choosing a comparison waveform counts as a change to the document.
    EXPECT_TRUE(undoManager->isModified());
    AudioSourceRow* row = panel.sourcesSection()->row(source.id);
    // The source row wraps a file row: the comparison, copy and location controls are looked up in
    // the inner one, activation and removal in the outer one.
    control<QToolButton>(row->row(), "comparisonToggle")->click();
    settle();
    EXPECT_EQ(project->waveformComparisonID(), source.id.string());
    // The project holds a single comparison id, so choosing the separate file releases the video
    // and its button goes back to the plain symbol.
    EXPECT_EQ(control<QToolButton>(primary, "comparisonToggle")->property("symbol"), "waveform");

    // The separate file plays, is copied into the project and plays from there.
    control(row, "activationButton")->click();
    settle();
    EXPECT_EQ(window.playerVM().externalAudioURL(), wav);
    control(row->row(), "copyButton")->click();
    ASSERT_TRUE(waitForTransfers());
    settle();
    const Path copied = projectFolder / "voix off.wav";
    EXPECT_EQ(project->audioSources()[0].path, copied.string());
    // The player moves to the copy without another click on the activation button.
    EXPECT_EQ(window.playerVM().externalAudioURL(), copied);
    EXPECT_TRUE(std::filesystem::exists(wav)) << "the original stays where it was";
    EXPECT_EQ(control<QLabel>(row->row(), "location")->accessibleName().toStdString(),
              "project.relative voix off.wav");
    // A file that already lies in the project folder has nothing left to copy, so the button
    // disappears.
    EXPECT_FALSE(control(row->row(), "copyButton")->isVisibleTo(row));

    // The video, in the project folder, is renamed through the editor; its extension stays.
    QLineEdit* field = typeVideoRename(panel, "  Bobine finale  ");
    ASSERT_TRUE(waitForTransfers());
    settle();
    // The spaces typed around the name are trimmed and .mp4 is put back: "  Bobine finale  "
    // becomes "Bobine finale.mp4".
    EXPECT_EQ(project->videoURL(), projectFolder / "Bobine finale.mp4");
    EXPECT_EQ(window.playerVM().videoURL(), projectFolder / "Bobine finale.mp4");
    EXPECT_TRUE(std::filesystem::exists(projectFolder / "Bobine finale.mp4"));
    EXPECT_FALSE(std::filesystem::exists(projectFolder / "bobine 1.mp4"));
    EXPECT_TRUE(hasNote("notification.renamed Bobine finale.mp4"));
    EXPECT_FALSE(field->isVisibleTo(primary));

    // Reveal hands the file to the desktop, which says where it is when no file manager answers;
    // remove takes the source out at once.
    auto& desktop = dynamic_cast<FakeDesktop&>(window.commands().context.desktop);
    control(primary, "revealButton")->click();
    EXPECT_EQ(desktop.shownInFolder, std::vector{projectFolder / "Bobine finale.mp4"});
    EXPECT_FALSE(hasNote("desktop.noFileManager"));
    // From here the fake desktop reports failure, so the same click has to produce the note that
    // the first one did not.
    desktop.succeeds = false;
    control(primary, "revealButton")->click();
    // One local list serves both the search and the end check, since iterators of two different
    // lists cannot be compared.
    const auto notes = window.notifier().notes();
    const auto unanswered = std::find_if(notes.begin(), notes.end(), [](const AppNote& note) {
        return note.title == "desktop.noFileManager";
    });
    ASSERT_NE(unanswered, notes.end());
    // The message names the folder that holds the file, not the file itself.
    EXPECT_EQ(unanswered->message, "desktop.folderIs " + projectFolder.string());
    EXPECT_EQ(unanswered->kind, AppNote::Kind::warning);
    // The removed source was the one playing, so the player must drop its external sound too; with
    // no source left, the whole section hides.
    control(row, "removeButton")->click();
    settle();
    EXPECT_TRUE(project->audioSources().empty());
    EXPECT_FALSE(window.playerVM().externalAudioURL());
    EXPECT_FALSE(panel.sourcesSection()->isVisibleTo(&panel));
}

// A click on "rename" hands the keys to the name field, the name without its extension selected,
// so what the user types replaces it.
TEST_F(ProjectFilesWindowTest, RenameTakesTheKeysWithTheNameSelected) {
    windowWithVideo();
    // The file is written straight into the project folder, so both cases rename media inside the
    // project.
    const AudioSource source = project->addAudioSource(separateWav(projectFolder / "voix off.wav"));
    ProjectFilesView& panel = openPanel();
    const struct {
        const char* name;
        MediaFileRow* row;
        const char* shownName;
        const char* typed;
        Path renamed;
    } cases[] = {
        {"the video", panel.primarySection()->row(), "bobine 1", "Generique",
         projectFolder / "Generique.mp4"},
        {"an audio source", panel.sourcesSection()->row(source.id)->row(), "voix off", "Voix temoin",
         projectFolder / "Voix temoin.wav"}};
    for (const auto& each : cases) {
        // Sends real mouse events, whereas click() calls the button directly; where the keys go
        // after a real click is the point of this test.
        QTest::mouseClick(control(each.row, "renameButton"), Qt::LeftButton);
        settle();
        auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_EQ(field, control<QLineEdit>(each.row, "renameField")) << each.name;
        EXPECT_EQ(field->selectedText(), each.shownName) << each.name;
        // Typing goes to whichever widget has the focus, not to the field found by name, so a lost
        // focus makes the rename fail. Nothing is selected by the test: the editor's own selection
        // must make the typed name replace the old one.
        QTest::keyClicks(QApplication::focusWidget(), each.typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_TRUE(waitForTransfers());
        settle();
        EXPECT_TRUE(std::filesystem::exists(each.renamed)) << each.name;
    }
    EXPECT_EQ(project->videoURL(), projectFolder / "Generique.mp4");
    EXPECT_EQ(project->audioSources()[0].path, (projectFolder / "Voix temoin.wav").string());
}

// The player may fail to open the video's former place: a reload begun before the rename (a
// separate sound given up, the own sound played again) or a file it had not opened yet. That failure
// is stale whether it is heard before or after the project follows the rename.
// The player still holds the former video when the project takes the new one: the panel must not
// give the new file the length of the one it replaced.
TEST_F(ProjectFilesWindowTest, AVideoChosenInPlaceOfAnotherShowsItsOwnLength) {
    ContentView& window = windowWithVideo();
    ProjectFilesView& panel = openPanel();
    // The first length must be on display before the swap, otherwise there would be no old value
    // that could wrongly stay.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.model().primary.duration == "3s"; }, 30000));
    const Path longer = projectFolder / "bobine 2.mp4";
    // 250 frames against the 75 of the first video: 3 s x 250 / 75 = 10 s, far enough apart to
    // tell the two lengths from each other.
    TestMedia::writeMedia(longer,
                          {.video = TestMedia::VideoSpec{.width = 320, .height = 180, .frameCount = 250}});
    // The answer is set before the click, so it is ready when the panel asks for a file.
    fileChooser->answer(longer);
    control(panel.primarySection(), "replaceButton")->click();
    // Above 9 s the player can no longer be reporting the 3 s video; the panel's own text is
    // waited for separately because it may follow later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.playerVM().duration() > 9; }, 30000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel.model().primary.duration == "10s"; }, 30000))
        << panel.model().primary.duration.value_or("none");
    EXPECT_EQ(panel.model().primary.fileName, "bobine 2.mp4");
}

TEST_F(ProjectFilesWindowTest, TheConsolidationFolderDialogStartsInTheProjectFolderWithItsOwnConfirmLabel) {
    // The video lies outside the project folder, which is what makes the panel offer to
    // consolidate.
    const Path outside = elsewhere / "rushes.mp4";
    TestMedia::writeMedia(outside, {.video = TestMedia::VideoSpec{.width = 320, .height = 180, .frameCount = 25}});
    project->setVideoURL(outside);
    ContentView& window = shown();
    window.setFileURL(projectFolder / "film.shotmark");
    ProjectFilesView& panel = openPanel();
    auto* consolidate = panel.findChild<QPushButton*>("consolidateButton");
    // The button may turn visible some time after the panel opens. The lambda tests the pointer as
    // well, so a button that was not found ends in a failed wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return consolidate && consolidate->isVisible(); }, 30000));
    consolidate->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fileChooser->requests.empty(); }, 30000));
    // No answer was given to the chooser, so the request can be examined and the video must stay
    // where it was.
    const FileChooserRequest& request = fileChooser->requests.back();
    EXPECT_EQ(request.acceptLabel, "button.consolidateHere");
    EXPECT_EQ(request.message, "panel.consolidateDestination");
    EXPECT_EQ(request.directory, projectFolder);
    EXPECT_EQ(project->videoURL(), outside) << "a cancelled choice changes nothing";
}

TEST_F(ProjectFilesWindowTest, AFailedLoadOfTheRenamedVideoLeavesTheProjectOnTheRenamedFile) {
    const Path former = projectFolder / "bobine 1.mp4";
    const Path renamed = projectFolder / "Bobine finale.mp4";
    // Both orders run in full: the failure comes after the project took the new name, or while the
    // finished rename is still waiting in the queue.
    for (const bool heardBeforeTheProjectFollows : {false, true}) {
        SCOPED_TRACE(heardBeforeTheProjectFollows ? "heard while renaming" : "heard after the rename");
        ContentView& window = windowWithVideo();
        typeVideoRename(openPanel(), "Bobine finale");
        if (heardBeforeTheProjectFollows) {
            // The worker moves the file; the event loop does not turn, so the main thread has not
            // heard that it is done.
            for (int waited = 0; std::filesystem::exists(former) && waited < 3000; ++waited)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            // The loop above gives the worker up to 3000 x 10 ms = 30 s. Sleeping does not turn
            // the event loop, so the transfer still counts as busy although the file has moved.
            ASSERT_FALSE(std::filesystem::exists(former));
            ASSERT_TRUE(window.projectMedia().transfers().isBusy());
            // The former path no longer exists, so loading it now makes the player fail in the
            // middle of the rename.
            window.playerVM().setVideoURL(former);
        } else {
            ASSERT_TRUE(waitForTransfers());
            settle();
            window.playerVM().setVideoURL(former);
        }
        // Checked before the event loop turns again, to prove that the player did fail on the
        // former path; without that, the missing error note below would prove nothing.
        ASSERT_EQ(window.playerVM().failedFile(), former);
        ASSERT_TRUE(waitForTransfers());
        settle();
        EXPECT_EQ(project->videoURL(), renamed);
        EXPECT_FALSE(hasNote("error.videoLoad"));
        // Checked for this order alone: here the project takes the new name after the failure, and
        // that change must bring the player to the renamed file.
        if (heardBeforeTheProjectFollows) {
            EXPECT_EQ(window.playerVM().videoURL(), renamed) << "the player follows the project";
            EXPECT_FALSE(window.playerVM().loadFailed());
        }
        // Each round starts afresh: the window closes before its video is deleted, and the new
        // name must be free again for the next rename.
        view.reset();
        std::filesystem::remove(renamed);
        project->setVideoURL(std::nullopt);
    }
}

TEST_F(ProjectFilesWindowTest, TheWindowKeepsRespondingDuringALargeCopy) {
    const Path big = elsewhere / "mixage 5.1.wav";
    {
        // The inner block closes the stream, so all the bytes are written out before the copy
        // starts.
        std::ofstream out(big, std::ios::binary);
        std::string block(1 << 20, '\0');
        // Fills the block with a pattern that repeats every 251 bytes instead of zeros; byte 9,
        // for example, is 279 % 251 = 28.
        for (std::size_t i = 0; i < block.size(); ++i)
            block[i] = static_cast<char>(i * 31 % 251);
        // 500 blocks of 1 MiB make 524,288,000 bytes, enough for the copy to last several turns of
        // the event loop.
        for (int megabytes = 0; megabytes < 500; ++megabytes)
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
    const AudioSource source = project->addAudioSource(big);
    ContentView& window = shown();
    window.setFileURL(projectFolder / "film.shotmark");
    ProjectFilesView& panel = openPanel();
    AudioSourceRow* row = panel.sourcesSection()->row(source.id);
    QProgressBar* progress = control<QProgressBar>(row->row(), "transferProgress");

    // A main-thread timer counts the turns of the event loop while the copy runs, and samples the
    // progress the row shows.
    int ticks = 0;
    // A set keeps each value once, so its size tells how many different progress values were
    // shown.
    std::set<int> shownProgress;
    QTimer heartbeat;
    heartbeat.setInterval(5);
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        ++ticks;
        if (progress->isVisibleTo(row)) shownProgress.insert(progress->value());
    });
    heartbeat.start();
    control(row->row(), "copyButton")->click();
    // Checked with no event loop turn in between: the click has started the copy but not waited
    // for it, and the project keeps the old path until the copy is done.
    EXPECT_TRUE(window.projectMedia().transfers().isBusy()) << "the click returns while the copy runs";
    EXPECT_EQ(project->audioSources()[0].path, big.string());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.projectMedia().transfers().isBusy(); }, 120000));
    heartbeat.stop();
    settle();

    // The bounds are low on purpose: a fast disk leaves little time, but a blocked main thread
    // would give hardly any ticks and no second progress value.
    EXPECT_GE(ticks, 5);
    EXPECT_GE(shownProgress.size(), 2u) << "the progress moved while the window kept drawing";
    EXPECT_EQ(project->audioSources()[0].path, (projectFolder / big.filename()).string());
    // The shift gives 500 x 1,048,576, the exact size written above, so a truncated copy fails
    // here.
    EXPECT_EQ(std::filesystem::file_size(projectFolder / big.filename()), std::uintmax_t(500) << 20);
    EXPECT_FALSE(progress->isVisibleTo(row));
    for (const auto& note : window.notifier().notes())
        EXPECT_NE(note.kind, AppNote::Kind::progress) << "the progress note goes with the copy";
}

// The panel as a French user sees it: a video with two tracks, a separate audio file that is
// missing, one outside the project, and the rename editor open.
TEST_F(ProjectFilesWindowTest, PicturesOfThePanel) {
    // Made before the window so that the texts are French from the start, and kept alive until the
    // test ends.
    const QtLocalization french{QLocale("fr_FR")};
    ContentView& window = windowWithVideo("Bobine 3 - VF.mp4");
    project->addAudioSource(projectFolder / "voix témoin.wav"); // missing
    const AudioSource outside = project->addAudioSource(separateWav(elsewhere / "musique seule.wav"));
    // The outside file is made both the playing source and the comparison waveform, so the picture
    // shows those states as well.
    project->setActiveAudioSourceID(outside.id);
    project->setWaveformComparisonID(outside.id.string());
    ProjectFilesView& panel = openPanel();
    // Sources keep the order in which they were added: index 0 is the missing file, index 1 the
    // one whose length is awaited. The size is tested first so that the index is valid.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return panel.model().sources.size() == 2 && panel.model().sources[1].duration; }, 30000));
    settle();
    EXPECT_EQ(panel.model().sources[0].status, MediaStatus::missing);
    EXPECT_TRUE(panel.model().primary.duration);
    savePicture(*window.toolbar()->projectFilesButton()->popover(), "project-files-panel.png");

    // Opens the editor without typing, so the second picture shows the field as the user first
    // meets it.
    control(panel.primarySection()->row(), "renameButton")->click();
    settle();
    savePicture(*window.toolbar()->projectFilesButton()->popover(), "project-files-rename.png");
}

} // namespace
} // namespace Shotmark::Testing
