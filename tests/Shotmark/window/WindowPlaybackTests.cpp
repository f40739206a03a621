// The document window keeps the subtitle under the playhead, the list and the playback anchor in step
// with the player (without media: the player's time moves on seeks alone).
#include "Shotmark/window/ContentView.h"

#include "FramewrightPlayer/PlayerViewModel.h"
#include "Platform/UndoManager.h"
#include "Shotmark/ai/AIServices.h"
#include "Shotmark/ai/MemorySecretStore.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/list/SubtitleListView.h"
#include "Shotmark/toolbar/MainToolbar.h"
#include "Shotmark/window/TransportBar.h"

#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QToolButton>

#include <gtest/gtest.h>

using Shotmark::SubtitleEntry;
using Flag = Shotmark::WindowSettings::Flag;

namespace {

// The members are built in the order they are declared, and the view comes last because it is
// handed the project, the AI services, the scheduler and the clock. It is also destroyed first,
// while those still exist. The constructor's body fills the project once the view is there, so the
// view has to take up the new list by itself.
class WindowPlaybackTest : public ::testing::Test {
protected:
    WindowPlaybackTest() {
        // Subtitle i runs from 1 + 2i to 2 + 2i seconds, with a gap of one second after it.
        // Subtitle 20 runs from 41 to 42.
        std::vector<SubtitleEntry> entries;
        for (int i = 0; i < 60; ++i)
            entries.push_back(SubtitleEntry::blank(0, 1.0 + 2 * i, 2.0 + 2 * i));
        project->setEntries(entries);
        view.resize(1200, 700);
        view.show();
        view.settings().setFlag(Flag::autoFollow, true);
    }
    ~WindowPlaybackTest() override {
        // Stops a playback that a test left running, before the members are destroyed.
        if (view.playerVM().isPlaying()) view.playerVM().togglePlayPause();
    }

    const SubtitleEntry& entry(std::size_t index) const { return project->entries()[index]; }

    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    std::shared_ptr<Shotmark::SubtitleProject> project = std::make_shared<Shotmark::SubtitleProject>();
    TestSupport::TempDir folder;
    Platform::Defaults aiDefaults{folder / "defaults.json"};
    Shotmark::MemorySecretStore secrets;
    Shotmark::AIServices ai{secrets, aiDefaults};
    Shotmark::ContentView view{project, std::nullopt, std::make_shared<Platform::UndoManager>(scheduler),
                               ai,      scheduler,    clock};
};

TEST_F(WindowPlaybackTest, ASeekWhilePausedMarksTheSubtitleThereAndCentresTheList) {
    auto& list = *view.subtitleList();
    view.playerVM().seek(81.5); // inside subtitle 40
    EXPECT_EQ(view.activeTracker().id(), entry(40).id);
    // The mark is there right after the seek, but the list scrolls over time, so the scheduler is
    // moved on before the offset is compared.
    scheduler.advance(3.0);
    const auto centred = list.offsetShowing(entry(40).id, 0.5);
    ASSERT_TRUE(centred);
    EXPECT_NEAR(list.offset(), *centred, 1.0);

    // In a gap the list goes to the last subtitle started, and nothing is marked.
    view.playerVM().seek(22.5);
    EXPECT_EQ(view.activeTracker().id(), std::nullopt);
    scheduler.advance(3.0);
    // 22.5 lies between subtitle 10, which ends at 22, and subtitle 11, which starts at 23.
    EXPECT_NEAR(list.offset(), *list.offsetShowing(entry(10).id, 0.5), 1.0);

    view.settings().setFlag(Flag::autoFollow, false);
    // 5.5 is inside subtitle 2, from 5 to 6, so the missing mark comes from the flag being off and
    // not from a gap.
    view.playerVM().seek(5.5);
    EXPECT_EQ(view.activeTracker().id(), std::nullopt);
    ASSERT_TRUE(project->viewState());
    EXPECT_EQ(project->viewState()->autoFollow, false);
}

TEST_F(WindowPlaybackTest, PlaybackAnchorsThePlayheadAndFollowsWithTheList) {
    auto& player = view.playerVM();
    player.seek(0.05);
    player.togglePlayPause();
    EXPECT_EQ(player.currentTime(), 0); // a start this close to 0 starts at 0
    EXPECT_TRUE(view.listScroller().isInPlayback());
    EXPECT_TRUE(view.windowState().listFollowsPlayback());

    // A seek during playback must set a new anchor that ties the player's time to the clock's
    // present time.
    player.seek(41.2);
    const auto& anchor = view.windowState().playheadAnchor();
    ASSERT_TRUE(anchor);
    EXPECT_EQ(anchor->playerTime, 41.2);
    EXPECT_EQ(anchor->wallTime, clock.now());
    EXPECT_EQ(anchor->skipBlendCount, 2);

    // The driver follows from the anchor on the clock: 0.6 s later the list shows subtitle 20.
    scheduler.advance(0.6);
    // The player itself does not advance without media. The anchor does: 41.2 + 0.6 = 41.8, still
    // inside subtitle 20.
    EXPECT_EQ(view.activeTracker().id(), entry(20).id);

    player.togglePlayPause();
    EXPECT_FALSE(view.listScroller().isInPlayback());
    EXPECT_FALSE(view.windowState().listFollowsPlayback());
}

TEST_F(WindowPlaybackTest, AStopWithReturnToStartAsksTheTimelineBackEachTime) {
    auto& player = view.playerVM();
    player.setReturnToStartOnStop(true);
    player.seek(12);
    // The token is compared as well as the time because both stops ask for the same time, 12; only
    // a token that grows by one shows that the second stop asked again.
    const auto before = view.windowState().timelineScrollRequest().token;
    for (int i = 1; i <= 2; ++i) {
        player.togglePlayPause();
        player.togglePlayPause();
        EXPECT_EQ(view.windowState().timelineScrollRequest().token, before + i);
        EXPECT_EQ(view.windowState().timelineScrollRequest().time, 12);
    }
    player.setReturnToStartOnStop(false);
}

TEST_F(WindowPlaybackTest, TheTransportStepsFromSubtitleToSubtitle) {
    auto* bar = view.transportBar();
    bar->button("nextSubtitleButton")->click();
    bar->button("nextSubtitleButton")->click();
    ASSERT_EQ(view.windowState().selectedIDs().size(), 1u);
    const auto selected = *view.windowState().selectedIDs().begin();
    bar->button("previousSubtitleButton")->click();
    ASSERT_EQ(view.windowState().selectedIDs().size(), 1u);
    // Checks only that the step back reaches another subtitle, not which one.
    EXPECT_NE(*view.windowState().selectedIDs().begin(), selected);
}

// The toolbar counts the whole list's issues and selection: it is made again when they change,
// never because the playhead moved, paused or playing.
TEST_F(WindowPlaybackTest, PlayheadMovesLeaveTheToolbarAsItWas) {
    auto& toolbar = *view.toolbar();
    // The validation of the new list has run.
    scheduler.advance(1.0);
    QCoreApplication::processEvents();
    ASSERT_EQ(toolbar.state().entryCount, 60);
    // A count of -1 cannot come from a real list, so it serves as a mark: if the toolbar is made
    // again, the count goes back to 60.
    Shotmark::ToolbarState marked = toolbar.state();
    marked.entryCount = -1;
    toolbar.setState(marked);
    auto& player = view.playerVM();
    const auto moveTo = [&](double time) {
        player.seek(time);
        scheduler.advance(0.1);
        QCoreApplication::processEvents();
    };
    // The times fall inside subtitles and in gaps, so the subtitle under the playhead changes too:
    // 11.5 is inside subtitle 5, while 10.5 and 12.5 are in the gaps around it.
    for (double time : {3.5, 41.2, 80.0})
        moveTo(time);
    player.togglePlayPause();
    for (double time : {10.5, 11.5, 12.5})
        moveTo(time);
    EXPECT_EQ(toolbar.state().entryCount, -1);

    // Shows that the mark can be overwritten at all: a change of selection has the toolbar made
    // again, and without this the check above would also pass for a toolbar that never updates.
    view.windowState().setSelectedIDs({entry(3).id});
    QCoreApplication::processEvents();
    EXPECT_EQ(toolbar.state().entryCount, 60);
}

} // namespace
