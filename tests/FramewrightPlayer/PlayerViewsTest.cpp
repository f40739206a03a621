/*
 * Drives the player's views and their clock through faked time, mouse and key events, and checks
 * what they show and which seeks they ask for. The clock reads a fake player on each hand-made
 * tick, and the navigation bar shows that clock's time until a drag takes over. Seeks from the bar
 * are just recorded, so the fake player stays where the last tick put it. The panel and detached
 * window tests run on a whole view model instead, and check visibility, clock attachment and
 * window frames.
 */
#include "FramewrightPlayer/DetachedVideoManager.h"
#include "FramewrightPlayer/DetachedVideoView.h"
#include "FramewrightPlayer/PlaybackClock.h"
#include "FramewrightPlayer/ScrubBar.h"
#include "FramewrightPlayer/VideoNavBar.h"
#include "FramewrightPlayer/VideoPanel.h"
#include "FramewrightPlayer/VideoPlayerView.h"
#include "tests/FramewrightPlayer/PlayerViewModelFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace FramewrightPlayerTest;
using FramewrightPlayer::DetachedVideoManager;
using FramewrightPlayer::PlaybackClock;
using FramewrightPlayer::VideoNavBar;

namespace {

class PlaybackClockTest : public ::testing::Test {
protected:
    PlaybackClockTest() {
        player.items.push_back({});
        clock.attach(player.currentItem(), player);
    }
    // Sets the player's time before ticking, since the clock reads it during the tick. The host
    // clock stands still; the last argument is a refresh period of 1/60 s.
    void tickAt(double seconds) {
        player.time = seconds;
        clock.displayLinkTick(host.now(), 1.0 / 60.0);
    }

    Platform::ManualClock host;
    FakeMediaPlayer player;
    // The callback yields nullptr, so ticks come from tickAt() alone. Declared after host and
    // player, the clock is destroyed before them.
    PlaybackClock clock{host, [](auto) { return nullptr; }};
};

TEST_F(PlaybackClockTest, PublishesOnlyMovesOfMoreThanHalfAMillisecond) {
    tickAt(10.0);
    QSignalSpy changes(&clock, &PlaybackClock::currentTimeChanged);
    tickAt(10.0004);
    EXPECT_EQ(clock.currentTime(), 10.0);
    EXPECT_EQ(changes.count(), 0);
    // The move is measured from the last published time, not the last tick: 10.0006 is 0.0002 past
    // the previous tick but 0.0006 past the published 10.0. The jump back to 2.0 counts as well,
    // which makes two signals.
    tickAt(10.0006);
    EXPECT_EQ(clock.currentTime(), 10.0006);
    tickAt(2.0);
    EXPECT_EQ(clock.currentTime(), 2.0);
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(PlaybackClockTest, PresentationTimeLooksAheadToTheNextRefreshWhilePlaying) {
    player.setRate(1.0);
    tickAt(5.0);
    // At rate 1 the picture due at the next refresh is 1/60 s ahead, about 5.0167; at rate 0 there
    // is nothing to look ahead to and the time is exact.
    EXPECT_NEAR(clock.presentationTime(), 5.0 + 1.0 / 60.0, 1e-9);
    player.setRate(0);
    tickAt(6.0);
    EXPECT_EQ(clock.presentationTime(), 6.0);
}

TEST_F(PlaybackClockTest, AnotherItemLeavesThePresentationTimeAsItWas) {
    tickAt(3.0);
    player.items.push_back({});
    // The clock was attached with the earlier item: the current time follows the player to 4.0,
    // while the presentation time stays at the 3.0 read from that item.
    tickAt(4.0);
    EXPECT_EQ(clock.currentTime(), 4.0);
    EXPECT_EQ(clock.presentationTime(), 3.0);
}

TEST_F(PlaybackClockTest, DetachResetsBothTimesOnce) {
    tickAt(3.0);
    clock.detach();
    EXPECT_EQ(clock.currentTime(), 0.0);
    EXPECT_EQ(clock.presentationTime(), 0.0);
    // The spy starts after the first detach, so it shows that neither a second detach nor a tick
    // without a player publishes anything.
    QSignalSpy changes(&clock, &PlaybackClock::currentTimeChanged);
    clock.detach();
    tickAt(7.0);
    EXPECT_EQ(changes.count(), 0);
}

class VideoNavBarTest : public PlaybackClockTest {
protected:
    VideoNavBarTest() {
        bar.resize(400, 60);
        bar.show();
    }
    // Leaves the button down, so the bar is still scrubbing on return; a test that needs the drag
    // to end sends the release itself. The press is cut to a whole pixel, while the moves keep
    // their fractions.
    void dragOnBar(QList<double> xs) {
        auto* scrub = bar.scrubBar();
        QTest::mousePress(scrub, Qt::LeftButton, {}, QPoint(int(xs.first()), 10));
        for (double x : xs.mid(1)) {
            // Built by hand so that the event carries the held left button and a fractional
            // position.
            QMouseEvent move(QEvent::MouseMove, QPointF(x, 10), scrub->mapToGlobal(QPointF(x, 10)), Qt::NoButton,
                             Qt::LeftButton, {});
            QApplication::sendEvent(scrub, &move);
        }
    }

    // Must stay declared before the bar, whose seek callback writes here: the bar is then
    // destroyed first.
    std::vector<double> seeks;
    VideoNavBar bar{clock, 60.0, [this](double seconds) { seeks.push_back(seconds); }};
};

TEST_F(VideoNavBarTest, DraggingMapsThePointerToTimesWithinTheMedia) {
    const double width = bar.scrubBar()->width();
    // One seek for the press and one for each move. Over 60 s the middle gives 30, and positions
    // beyond either end are held to 60 and 0.
    dragOnBar({0, width / 2, width, width + 50, -30});
    ASSERT_EQ(seeks.size(), 5u);
    EXPECT_EQ(seeks[0], 0.0);
    EXPECT_DOUBLE_EQ(seeks[1], 30.0);
    EXPECT_EQ(seeks[2], 60.0);
    EXPECT_EQ(seeks[3], 60.0);
    EXPECT_EQ(seeks[4], 0.0);
}

TEST_F(VideoNavBarTest, TheReadoutFollowsTheDragThenTheClockAgain) {
    tickAt(12.0);
    // A quarter of 60 s is 15. The press lands on a whole pixel, so the exact match needs a scrub
    // bar width divisible by 4.
    dragOnBar({bar.scrubBar()->width() / 4.0});
    EXPECT_TRUE(bar.scrubBar()->isScrubbing());
    EXPECT_DOUBLE_EQ(bar.displayedTime(), 15.0);
    EXPECT_EQ(bar.timecodeReadout()->text(), "00:00:15,000");
    QTest::mouseRelease(bar.scrubBar(), Qt::LeftButton, {}, QPoint(10, 10));
    // The recorded seek moved no player, so letting go brings back the 12 s of the last tick.
    EXPECT_DOUBLE_EQ(bar.displayedTime(), 12.0);
    EXPECT_EQ(bar.timecodeReadout()->text(), "00:00:12,000");
}

TEST_F(VideoNavBarTest, ADurationOfZeroSeeksToZero) {
    bar.setDuration(0);
    dragOnBar({200});
    EXPECT_EQ(seeks, std::vector<double>({0.0}));
}

TEST_F(VideoNavBarTest, ATypedTimecodeSeeksWithinTheMedia) {
    tickAt(75.25);
    // A bare "10" is no timecode and seeks nowhere, two hours are cut to the 60 s of the media,
    // and minus one minute is raised to 0. The field closes in each case.
    const struct {
        QString typed;
        std::vector<double> seeks;
    } cases[] = {{"00:00:10,500", {10.5}}, {"10", {}}, {"02:00:00,000", {60.0}}, {"0:-1:0", {0.0}}};
    for (const auto& c : cases) {
        seeks.clear();
        QTest::mouseClick(bar.timecodeReadout(), Qt::LeftButton);
        ASSERT_TRUE(bar.isEditingTimecode());
        // The field opens with the clock's time, 75.25 s, even though that lies past the 60 s
        // duration. It is the same in each round because the seeks only get recorded.
        EXPECT_EQ(bar.timecodeInput()->text(), "00:01:15,250");
        bar.timecodeInput()->setText(c.typed);
        QTest::keyClick(bar.timecodeInput(), Qt::Key_Return);
        EXPECT_EQ(seeks, c.seeks) << c.typed.toStdString();
        EXPECT_FALSE(bar.isEditingTimecode());
    }
}

TEST_F(VideoNavBarTest, EscapeClosesTheFieldWithoutSeeking) {
    QTest::mouseClick(bar.timecodeReadout(), Qt::LeftButton);
    bar.timecodeInput()->setText("00:00:30,000");
    QTest::keyClick(bar.timecodeInput(), Qt::Key_Escape);
    EXPECT_FALSE(bar.isEditingTimecode());
    EXPECT_TRUE(seeks.empty());
}

class VideoPanelTest : public PlayerViewModelFixture {};

TEST_F(VideoPanelTest, ShowsBlackUntilThePictureSizeIsKnownAndFollowsTheCurrentItem) {
    FramewrightPlayer::VideoPanel panel(vm(), false);
    panel.show();
    EXPECT_FALSE(panel.playerView()->isVisible());
    EXPECT_FALSE(panel.playbackClock().isAttached());
    ASSERT_NE(panel.navBar(), nullptr);
    loadMedia(30.0);
    EXPECT_TRUE(panel.playerView()->isVisible());
    EXPECT_TRUE(panel.playbackClock().isAttached());
    EXPECT_EQ(panel.navBar()->durationLabel()->text(), "00:00:30,000");
    // Hiding the panel is enough to detach the clock, although the media stays loaded.
    panel.hide();
    EXPECT_FALSE(panel.playbackClock().isAttached());
}

TEST_F(VideoPanelTest, CroppingFillsThePictureAndHidesTheBar) {
    FramewrightPlayer::VideoPanel panel(vm(), true);
    EXPECT_EQ(panel.navBar(), nullptr);
    EXPECT_EQ(panel.playerView()->videoGravity(), FramewrightPlayer::VideoGravity::resizeAspectFill);
}

TEST_F(VideoNavBarTest, TextFollowsTheInterfaceSizeSetting) {
    auto& defaults = Platform::Defaults::standard();
    defaults.set("uiSizeOffset", 3.0);
    // The offset is added to each label's own size, 12 + 3 and 11 + 3, and reaches a bar already
    // on screen. The setting is removed again because the standard defaults are shared.
    EXPECT_EQ(bar.timecodeReadout()->font().pointSizeF(), 15.0);
    EXPECT_EQ(bar.durationLabel()->font().pointSizeF(), 14.0);
    defaults.remove("uiSizeOffset");
    EXPECT_EQ(bar.timecodeReadout()->font().pointSizeF(), 12.0);
}

class DetachedVideoTest : public PlayerViewModelFixture {
protected:
    DetachedVideoManager manager;
};

TEST_F(DetachedVideoTest, OpensOnceWithTheDefaultContentSize) {
    manager.detach(vm(), std::nullopt);
    ASSERT_TRUE(manager.isDetached());
    auto* window = manager.window();
    EXPECT_EQ(window->windowTitle(), qtTrId("player.videoWindowTitle"));
    EXPECT_EQ(window->size(), QSize(640, 400));
    // While the window is open, a second detach keeps it and ignores the new frame.
    manager.detach(vm(), QRect(5, 5, 900, 900));
    EXPECT_EQ(manager.window(), window);
    EXPECT_EQ(window->size(), QSize(640, 400));
}

TEST_F(DetachedVideoTest, ARestoredFrameDoesNotGrow) {
    std::vector<QRect> reported;
    manager.onFrameChanged = [&](QRect frame) { reported.push_back(frame); };
    manager.detach(vm(), QRect(100, 120, 700, 500));
    const QRect first = *manager.windowFrame();
    EXPECT_EQ(first, QRect(100, 120, 700, 500));
    manager.window()->resize(720, 480);
    ASSERT_FALSE(reported.empty());
    // The reported frame is what gets restored, so it has to mean the same rectangle as the one
    // passed to detach(). Were one to include the window's border and the other not, the window
    // would change size at each round trip.
    const QRect saved = reported.back();
    manager.reattach();
    EXPECT_FALSE(manager.isDetached());
    manager.detach(vm(), saved);
    EXPECT_EQ(*manager.windowFrame(), saved);
}

TEST_F(DetachedVideoTest, BringingTheWindowBackIsNotReportedButTheUsersMovesAre) {
    std::vector<QRect> reported;
    manager.onFrameChanged = [&](QRect frame) { reported.push_back(frame); };
    const QRect saved(100, 120, 700, 500);
    manager.detach(vm(), saved);
    // Lets queued window events arrive first, so that a late report of the restored frame would be
    // caught.
    QCoreApplication::processEvents();
    EXPECT_EQ(*manager.windowFrame(), saved);
    EXPECT_TRUE(reported.empty());
    manager.window()->move(300, 200);
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), QRect(QPoint(300, 200), saved.size()));
}

TEST_F(DetachedVideoTest, ClosingTheWindowEndsTheDetachedState) {
    QSignalSpy changes(&manager, &DetachedVideoManager::isDetachedChanged);
    manager.detach(vm(), std::nullopt);
    manager.window()->close();
    EXPECT_FALSE(manager.isDetached());
    // One signal for detaching and one for the close.
    EXPECT_EQ(changes.count(), 2);
}

} // namespace
