// The video panel playing a generated video under the offscreen platform: the picture must show.
// The screenshot is left in the test output folder for people to look at.
#include "FramewrightPlayer/MpvPlayer.h"
#include "FramewrightPlayer/VideoPanel.h"
#include "FramewrightPlayer/VideoPlayerView.h"
#include "Platform/MainQueue.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestMedia.h"

#include "tests/FramewrightPlayer/CommandLineMedia.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <cmath>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

using FramewrightPlayer::MpvPlayer;
using FramewrightPlayer::PlayerViewModel;
using FramewrightPlayer::VideoPanel;

namespace {

constexpr int timeoutMs = 20000;

// The bounds are loose because encoding and conversion shift colours a little; the 220, 20, 20
// written below passes with room to spare.
bool isRed(QRgb pixel) {
    return qRed(pixel) > 150 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}
// A green of 20, 220, 20 fails this as well as isRed, so neither generated colour can pass for an
// empty area.
bool isBlack(QRgb pixel) {
    return qRed(pixel) < 30 && qGreen(pixel) < 30 && qBlue(pixel) < 30;
}

class VideoPanelScreenshotTest : public ::testing::Test {
protected:
    VideoPanelScreenshotTest() {
        // mpv's events reach the model through the Qt event loop, as in the application.
        Platform::MainQueue::markMainThread();
        // Work is queued rather than run in place, so it waits for the event loop, which
        // QTest::qWaitFor keeps turning in the tests below.
        Platform::MainQueue::setDispatcher([](std::function<void()> work) {
            QMetaObject::invokeMethod(qApp, std::move(work), Qt::QueuedConnection);
        });
        TestMedia::MediaSpec spec;
        spec.video = TestMedia::VideoSpec{};
        spec.video->width = 320;
        spec.video->height = 180;
        spec.video->frameCount = 100;
        // One shot from frame 0 on makes all 100 frames red, so the colour check does not depend
        // on which frame is showing.
        spec.video->shots = {{0, {220, 20, 20}, 0}};
        TestMedia::writeMedia(folder / "red.mp4", spec);
    }
    // The dispatcher is shared by the whole process and relies on qApp, so it is taken out again
    // before another test runs.
    ~VideoPanelScreenshotTest() override { Platform::MainQueue::setDispatcher({}); }

    // A model on libmpv drawing through its render API, as the window's.
    std::unique_ptr<PlayerViewModel> makeModel() {
        PlayerViewModel::Services services;
        // The model gets a bare pointer: the fixture's defaults outlive it because each test holds
        // its model as a local.
        services.defaults = &defaults;
        return std::make_unique<PlayerViewModel>(
            std::make_unique<MpvPlayer>(MpvPlayer::Options{"libmpv", "null"}, Platform::Scheduler::shared()),
            services);
    }

    // Declared before the defaults, whose path is built from it, and so destroyed after them.
    TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};
};

TEST_F(VideoPanelScreenshotTest, ThePanelShowsThePicture) {
    // Owned outside the panel and declared before it, so the panel is destroyed first and never
    // outlives the model in this test.
    const auto owned = makeModel();
    PlayerViewModel& model = *owned;
    VideoPanel panel(model, false);
    panel.resize(480, 340);
    panel.show();
    model.setVideoURL(folder / "red.mp4");
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.playerView()->showsPicture(); }, timeoutMs));
    model.play();
    QImage shot;
    const bool red = QTest::qWaitFor(
        [&] {
            // The grab is kept outside the lambda so that the last one tried can be saved, whether
            // or not it was red. The centre is read again on each try and so follows any change of
            // layout.
            shot = panel.grab().toImage();
            const QPoint centre = panel.playerView()->geometry().center();
            return isRed(shot.pixel(centre));
        },
        timeoutMs);
    const auto file = TestSupport::testOutputDir() / "video-panel.png";
    shot.save(QString::fromStdString(file.string()));
    // Checked only after saving, so a failure leaves its screenshot too.
    EXPECT_TRUE(red) << "screenshot: " << file;
    model.stop();
}

// The reverse order of the test above: the panel is made once the player already has a time to
// read, so its view has to take up a picture that is under way instead of being there when the
// file opens.
TEST_F(VideoPanelScreenshotTest, APanelShownAfterTheVideoLoadedShowsThePicture) {
    const auto owned = makeModel();
    PlayerViewModel& model = *owned;
    model.setVideoURL(folder / "red.mp4");
    // The file is open and playing its picture to nowhere before any view exists.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !std::isnan(model.player().currentTime()); }, timeoutMs));
    VideoPanel panel(model, true);
    panel.resize(320, 180);
    panel.show();
    model.play();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return isRed(panel.grab().toImage().pixel(panel.playerView()->geometry().center())); },
        timeoutMs));
    model.stop();
}

// A medium with no picture to show, opened after a video in the same window: sound alone, or a video
// whose every packet is zero. Its area is as black as when nothing is open.
TEST_F(VideoPanelScreenshotTest, AMediumWithNoPictureOpenedAfterAVideoLeavesNoPicture) {
    TestMedia::MediaSpec sound;
    sound.audioTracks.push_back({.durationSeconds = 3.0, .codec = TestMedia::AudioCodec::PCM16});
    TestMedia::writeMedia(folder / "sound.wav", sound);
    TestMedia::MediaSpec undecodable;
    // Green differs both from the red of the video before and from black, so a picture from either
    // file would fail the black check.
    undecodable.video = TestMedia::VideoSpec{.frameCount = 50, .shots = {{0, {20, 220, 20}}}};
    undecodable.audioTracks.push_back({.durationSeconds = 2.0});
    TestMedia::writeMedia(folder / "undecodable.mp4", undecodable);
    CommandLineMedia::zeroVideoPackets(folder / "undecodable.mp4");
    const auto owned = makeModel();
    PlayerViewModel& model = *owned;
    VideoPanel panel(model, false);
    panel.resize(480, 340);
    panel.show();
    // Measured on the view's parent, because the view itself is expected to hide when there is
    // only sound.
    const auto centreOfArea = [&] {
        return panel.grab().toImage().pixel(panel.playerView()->parentWidget()->geometry().center());
    };
    for (const char* medium : {"sound.wav", "undecodable.mp4"}) {
        SCOPED_TRACE(medium);
        // Each round starts from a red picture that is seen on screen; without it, black could
        // simply be the area's state before anything was drawn.
        model.setVideoURL(folder / "red.mp4");
        ASSERT_TRUE(QTest::qWaitFor([&] { return isRed(centreOfArea()); }, timeoutMs));
        model.setVideoURL(folder / medium);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return model.mediaMetadata() && !std::isnan(model.player().currentTime()); }, timeoutMs));
        // Waits at most a quarter of the usual limit, 20000 / 4 = 5000 ms, and keeps the result so
        // that the screenshot is saved before the check.
        const bool black = QTest::qWaitFor([&] { return isBlack(centreOfArea()); }, timeoutMs / 4);
        const auto file =
            TestSupport::testOutputDir() / (std::string("video-panel-after-video-") + medium + ".png");
        panel.grab().toImage().save(QString::fromStdString(file.string()));
        EXPECT_TRUE(black) << "screenshot: " << file;
        // Only sound alone must also hide the view; for the undecodable video a black area is
        // enough.
        if (std::string_view(medium) == "sound.wav") {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !panel.playerView()->isVisible(); }, timeoutMs / 4));
        }
    }
}

TEST_F(VideoPanelScreenshotTest, APanelOutlivesItsModel) {
    auto model = makeModel();
    VideoPanel panel(*model, false);
    panel.show();
    model->setVideoURL(folder / "red.mp4");
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.playerView()->showsPicture(); }, timeoutMs));
    // Destroys the model while the panel still lives, the opposite of the other tests. The checks
    // that follow do not run the event loop first, so the panel has to let go of the player and
    // the clock during the reset itself.
    model.reset();
    EXPECT_FALSE(panel.playerView()->showsPicture());
    EXPECT_FALSE(panel.playbackClock().isAttached());
    // Hiding and showing takes the view through being shown once more, now with no model; it must
    // neither claim a picture nor reach for the old player.
    panel.hide();
    panel.show();
    EXPECT_FALSE(panel.playerView()->showsPicture());
    EXPECT_EQ(panel.playerView()->player(), nullptr);
}

} // namespace
