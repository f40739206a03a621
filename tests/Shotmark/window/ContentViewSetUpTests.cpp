/*
 * Builds a whole ContentView around a prepared project and checks what showing it sets up: stored
 * media, profile, style, AI keys, player state, window sizes, validation and the timeline height.
 * A test fills the project first, then calls shown(), which hands the project and the shared
 * services to a new window. Results are read from the window, from the project it writes back to,
 * or from application-wide stores. Delays run on the manual scheduler, while work on other threads
 * is awaited through the main queue.
 */
#include "Shotmark/window/ContentView.h"

#include "FramewrightPlayer/DetachedVideoManager.h"
#include "FramewrightPlayer/PlayerViewModel.h"
#include "Platform/Defaults.h"
#include "Platform/Localizer.h"
#include "Platform/MainQueue.h"
#include "Platform/UndoManager.h"
#include "Shotmark/ai/AIKeyStore.h"
#include "Shotmark/ai/AIServices.h"
#include "Shotmark/ai/MemorySecretStore.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/SubtitleStyleStore.h"
#include "Shotmark/document/UndoCoordinator.h"
#include "Shotmark/norms/ProfileStore.h"
#include "Shotmark/timeline/TimelineContainerView.h"
#include "Shotmark/timeline/WaveformAreaView.h"
#include "Shotmark/window/WindowSizeTracker.h"
#include "Shotmark/window/WindowTimeline.h"
#include "Shotmark/window/WindowWaveformArea.h"
#include "tests/Shotmark/ai/support/KeyStoreCalls.h"

#include "tests/support/TempDir.h"
#include "tests/support/TestMedia.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

using Shotmark::AIKeyStore;
using Shotmark::ATAAProfile;
using Shotmark::ContentView;
using Shotmark::SubtitleProject;

namespace {

// Members are declared so that the view, which is given the project, the AI services and the
// scheduler, is destroyed before them.
class ContentViewSetUpTest : public ::testing::Test {
protected:
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    std::shared_ptr<SubtitleProject> project = std::make_shared<SubtitleProject>();
    // The AI keys in memory, so no window reaches the system keyring.
    TestSupport::TempDir folder;
    // Kept in a temporary folder, so AI settings neither come from nor reach those of the user.
    Platform::Defaults aiDefaults{folder / "defaults.json"};
    Shotmark::MemorySecretStore secrets;
    // Optional so that a test can build the services again over the same secrets and defaults, as
    // a later run of the application would.
    std::optional<Shotmark::AIServices> ai{std::in_place, secrets, aiDefaults};
    std::unique_ptr<ContentView> view;

    // The standard defaults outlive a test, and one test below stores a profile name there.
    // Without this removal the outcome would depend on the order of the tests.
    void SetUp() override {
        Platform::Defaults::standard().remove(Shotmark::ProfileStore::defaultProfileNameKey);
    }

    // Takes the project as it is at the call, so it must be prepared before. The new window is
    // built before the old one is destroyed, and a reference from an earlier call is invalid
    // afterwards.
    ContentView& shown() {
        view = std::make_unique<ContentView>(
            project, std::nullopt, std::make_shared<Platform::UndoManager>(scheduler), *ai, scheduler);
        view->show();
        return *view;
    }

    // Needs a window from shown(). Titles come in the notifier's order, so comparing the list
    // checks both order and number.
    std::vector<std::string> noteTitles() const {
        std::vector<std::string> titles;
        for (const auto& note : view->notifier().notes())
            titles.push_back(note.title);
        return titles;
    }
};

TEST_F(ContentViewSetUpTest, StoredMediaThatIsGoneIsToldOnce) {
    struct Case {
        std::optional<std::string> video;
        std::optional<std::string> audioOnly;
        std::vector<std::string> notes;
    };
    const std::string videoNotFound = Platform::Localizer::text("error.videoNotFound");
    const std::string audioNotFound = Platform::Localizer::text("error.audioNotFound");
    // When both files are gone, the third row expects the video's warning alone.
    const std::vector<Case> cases{
        {"/nonexistent/movie.mov", std::nullopt, {videoNotFound}},
        {std::nullopt, "/nonexistent/sound.wav", {audioNotFound}},
        {"/nonexistent/movie.mov", "/nonexistent/sound.wav", {videoNotFound}},
        {std::nullopt, std::nullopt, {}},
    };
    for (const auto& each : cases) {
        project = std::make_shared<SubtitleProject>();
        project->setPendingVideoPath(each.video);
        project->setPendingAudioOnlyPath(each.audioOnly);
        shown();
        EXPECT_EQ(noteTitles(), each.notes)
            << each.video.value_or("-") << " " << each.audioOnly.value_or("-");
        if (!each.notes.empty()) {
            EXPECT_EQ(view->notifier().notes().front().kind, Shotmark::AppNote::Kind::warning);
            // The detail's key is the title's key plus "Detail", for example
            // "error.videoNotFoundDetail". The video comes first here too, for the row with both
            // paths.
            EXPECT_EQ(view->notifier().notes().front().message,
                      Platform::Localizer::text((each.video ? "error.videoNotFound" : "error.audioNotFound") +
                                                std::string("Detail")));
        }
        EXPECT_FALSE(view->playerVM().videoURL());
        // A second appearance validates again but does not repeat the warning.
        view->hide();
        view->show();
        EXPECT_EQ(noteTitles(), each.notes);
    }
}

TEST_F(ContentViewSetUpTest, AStoredVideoIsLoadedAndItsLetterboxMeasured) {
    TestSupport::TempDir folder;
    TestMedia::VideoSpec video;
    video.shots = {{0, {200, 120, 60}}};
    // The bars should measure 12 / 90 = 0.133 of the height. The tolerance of 0.02 allows just
    // under two rows of error from encoding and measuring.
    video.blackBarHeight = 12; // of 90 rows
    const auto movie = folder / "movie.mp4";
    TestMedia::writeMedia(movie, {video, {}});
    project->setPendingVideoPath(movie.string());
    auto& styles = Shotmark::SubtitleStyleStore::shared();
    shown();
    // The address is there as soon as the window is shown; only the letterbox has to be waited
    // for.
    EXPECT_EQ(view->playerVM().videoURL(), movie);
    EXPECT_EQ(project->videoURL(), movie);
    EXPECT_TRUE(view->notifier().notes().empty());
    // The measurement ends later, through the main queue. Both conditions are needed, because the
    // checks below compare the project's value with the one the shared style store uses.
    ASSERT_TRUE(Platform::MainQueue::drainUntil(
        [&] { return styles.letterboxReady() && project->detectedLetterbox(); }, 20.0));
    ASSERT_TRUE(project->detectedLetterbox());
    EXPECT_NEAR(project->detectedLetterbox()->top, 12.0 / 90, 0.02);
    EXPECT_NEAR(project->detectedLetterbox()->bottom, 12.0 / 90, 0.02);
    EXPECT_EQ(styles.activeLetterbox(), project->detectedLetterbox());
}

TEST_F(ContentViewSetUpTest, AnEmptyNewProjectTakesTheDefaultProfile) {
    shown();
    // With no default name stored, an empty project gets the Netflix profile in place of the
    // cinemaFR one it starts with.
    EXPECT_EQ(project->ataaProfile(), ATAAProfile::netflix());
}

TEST_F(ContentViewSetUpTest, ProjectsWithSubtitlesOrAnotherProfileKeepTheirs) {
    // One subtitle is enough to keep the profile, even though it is still the one a new project
    // starts with.
    project->addEntry(1.0);
    shown();
    EXPECT_EQ(project->ataaProfile(), ATAAProfile::cinemaFR());

    project = std::make_shared<SubtitleProject>();
    ATAAProfile own = ATAAProfile::cinemaFR();
    // Here the project is empty, but a single changed field makes the profile the project's own.
    own.fps = 30;
    project->setAtaaProfile(own);
    shown();
    EXPECT_EQ(project->ataaProfile(), own);
}

TEST_F(ContentViewSetUpTest, ADefaultProfileNameWithoutProfileChangesNothing) {
    // An unknown name is not treated like a missing one: the project keeps cinemaFR and does not
    // fall back to Netflix.
    Platform::Defaults::standard().set(Shotmark::ProfileStore::defaultProfileNameKey, "No such profile");
    shown();
    EXPECT_EQ(project->ataaProfile(), ATAAProfile::cinemaFR());
}

TEST_F(ContentViewSetUpTest, TheFormerAIKeyMovesToItsProviderOnceWhenAWindowIsShown) {
    const std::string anthropic = AIKeyStore::keychainService(Shotmark::AIProviderKind::anthropic);
    // The space and the line break around the key are there on purpose: the moved key is expected
    // without them.
    ASSERT_TRUE(secrets.add(AIKeyStore::legacyService, AIKeyStore::account, " sk-former\n"));
    shown();
    // The key moves on the key store's thread, so the test waits for the provider's flag before it
    // reads the secret.
    ASSERT_TRUE(Platform::MainQueue::drainUntil(
        [&] { return aiDefaults.boolValue(AIKeyStore::keyFlagName(Shotmark::AIProviderKind::anthropic)); },
        30));
    EXPECT_EQ(secrets.lookup(anthropic, AIKeyStore::account).secret, "sk-former");
    EXPECT_TRUE(aiDefaults.boolValue(AIKeyStore::migratedFlag));
    EXPECT_TRUE(aiDefaults.boolValue(AIKeyStore::keyFlagName(Shotmark::AIProviderKind::anthropic)));

    // The user removes the moved key; a window of a later run must not bring the former one back.
    secrets.remove(anthropic, AIKeyStore::account);
    // The window was given the services, so it has to go before emplace() destroys them.
    view.reset();
    // The same secrets and defaults carry over, including the flag that the move was done.
    ai.emplace(secrets, aiDefaults);
    shown();
    AITestSupport::migrateKeys(ai->keys()); // after the window's own, on the key store's one thread
    // noSuchItem says that the entry is absent, which a failed read would not prove.
    EXPECT_EQ(secrets.contains(anthropic, AIKeyStore::account), Shotmark::SecretOutcome::noSuchItem);
}

TEST_F(ContentViewSetUpTest, TheProjectsStyleBecomesTheApplicationsStyle) {
    Shotmark::SubtitleStyleProfile style;
    style.fontSize = 61;
    project->setSubtitleStyle(style);
    shown();
    // The store is shared by the application, so the whole style is compared, not just the size
    // set above.
    EXPECT_EQ(Shotmark::SubtitleStyleStore::shared().style(), style);
}

TEST_F(ContentViewSetUpTest, TheSavedMuteStatePositionAndLoopReachThePlayer) {
    Shotmark::ViewStateData state;
    state.isMuted = true;
    state.currentTime = 12.5;
    project->setViewState(state);
    project->setLoopRegion(FramewrightCore::LoopRegion{2.0, 4.0});
    project->setLoopEnabled(true);
    shown();
    EXPECT_TRUE(view->playerVM().isMuted());
    // The saved position is handed over as the place to seek to first; this project has no video
    // to seek in yet.
    EXPECT_EQ(view->playerVM().initialSeekTime(), 12.5);
    EXPECT_EQ(view->playerVM().loopRegion(), (FramewrightCore::LoopRegion{2.0, 4.0}));
}

TEST_F(ContentViewSetUpTest, AFinishedResizeIsKeptBesideTheSavedViewState) {
    Shotmark::ViewStateData state;
    // A field that resizing has no part in. It shows at the end whether the size was merged into
    // the saved state or replaced it.
    state.snapMode = 2;
    project->setViewState(state);
    ContentView& window = shown();
    // Lets the events of the first show run out, so that the resize below is the one that gets
    // recorded.
    for (int round = 0; round < 4; ++round)
        QCoreApplication::processEvents();
    window.resize(1000, 640);
    QCoreApplication::processEvents();
    // The size is stored once it has been still for this delay, so the project is read after it.
    scheduler.advance(Shotmark::WindowSizeTracker::settleDelay);
    ASSERT_TRUE(project->viewState());
    EXPECT_EQ(project->viewState()->windowWidth, 1000);
    EXPECT_EQ(project->viewState()->windowHeight, 640);
    EXPECT_EQ(project->viewState()->snapMode, 2);
}

TEST_F(ContentViewSetUpTest, TheDetachedVideoWindowComesBackAndItsStateIsKept) {
    Shotmark::ViewStateData state;
    state.detachedVideoVisible = true;
    state.detachedVideoX = 100;
    state.detachedVideoY = 120;
    state.detachedVideoWidth = 500;
    state.detachedVideoHeight = 320;
    project->setViewState(state);
    ContentView& window = shown();
    ASSERT_TRUE(window.detachedVideo().isDetached());
    EXPECT_EQ(window.detachedVideo().windowFrame(), QRect(100, 120, 500, 320));
    EXPECT_TRUE(window.appActions().isDetached);

    using Shotmark::AppActions;
    // Runs the command the way a menu would, through a member of the window's current actions.
    // appActions() is asked again afterwards, since isDetached has changed.
    AppActions::run(std::optional(window.appActions()), &AppActions::toggleDetachedVideo);
    EXPECT_FALSE(window.detachedVideo().isDetached());
    EXPECT_EQ(project->viewState()->detachedVideoVisible, false);
    EXPECT_EQ(project->viewState()->detachedVideoWidth, 500) << "the frame stays for the next time";
    EXPECT_FALSE(window.appActions().isDetached);
}

TEST_F(ContentViewSetUpTest, EditsRevalidateOnceTheyPauseAndProfileChangesAtOnce) {
    project->addEntry(1.0);
    ContentView& window = shown();
    // The counts in this test rise and fall with the subtitles: one validation for each.
    EXPECT_EQ(window.validation().validations().size(), 1u);

    window.undoCoordinator().performEdit("undo.addSubtitle", [&] { project->addEntry(5.0); });
    scheduler.advance(0.2);
    // The second edit comes at 0.2 s. At 0.4 s nothing has run, though a wait counted from the
    // first edit would be over; at 0.5 s, 0.3 s after the second, all three subtitles are
    // validated.
    window.undoCoordinator().performEdit("undo.addSubtitle", [&] { project->addEntry(9.0); });
    scheduler.advance(0.2);
    EXPECT_EQ(window.validation().validations().size(), 1u) << "a further edit restarts the wait";
    scheduler.advance(0.1);
    EXPECT_EQ(window.validation().validations().size(), 3u);

    // Removing a subtitle leaves two. The profile change then validates them without any advance
    // of the scheduler.
    project->modifyEntries([](auto& entries) { entries.pop_back(); });
    project->setAtaaProfile(ATAAProfile::netflix());
    EXPECT_EQ(window.validation().validations().size(), 2u);
}

// A long list is validated on a worker while the window is built: when the window appears, every
// subtitle is validated and nothing is left to land.
TEST_F(ContentViewSetUpTest, ALongListIsValidatedWhenTheWindowAppears) {
    // One more than the constant, to reach the pass on a worker.
    const std::size_t count = Shotmark::ValidationCaches::workerPassSubtitles + 1;
    std::vector<Shotmark::SubtitleEntry> entries;
    for (std::size_t i = 0; i < count; ++i)
        entries.push_back(Shotmark::SubtitleEntry::blank(0, 2.0 * static_cast<double>(i),
                                                         2.0 * static_cast<double>(i) + 0.2));
    project->setEntries(std::move(entries));
    ContentView& window = shown();
    // No events are processed and no time is advanced after shown(), so the results must already
    // be in place.
    EXPECT_EQ(window.validation().validations().size(), count);
    EXPECT_FALSE(window.validation().isPassUnderWay());
}

TEST_F(ContentViewSetUpTest, TheSubtitleUnderAPausedPlayheadIsActiveWhileFollowing) {
    const auto entry = project->addEntry(0.0);
    // The rest of the test relies on the subtitle starting at 0, where 0.5 s can fall inside it.
    ASSERT_EQ(entry.timeStart, 0.0);
    ContentView& window = shown();
    window.settings().setFlag(Shotmark::WindowSettings::Flag::autoFollow, true);
    window.playerVM().setCurrentTime(0.5);
    EXPECT_EQ(window.activeTracker().id(), entry.id);

    window.settings().setFlag(Shotmark::WindowSettings::Flag::autoFollow, false);
    // A new time makes the tracker decide again; with following off, it must give up the subtitle
    // it had.
    window.playerVM().setCurrentTime(0.6);
    EXPECT_EQ(window.activeTracker().id(), std::nullopt);
}

TEST_F(ContentViewSetUpTest, TheTimelineHeightIsRestoredAndFollowsTheHandle) {
    // At 1200 the formula gives 756.2. At 600 it would give 336.2, so the lower bound of 400
    // applies. A height of 0 has its own answer, 430.
    EXPECT_EQ(ContentView::maxWaveformHeight(0), 430);
    EXPECT_EQ(ContentView::maxWaveformHeight(600), 400);
    EXPECT_NEAR(ContentView::maxWaveformHeight(1200), (1200 - 34) * 0.7 - 60, 1e-9);

    struct Case {
        double stored;
        double height;
        int drawn;
    };
    // In a window 600 high, 330 is kept as it is. 80 is kept as the height but drawn at 120, the
    // least the area takes. 1e9 is cut to the maximum of 400, and a negative value gives the
    // default of 280.
    for (const auto& each :
         std::vector<Case>{{330, 330, 330}, {80, 80, 120}, {1e9, 400, 400}, {-5, 280, 280}}) {
        Shotmark::ViewStateData state;
        state.waveformHeight = each.stored;
        project->setViewState(state);
        auto& window = shown();
        window.resize(1000, 600);
        EXPECT_EQ(window.waveformHeight(), each.height) << each.stored;
        EXPECT_EQ(window.waveformArea().view()->height(), each.drawn) << each.stored;
        // Gives the next row a fresh project, and after the last row leaves one without a stored
        // height for the drag below.
        project = std::make_shared<SubtitleProject>();
    }

    auto& window = shown();
    auto* handle = window.findChild<QWidget*>("waveformResizeHandle");
    ASSERT_NE(handle, nullptr);
    // The position inside the handle stays at (5, 5) while the global one changes, so the drag has
    // to be measured in global coordinates.
    auto send = [&](QEvent::Type type, double y, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(5, 5), QPointF(5, y), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(handle, &event);
    };
    send(QEvent::MouseButtonPress, 500, Qt::LeftButton);
    send(QEvent::MouseMove, 470, Qt::LeftButton);
    // The release counts as well: from 500 to 460 is 40 upwards, and 280 + 40 = 320. Stopping at
    // the last move would give 310.
    send(QEvent::MouseButtonRelease, 460, Qt::NoButton);
    EXPECT_EQ(window.waveformHeight(), 320);
    ASSERT_TRUE(project->viewState());
    EXPECT_EQ(project->viewState()->waveformHeight, 320);
}

} // namespace
