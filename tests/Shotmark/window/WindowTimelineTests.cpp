// The document window's timeline under the transport bar, fed from the window and editing through it.
#include "Shotmark/window/WindowTimeline.h"

#include "FramewrightCore/TimecodeFormatter.h"
#include "FramewrightPlayer/MediaPlayer.h"
#include "FramewrightPlayer/PlayerViewModel.h"
#include "Platform/DecimalNumber.h"
#include "Platform/Localizer.h"
#include "Platform/MainQueue.h"
#include "Platform/Scheduler.h"
#include "Platform/UndoManager.h"
#include "Shotmark/ai/AIServices.h"
#include "Shotmark/ai/MemorySecretStore.h"
#include "Shotmark/analysis/ShotmarkViewModel.h"
#include "Shotmark/analysis/WaveformViewModel.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/timeline/CombinedTimelineLane.h"
#include "Shotmark/timeline/TimelineContainerView.h"
#include "Shotmark/timeline/WaveformAreaView.h"
#include "Shotmark/window/ContentView.h"
#include "Shotmark/window/TransportBar.h"
#include "Shotmark/window/WindowWaveformArea.h"
#include "Shotmark/windowmodel/WindowSettings.h"

#include "tests/support/TempDir.h"
#include "tests/support/TestMedia.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

// Upper bound in milliseconds for the waits on the player, the waveform and their clocks.
// QTest::qWaitFor returns as soon as its condition holds, so the full 20 s pass only when a test
// is about to fail.
constexpr int timelineTimeoutMs = 20000;

// A one-line subtitle with everything else left at its defaults. Times are in seconds. Tests read
// the ids back from the project's entries once these are set.
SubtitleEntry subtitle(double start, double end, std::string line) {
    SubtitleEntry entry;
    entry.timeStart = start;
    entry.timeEnd = end;
    entry.lines = {std::move(line)};
    return entry;
}

// A real ContentView on a project, an undo manager and AI services of its own. A test calls open()
// first, then acts through the lane, the keyboard or the window's models, and checks the project,
// the settings and the timeline's inputs. Mouse positions come from at(), which turns a time into
// a pixel of the lane at its present zoom and scroll.
class WindowTimelineTest : public ::testing::Test {
protected:
    // Work for the main queue is posted to Qt's event loop, queued even when it comes from the
    // main thread. It therefore runs only when a test processes events or waits, not inside the
    // call that dispatched it.
    WindowTimelineTest() {
        Platform::MainQueue::markMainThread();
        Platform::MainQueue::setDispatcher([](std::function<void()> work) {
            QMetaObject::invokeMethod(qApp, std::move(work), Qt::QueuedConnection);
        });
    }
    // The dispatcher is shared by the whole process, so it is emptied here rather than left in
    // place for the next test.
    ~WindowTimelineTest() override { Platform::MainQueue::setDispatcher({}); }

    // Sets the entries before the window is built, so the window starts with them. The fixed size
    // keeps pixel positions comparable between runs, and the wait for exposure comes before any
    // geometry is read or mouse event sent. The wait is an EXPECT because ASSERT cannot be used in
    // a function that returns a value.
    ContentView& open(std::vector<SubtitleEntry> entries) {
        project->setEntries(std::move(entries));
        window = std::make_unique<ContentView>(project, std::nullopt, undoManager, ai);
        window->resize(1440, 900);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return *window;
    }

    // Valid only after open(): until then there is no window to ask.
    TimelineContainerView& timeline() { return *window->timeline().view(); }
    QWidget& lane() { return timeline().lane(); }

    // The lane's x of a time, in the lane's coordinates.
    QPoint at(double seconds, double y) {
        // The layout is read at each call, so a point must be computed after any scroll or zoom it
        // should reflect. For example, at 72 pixels a second with no scroll, 6 s gives x = 432.
        // Rounding to a whole pixel can shift the time by half a pixel, hence the tolerances on
        // dragged times.
        const auto& layout = timeline().layout();
        return QPoint(
            static_cast<int>(std::lround(seconds * layout.pixelsPerSecond() - layout.scrollOffset())),
            static_cast<int>(y));
    }

    // Presses, moves and releases like a hand: the gesture sees points on the way, not one jump.
    // Both points are in the lane's coordinates and are fixed before the press, so scrolling
    // during the drag would not shift them.
    void drag(QPoint from, QPoint to) {
        QTest::mousePress(&lane(), Qt::LeftButton, {}, from);
        // Moves to one third, two thirds and then the whole way, so the last move already stands
        // where the button is released.
        for (int step = 1; step <= 3; ++step)
            QTest::mouseMove(&lane(), from + (to - from) * step / 3);
        QTest::mouseRelease(&lane(), Qt::LeftButton, {}, to);
        // Lets queued work run before the test reads the project.
        QApplication::processEvents();
    }

    // Members are destroyed in reverse order: the window goes first, then the undo manager, the
    // project and the AI services, and the folder last. The services are built from the secrets
    // and defaults, so those two must stay declared above them.
    TestSupport::TempDir folder;
    // The defaults file lies in the test's own folder, so values do not carry over from one test
    // to another.
    Platform::Defaults aiDefaults{folder / "defaults.json"};
    MemorySecretStore secrets;
    AIServices ai{secrets, aiDefaults};
    std::shared_ptr<SubtitleProject> project = std::make_shared<SubtitleProject>();
    std::shared_ptr<Platform::UndoManager> undoManager = std::make_shared<Platform::UndoManager>();
    std::unique_ptr<ContentView> window;
};

TEST_F(WindowTimelineTest, TheLaneSelectsAndMovesSubtitlesAsOneUndoStep) {
    open({subtitle(1, 3, "Un"), subtitle(5, 7, "Deux"), subtitle(10, 12, "Trois")});
    // The last subtitle ends at 12 s, so 12 + 2 = 14.
    ASSERT_DOUBLE_EQ(timeline().layout().duration(), 14) << "two seconds past the last subtitle";
    const auto ids = std::vector{project->entries()[0].id, project->entries()[1].id};
    // Six tenths of the way down the lane falls on the blocks; the ruler is near the top.
    const double blockY = lane().height() * 0.6;

    // 6 s is the middle of the second subtitle (5–7 s), well away from its edges, so the press
    // takes the block and not a handle.
    QTest::mouseClick(&lane(), Qt::LeftButton, {}, at(6, blockY));
    EXPECT_EQ(window->windowState().selectedIDs(), std::set{ids[1]});
    // With Shift the first subtitle joins the selection instead of replacing it.
    QTest::mouseClick(&lane(), Qt::LeftButton, Qt::ShiftModifier, at(2, blockY));
    EXPECT_EQ(window->windowState().selectedIDs(), (std::set{ids[0], ids[1]}));
    // The window's selection reaches the lane.
    window->windowState().setSelectedIDs({ids[0]});
    EXPECT_EQ(timeline().lane().gestures().inputs().selectedIDs, std::set{ids[0]});

    // Two seconds to the right takes 5–7 s to about 7–9 s, still clear of the third subtitle at 10
    // s. The dragged block is not the selected one: the block under the pointer moves.
    drag(at(6, blockY), at(8, blockY));
    const auto& moved = project->entries()[1];
    EXPECT_NEAR(moved.timeStart, 7, 0.05);
    // The start depends on pixel rounding, but both edges shift by the same amount, so the
    // duration is held to a far tighter bound.
    EXPECT_NEAR(moved.timeEnd - moved.timeStart, 2, 1e-9);
    EXPECT_EQ(undoManager->undoActionName(), Platform::Localizer::text("undo.moveSubtitle"));
    // The drag sent several mouse moves, yet a single undo brings the start back to 5 s.
    undoManager->undo();
    EXPECT_DOUBLE_EQ(project->entries()[1].timeStart, 5);
}

// The cuts the window shows are the ones its drags and nudges snap to, also cuts added later.
TEST_F(WindowTimelineTest, BlocksSnapToTheWindowsCuts) {
    // At 25 fps a frame lasts 0.04 s, which sets the size of the nudges below.
    ATAAProfile profile = ATAAProfile::cinemaFR();
    profile.fps = 25;
    project->setAtaaProfile(profile);
    project->setCutPoints({10.0});
    open({subtitle(1, 3, "Un"), subtitle(10, 12, "Deux")});
    window->timeline().dragState().setSnapEnabled(true);
    const auto id = project->entries()[1].id;
    window->windowState().setSelectedIDs({id});
    // Looks the subtitle up by its id at each call, so it reads the entry as it stands after the
    // latest edit.
    const auto times = [&] {
        const auto entry = *project->entry(id);
        return std::pair{entry.timeStart, entry.timeEnd};
    };

    // One frame on, the start is still within reach of its cut: it stays, and nothing is recorded.
    QTest::keyClick(window->windowHandle(), Qt::Key_Period);
    // The nudge would give 10.04 s, and the cut at 10 s pulls it back. The times are compared
    // exactly, as a snapped edge takes the cut's own value.
    EXPECT_EQ(times(), std::pair(10.0, 12.0));
    EXPECT_FALSE(undoManager->canUndo());
    // The shifted key moves by a whole second, far enough to leave the cut's reach: 10–12 s
    // becomes 11–13 s.
    QTest::keyClick(window->windowHandle(), Qt::Key_Greater, Qt::ShiftModifier);
    EXPECT_EQ(times(), std::pair(11.0, 13.0));

    // The end dragged to 0.07 s before a cut added now lands on it.
    project->setCutPoints({10.0, 14.0});
    const double blockY = lane().height() * 0.6;
    // The press is 0.02 s inside the end at 13 s, close enough to take the edge rather than the
    // block, so the start stays at 11 s while the end lands on 14 s.
    drag(at(12.98, blockY), at(13.93, blockY));
    EXPECT_EQ(times(), std::pair(11.0, 14.0));
}

// Three subtitles at the minimum duration with no gaps (24 fps: 16 frames, 4 of gap), cuts near the
// middle one's edges: dragged towards a cut, neither edge nor the block can meet every rule, so the
// subtitle stays where it was. With room, an edge snaps to its cut, and one undo puts back exactly
// what was there.
TEST_F(WindowTimelineTest, EdgesDraggedTowardsCutsKeepTheNormsRulesAndUndoExactly) {
    // Each cut lies a little beyond an edge used below: 1.75 is 0.25 s before the second
    // subtitle's start at 2.0, 2.9 is about 0.23 s after its end at 2.667, and 5.5 is half a
    // second before the fourth's start.
    project->setCutPoints({1.75, 2.9, 5.5});
    open({subtitle(32 / 24.0, 2.0, "Un"), subtitle(2.0, 64 / 24.0, "Deux"), subtitle(64 / 24.0, 80 / 24.0, "Trois"),
          subtitle(6, 8, "Quatre")});
    auto& dragState = window->timeline().dragState();
    dragState.setSnapEnabled(true);
    // The times above are counted in frames of 24 fps and the refusals rest on the norms being
    // locked, so the test stops here if either default differs.
    ASSERT_TRUE(dragState.ataaLock());
    ASSERT_EQ(dragState.profile().fps, 24);
    const auto before = project->entries();
    const double blockY = lane().height() * 0.6;
    // Neighbouring blocks share their edges exactly. Two pixels inwards make the press fall in the
    // intended block and not in the one next to it.
    const QPoint inside(2, 0);

    // A start at 1.75 s would run into the first subtitle, which ends at 2.0 s and is already at
    // the minimum duration, so it cannot be shortened to make room.
    drag(at(2.0, blockY) + inside, at(1.75, blockY) + inside);
    EXPECT_EQ(project->entries(), before) << "left edge";
    // The same on the other side: an end at 2.9 s would overlap the third subtitle, which starts
    // at 2.667 s.
    drag(at(64 / 24.0, blockY) - inside, at(2.9, blockY) - inside);
    EXPECT_EQ(project->entries(), before) << "right edge";
    // Half a second to the right would put the block at about 2.5–3.17 s, on top of the third
    // subtitle.
    drag(at(2.33, blockY), at(2.83, blockY));
    EXPECT_EQ(project->entries(), before) << "move";

    // The third subtitle ends at 3.333 s, so there is room here. The pointer stops 0.05 s past the
    // cut and the start settles on 5.5 exactly.
    drag(at(6.0, blockY) + inside, at(5.45, blockY) + inside);
    EXPECT_EQ(project->entries()[3].timeStart, 5.5);
    EXPECT_EQ(project->entries()[3].timeEnd, 8.0);
    undoManager->undo();
    // Whole entries are compared, without tolerance: undo has to put back the stored values, not
    // values recomputed from the drag.
    EXPECT_EQ(project->entries(), before);
}

TEST_F(WindowTimelineTest, RequestsAndSwitchesOfTheWindowReachTheTimeline) {
    // Subtitle i starts at 2i seconds and lasts 1.5 s, so the last one ends at 119.5 s and the
    // lane has plenty to scroll through.
    std::vector<SubtitleEntry> entries;
    for (int i = 0; i < 60; ++i)
        entries.push_back(subtitle(i * 2.0, i * 2.0 + 1.5, "Ligne " + std::to_string(i)));
    open(std::move(entries));
    auto& layout = timeline().layout();
    ASSERT_DOUBLE_EQ(layout.scrollOffset(), 0);

    window->windowState().requestTimelineScroll(80);
    // The requested time is not put at the left edge but three tenths of the way across the view.
    EXPECT_NEAR(layout.time(0.3 * layout.viewWidth()), 80, 0.01) << "the time at the follow mark";

    // The norms switch is one for the window and its timeline.
    window->timeline().dragState().setAtaaLock(false);
    // The switch is set once from each side, so both directions of the link are checked.
    EXPECT_FALSE(window->windowState().ataaLock());
    window->windowState().setAtaaLock(true);
    EXPECT_TRUE(window->timeline().dragState().ataaLock());
    // So are the automatic fit and free burn, which the drags obey.
    for (const bool on : {true, false}) {
        // Both values are set in turn, so at least one of them is a real change whatever the
        // defaults are.
        window->settings().setFlag(WindowSettings::Flag::autoFit, on);
        project->setIsFreeBurnMode(on);
        EXPECT_EQ(window->timeline().dragState().autoFit(), on);
        EXPECT_EQ(window->timeline().dragState().isFreeBurnMode(), on);
    }

    // A double click on a block opens it in the list.
    QTest::mouseDClick(&lane(), Qt::LeftButton, {}, at(80.5, lane().height() * 0.6));
    // The first line takes the focus once the list has scrolled there.
    auto* scheduler = dynamic_cast<Platform::ManualScheduler*>(&Platform::Scheduler::shared());
    // The delay is skipped by advancing the shared scheduler by hand, which works only if the test
    // run has installed a manual one.
    ASSERT_NE(scheduler, nullptr);
    scheduler->advance(TimelineSubtitleCommands::openFocusDelay);
    ASSERT_TRUE(window->windowState().subtitleFocusRequest());
    EXPECT_TRUE(window->windowState().editMode());
    // The block at 80.5 s is entry 40, counted from zero: it starts at 40 × 2 = 80 s and ends at
    // 81.5 s.
    EXPECT_EQ(window->windowState().subtitleFocusRequest()->index, 40);
    EXPECT_EQ(window->windowState().selectedIDs(), std::set{project->entries()[40].id});

    // A double click in the ruler adds a cut, undoably.
    QTest::mouseDClick(&lane(), Qt::LeftButton, {}, at(85, 10));
    // 85 s also lies within subtitle 42 (84–85.5 s), so it is the height of the click, 10 pixels
    // from the top, that makes it a click in the ruler.
    ASSERT_EQ(project->cutPoints().size(), 1u);
    EXPECT_NEAR(project->cutPoints()[0], 85, 0.05);
    undoManager->undo();
    EXPECT_TRUE(project->cutPoints().empty());
}

// What the timeline reads out while paused, and the order of its bars.
TEST_F(WindowTimelineTest, ReadOutsFollowTheZoomAndTheBarsStandInOrder) {
    std::vector<SubtitleEntry> entries;
    for (int i = 0; i < 60; ++i)
        entries.push_back(subtitle(i * 2.0, i * 2.0 + 1.5, "Ligne " + std::to_string(i)));
    open(std::move(entries));
    auto& layout = timeline().layout();
    const auto visible = [&] {
        return timeline().findChild<QLabel*>("timelineStatusSpan")->text().toStdString();
    };
    // The span is the view's width divided by its scale: 1440 pixels at 72 a second would read
    // 20.0s.
    const auto expected = [&] {
        return Platform::DecimalNumber::fixed(layout.viewWidth() / layout.pixelsPerSecond(), 1) + "s visible";
    };
    EXPECT_EQ(visible(), expected());
    layout.setZoom(2.0, 0);
    EXPECT_EQ(visible(), expected()) << "zoomed while paused";
    // Guards the comparison above: had the zoom changed nothing, the read-out and the expected
    // text would still agree.
    EXPECT_NE(visible(), "20.0s visible");
    // The default gain of 2.25 reads as C's "%.1f" does.
    EXPECT_EQ(timeline().findChild<QLabel*>("timelineGainReadout")->text(), "2.2x");

    window->settings().setFlag(WindowSettings::Flag::showSectionBar, true);
    window->settings().setFlag(WindowSettings::Flag::showMinimap, true);
    // The flags change the bars of an open window; the events must run before their positions are
    // read.
    QApplication::processEvents();
    // A missing bar is reported by name and gives -1, so the comparisons below go on without a
    // null pointer.
    const auto top = [&](const char* name) {
        auto* bar = timeline().findChild<QWidget*>(name);
        EXPECT_NE(bar, nullptr) << name;
        EXPECT_TRUE(bar != nullptr && bar->isVisible()) << name;
        return bar != nullptr ? bar->geometry().top() : -1;
    };
    EXPECT_LT(top("timelineToolbar"), top("sectionBar"));
    EXPECT_LT(top("sectionBar"), top("timelineOverview"));
    EXPECT_LT(top("timelineOverview"), lane().geometry().top());
    window->settings().setFlag(WindowSettings::Flag::showSectionBar, false);
}

TEST_F(WindowTimelineTest, TheTimelineFollowsAPlayingVideoWithItsWaveform) {
    TestMedia::MediaSpec spec;
    spec.video = TestMedia::VideoSpec{};
    spec.video->width = 640;
    spec.video->height = 360;
    spec.video->frameCount = 500;
    // The second shot starts at frame 250 of 500, halfway through the 20 s, which is the cut at 10
    // s set below.
    spec.video->shots = {{0, {20, 40, 110}, 0}, {250, {90, 30, 30}, 0}};
    TestMedia::AudioSpec audio;
    audio.durationSeconds = 20;
    // Ten tones of 1.2 s, one every two seconds, their amplitude climbing from 0.2 to 0.74, so the
    // waveform in the saved picture has gaps and a visible rise.
    for (int i = 0; i < 10; ++i)
        audio.tones.push_back({.startSeconds = i * 2.0,
                               .durationSeconds = 1.2,
                               .frequencyHz = 440,
                               .amplitude = 0.2 + 0.06 * i});
    spec.audioTracks = {audio};
    TestMedia::writeMedia(folder / "movie.mp4", spec);

    std::vector<SubtitleEntry> entries;
    for (int i = 0; i < 12; ++i)
        entries.push_back(subtitle(0.5 + i * 1.6, 1.7 + i * 1.6, "Réplique " + std::to_string(i + 1)));
    open(std::move(entries));
    project->setCutPoints({10});
    window->playerVM().setVideoURL(folder / "movie.mp4");
    window->waveformVM().load(folder / "movie.mp4");
    // The player and the waveform load the same file separately, so both have to be ready.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return window->playerVM().duration() > 0 && !window->waveformVM().samples().empty(); },
        timelineTimeoutMs));
    // The subtitles end at 19.3 s; with a video loaded, the timeline's duration is the media's.
    EXPECT_NEAR(timeline().inputs().duration, 20, 0.1);
    EXPECT_FALSE(timeline().inputs().samples.empty());
    EXPECT_EQ(timeline().inputs().data.cutPoints(), std::vector<double>{10});

    window->windowState().setSelectedIDs({project->entries()[3].id});
    window->playerVM().seek(4);
    window->playerVM().play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return timeline().isClockRunning(); }, timelineTimeoutMs));
    // While playing the model's time stands still; the timeline reads the player's own clock.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return window->playerVM().player().currentTime() > 7; }, timelineTimeoutMs));
    // The follow mark is at three tenths of the view. With 20 s across, that is 6 s, so at more
    // than 7 s the playhead has reached it and the lane has begun to scroll.
    const auto& layout = timeline().layout();
    const double followed = layout.pixelsPerSecond() * window->playerVM().player().currentTime() -
                            timeline().scrollOffsetOverride().value_or(layout.scrollOffset());
    // The player's clock runs on between the lane's last update and this reading, hence a margin
    // of a twentieth of the width.
    EXPECT_NEAR(followed, 0.3 * layout.viewWidth(), 0.05 * layout.viewWidth()) << "the playhead is held";
    const auto file = TestSupport::testOutputDir() / "window-timeline-playing.png";
    window->grab().save(QString::fromStdString(file.string()));
    window->playerVM().stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !timeline().isClockRunning(); }, timelineTimeoutMs));
}

// Played into the end with the lane showing 0–20 s: libmpv keeps the last frame open and the window
// plays on. The lane holds the playhead and keeps still; the read-out keeps the player's time
// whatever is clicked there.
TEST_F(WindowTimelineTest, StandingAtTheMediaEndTheLaneAndTheReadOutKeepThePlayersTime) {
    TestMedia::MediaSpec spec;
    spec.video = TestMedia::VideoSpec{};
    // 30 s at 25 fps. The last frame, number 749 from zero, starts at 749 / 25 = 29.96 s, the time
    // waited for below.
    spec.video->frameCount = 750;
    TestMedia::writeMedia(folder / "movie.mp4", spec);
    open({});
    window->playerVM().setVideoURL(folder / "movie.mp4");
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->playerVM().duration() > 0; }, timelineTimeoutMs));
    const auto& layout = timeline().layout();
    ASSERT_DOUBLE_EQ(layout.scrollOffset(), 0);
    auto& player = window->playerVM().player();
    // Leaves a second and a half to play before the end.
    window->playerVM().seek(28.5);
    QTest::keyClick(window->windowHandle(), Qt::Key_Space);
    ASSERT_TRUE(window->playerVM().isPlaying());
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.currentTime() >= 29.96 - 1e-3; }, timelineTimeoutMs));

    double previousOffset = 0;
    // Forty samples 50 ms apart watch the lane for about two seconds. In each, the playhead must
    // be in view and the offset must not fall back, which would show as the lane jumping to and
    // fro.
    for (int sample = 0; sample < 40; ++sample) {
        QTest::qWait(50);
        const double offset = timeline().scrollOffsetOverride().value_or(layout.scrollOffset());
        const double x = player.currentTime() * layout.pixelsPerSecond() - offset;
        ASSERT_TRUE(x >= 0 && x <= layout.viewWidth()) << "sample " << sample << ": x " << x;
        ASSERT_GE(offset, previousOffset - 1e-6) << "sample " << sample;
        previousOffset = offset;
    }
    EXPECT_TRUE(window->playerVM().isPlaying()) << "the player stands at the end without pausing";

    auto* readOut = window->transportBar()->timeLabel();
    // Reads the player's time anew at each call instead of comparing with a time noted earlier.
    const auto showsPlayersTime = [&] {
        const auto time = FramewrightCore::TimecodeFormatter::srtTimestamp(player.currentTime());
        return readOut->text().contains(QString::fromStdString(time));
    };
    EXPECT_TRUE(showsPlayersTime()) << readOut->text().toStdString();
    // Noted first, so the checks below hold whichever way the setting starts.
    const bool seekOnSelect = window->settings().flag(WindowSettings::Flag::seekOnSelect);
    // Each switch is flipped in the first round and put back in the second, so the read-out is
    // checked after both changes.
    for (int round = 0; round < 2; ++round) {
        window->transportBar()->button("returnOnStopToggle")->click();
        EXPECT_TRUE(showsPlayersTime()) << "the return toggle: " << readOut->text().toStdString();
        QTest::keyClick(window->windowHandle(), Qt::Key_F);
        EXPECT_EQ(window->settings().flag(WindowSettings::Flag::seekOnSelect),
                  round == 0 ? !seekOnSelect : seekOnSelect);
        EXPECT_TRUE(showsPlayersTime()) << "F: " << readOut->text().toStdString();
        // The checks above look right after each action; this one gives queued updates time to
        // arrive and replace the text.
        QTest::qWait(100);
        EXPECT_TRUE(showsPlayersTime()) << "later: " << readOut->text().toStdString();
    }
    window->playerVM().stop();
}

// A few seconds of tones, the audio of an audio-only project.
std::filesystem::path writeTones(const std::filesystem::path& file) {
    TestMedia::AudioSpec audio;
    audio.durationSeconds = 6;
    audio.codec = TestMedia::AudioCodec::PCM16;
    for (int i = 0; i < 6; ++i)
        audio.tones.push_back(
            {.startSeconds = i * 1.0, .durationSeconds = 0.5, .frequencyHz = 440, .amplitude = 0.3});
    TestMedia::writeMedia(file, {std::nullopt, {audio}});
    return file;
}

// Saves the area as it looks now to the test output, for a person to look at; the tests' checks do
// not depend on the picture.
void saveArea(WaveformAreaView& area, const char* name) {
    area.grab().save(QString::fromStdString((TestSupport::testOutputDir() / name).string()));
}

TEST_F(WindowTimelineTest, TheWaveformAreaShowsPlaceholderThenAnalyzingThenTheTimeline) {
    const auto tones = writeTones(folder / "tones.wav");
    open({});
    auto& area = *window->waveformArea().view();
    // The timeline is part of the area from the start, even while the placeholder is shown in its
    // stead.
    ASSERT_TRUE(area.isAncestorOf(&timeline()));
    EXPECT_EQ(area.shownContent(), WaveformAreaView::Content::placeholder);
    saveArea(area, "window-waveform-placeholder.png");

    window->waveformVM().load(tones);
    // No events are processed between the load and these checks, so the area must switch to its
    // analyzing state within the call itself.
    ASSERT_TRUE(window->waveformVM().isLoading());
    EXPECT_EQ(area.shownContent(), WaveformAreaView::Content::analyzing);
    saveArea(area, "window-waveform-analyzing.png");

    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->waveformVM().isLoading(); }, timelineTimeoutMs));
    // A load that failed would also end the loading, so the samples are checked before the
    // content.
    ASSERT_FALSE(window->waveformVM().samples().empty());
    EXPECT_EQ(area.shownContent(), WaveformAreaView::Content::timeline);
    EXPECT_TRUE(timeline().isVisible());

    // A running detection lies over the timeline; its cancel button stops it.
    window->shotmarkVM().start(folder / "movie.mp4", [](const std::vector<double>&) {});
    // This test writes no movie.mp4: the detection's result does not matter, and the overlay is
    // checked before any events are processed.
    auto* overlay = area.findChild<QWidget*>("cutDetectionOverlay");
    ASSERT_TRUE(overlay && overlay->isVisible());
    saveArea(area, "window-waveform-detecting.png");
    area.findChild<QPushButton*>("cancelCutDetection")->click();
    // Both checks follow the click directly: cancelling ends the detection and hides the overlay
    // without waiting for the event loop.
    EXPECT_FALSE(window->shotmarkVM().isDetecting());
    EXPECT_FALSE(overlay->isVisible());
}

TEST_F(WindowTimelineTest, TheComparisonWaveformFollowsTheProjectsChoice) {
    const auto tones = writeTones(folder / "tones.wav");
    open({subtitle(1, 2, "Un")});
    project->setAudioOnlyURL(tones);
    // Having an audio file is not enough; the comparison is loaded once the project names one.
    EXPECT_TRUE(window->waveformVM().comparisonSamples().empty()) << "nothing chosen yet";

    project->setWaveformComparisonID("video");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->waveformVM().comparisonSamples().empty(); },
                                timelineTimeoutMs));
    // The id "video" also covers a project with only audio: the six seconds are those of the tones
    // file.
    EXPECT_NEAR(timeline().inputs().comparisonDuration, 6, 0.1);

    // An audio source saved relative to a project that was never saved has no file.
    AudioSource source;
    source.path = "stems/dialogue.wav";
    project->setAudioSources({source});
    project->setWaveformComparisonID(source.id.string());
    // Samples were loaded a moment ago, so finding none shows that the earlier comparison was
    // cleared, and at once, not merely that nothing new was loaded.
    EXPECT_TRUE(window->waveformVM().comparisonSamples().empty());
}

} // namespace
