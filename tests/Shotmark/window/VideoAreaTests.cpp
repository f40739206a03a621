// The window's video with the subtitles drawn over the picture, and the transport bar under it.
#include "Shotmark/window/ContentView.h"

#include "FramewrightCore/Typography.h"
#include "FramewrightPlayer/DetachedVideoManager.h"
#include "FramewrightPlayer/MpvPlayer.h"
#include "FramewrightPlayer/PlayerViewModel.h"
#include "FramewrightPlayer/ScrubBar.h"
#include "FramewrightPlayer/VideoNavBar.h"
#include "FramewrightPlayer/VideoPanel.h"
#include "FramewrightPlayer/VideoPlayerView.h"
#include "Platform/Defaults.h"
#include "Platform/Localizer.h"
#include "Platform/MainQueue.h"
#include "Platform/UndoManager.h"
#include "Shotmark/ai/AIServices.h"
#include "Shotmark/ai/MemorySecretStore.h"
#include "Shotmark/analysis/ShotmarkViewModel.h"
#include "Shotmark/analysis/WaveformViewModel.h"
#include "Shotmark/commands/DropZoneView.h"
#include "Shotmark/commands/WindowCommands.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/SubtitleStyleStore.h"
#include "Shotmark/list/SubtitleListView.h"
#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/services/KeyBindingManager.h"
#include "Shotmark/services/KeyCodeTable.h"
#include "Shotmark/services/TooltipManager.h"
#include "Shotmark/window/CinemaControls.h"
#include "Shotmark/window/CinemaMode.h"
#include "Shotmark/window/MediaInfoButton.h"
#include "Shotmark/window/MediaInfoView.h"
#include "Shotmark/window/SubtitleOverlay.h"
#include "Shotmark/window/TransportBar.h"
#include "Shotmark/window/VideoSubtitleLayer.h"

#include "tests/Shotmark/window/ShownCards.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestMedia.h"

#include <QApplication>
#include <QExposeEvent>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>
#include <mpv/client.h>

#include <algorithm>
#include <fstream>

using Shotmark::SubtitleEntry;
using Shotmark::SubtitleOverlay;
using Shotmark::TransportBar;

namespace {

// Upper bound in milliseconds for the waits on player, probe and analysis work. qWaitFor returns
// as soon as its condition holds, so only a failing wait spends the whole twenty seconds.
constexpr int timeoutMs = 20000;

TEST(SubtitleOverlayTest, ThePictureRectangleFitsTheVideoInTheArea) {
    struct Case {
        QSizeF area;
        QSize natural;
        bool crop;
        QRectF expected;
    };
    // The picture is scaled by the smaller of the two ratios and centred. For 640 x 480 in 1600 x
    // 900 the ratios are 2.5 and 1.875; the second gives 1200 x 900 and leaves (1600 - 1200) / 2 =
    // 200 at the left. For 1920 x 1080 in 800 x 800 the height is 450, so the top is at (800 -
    // 450) / 2 = 175.
    const std::vector<Case> cases{
        {{960, 540}, {1920, 1080}, false, {0, 0, 960, 540}},
        {{1600, 900}, {640, 480}, false, {200, 0, 1200, 900}}, // 4:3 in 16:9: bars at the sides
        {{800, 800}, {1920, 1080}, false, {0, 175, 800, 450}}, // bars above and below
        {{800, 800}, {1920, 1080}, true, {0, 0, 800, 800}},    // cropping fills the area
        {{640, 360}, {0, 0}, false, {0, 0, 640, 360}},         // size not known yet
    };
    for (const auto& each : cases)
        EXPECT_EQ(SubtitleOverlay::pictureRect(each.area, each.natural, each.crop), each.expected)
            << each.area.width() << "x" << each.area.height();
}

TEST(SubtitleOverlayTest, WithoutTheConventionsASubtitleIsCentredPlainAndWithoutSpeaker) {
    // Alignment, row, speaker and colour are all set to something a plain subtitle would not have,
    // so that each reset below shows as a change.
    SubtitleEntry entry;
    entry.lines = {"Bonjour", "à tous"};
    entry.hAlignment = Shotmark::SubtitleHAlignment::left;
    entry.verticalPosition = 8;
    entry.speaker = "Anna";
    entry.textColorOverride = Shotmark::CodableColor{1, 0, 0, 1};

    // The last argument switches the conventions on. The one before it picks the edge a subtitle
    // without a custom height falls back to: true gives row 1, the top, and false gives row 0, the
    // bottom, as the check with row 20 shows.
    const SubtitleEntry plain = SubtitleOverlay::placedEntry(entry, true, false);
    EXPECT_EQ(plain.hAlignment, Shotmark::SubtitleHAlignment::center);
    EXPECT_EQ(plain.verticalPosition, 1);
    EXPECT_TRUE(plain.speaker.empty());
    EXPECT_FALSE(plain.textColorOverride);

    const SubtitleEntry sme = SubtitleOverlay::placedEntry(entry, true, true);
    EXPECT_EQ(sme.hAlignment, Shotmark::SubtitleHAlignment::left);
    EXPECT_EQ(sme.verticalPosition, 8);
    EXPECT_EQ(sme.speaker, "Anna");

    // Rows 1 and 20 and above are not custom heights: they sit at the edge of their layer.
    entry.verticalPosition = 20;
    EXPECT_EQ(SubtitleOverlay::placedEntry(entry, false, true).verticalPosition, 0);
    // The speaker label belongs to a first line.
    entry.lines = {"", "seconde ligne"};
    // The label is dropped because the first line is empty, even though the second line has text
    // and the conventions are on.
    EXPECT_TRUE(SubtitleOverlay::placedEntry(entry, false, true).speaker.empty());
}

TEST(TransportBarTest, VolumeSymbolsAndRunningTime) {
    // The values sit on both sides of the steps: only zero gives the slashed symbol, 0.33 is still
    // the low one and 0.34 already the middle one, and 0.67 has reached the loudest.
    const std::vector<std::pair<float, QString>> volumes{
        {0.0f, "speaker.slash.fill"}, {0.01f, "speaker.1.fill"}, {0.33f, "speaker.1.fill"},
        {0.34f, "speaker.2.fill"},    {0.67f, "speaker.3.fill"}, {1.0f, "speaker.3.fill"}};
    for (const auto& [volume, symbol] : volumes)
        EXPECT_EQ(TransportBar::volumeIconName(volume), symbol) << volume;

    // An anchor pairs a media time with the clock reading at which it was true: 10 s of media at
    // clock 100. While playing, the shown time is the anchor's plus the clock time gone by, so
    // clock 100.1 gives 10.1.
    const TransportBar::TimeAnchor anchor{10.0, 100.0};
    EXPECT_DOUBLE_EQ(TransportBar::displayTime(true, anchor, 100.1, 60, 10), 10.1);
    // One second has gone by, which would give 11, but the shown time runs at most 0.25 s past the
    // anchor until a newer one arrives.
    EXPECT_DOUBLE_EQ(TransportBar::displayTime(true, anchor, 101, 60, 10),
                     10.25); // a late player is not run ahead of
    // The sum would be 60.1 and is held at the duration of 60. The player's time is 10 here, which
    // shows that the 0.25 s limit counts from the anchor and not from that last argument.
    EXPECT_DOUBLE_EQ(TransportBar::displayTime(true, TransportBar::TimeAnchor{59.9, 100}, 100.2, 60, 10),
                     60); // never past the end
    // A clock reading one second before the anchor's gives 0, not -1.
    EXPECT_DOUBLE_EQ(TransportBar::displayTime(true, TransportBar::TimeAnchor{0, 100}, 99, 60, 0), 0);
    EXPECT_DOUBLE_EQ(TransportBar::displayTime(false, anchor, 200, 60, 12), 12); // paused: the player's
    EXPECT_DOUBLE_EQ(TransportBar::displayTime(true, std::nullopt, 200, 60, 12), 12);

    EXPECT_TRUE(Shotmark::SymbolRegistry::missing(TransportBar::symbolNames()).isEmpty());
    EXPECT_TRUE(Shotmark::SymbolRegistry::missing(Shotmark::MediaInfoView::symbolNames()).isEmpty());
}

TEST(TransportBarTest, TooltipsNameTheCurrentShortcuts) {
    // The bar is built on the defaults, the settings and the player, so they are declared before
    // it: locals are destroyed in reverse order and the bar goes first.
    Platform::Defaults defaults(std::filesystem::temp_directory_path() / "transport-hints.json");
    Shotmark::WindowSettings settings(defaults);
    FramewrightPlayer::PlayerViewModel player;
    TransportBar bar(player, settings, {});
    // The expected text is read from the shared key bindings, not written out, so the test holds
    // whichever keys are bound. It is escaped because the tooltip text is HTML, where a key such
    // as < would be written differently.
    auto shortcut = [](const char* action) {
        return Shotmark::KeyCodeTable::text(Shotmark::KeyBindingManager::shared().binding(action))
            .toHtmlEscaped();
    };
    const QString stepBack = Shotmark::TooltipManager::displayText(*bar.button("stepBackButton"));
    // A button with two actions lists both shortcuts, the single step before the one-second seek,
    // parted by two non-breaking spaces.
    EXPECT_TRUE(stepBack.contains(shortcut("nav.stepBack") + "&nbsp;&nbsp;" + shortcut("nav.seekBack1s")))
        << stepBack.toStdString();
    EXPECT_TRUE(Shotmark::TooltipManager::displayText(*bar.button("playPauseButton"))
                    .contains(shortcut("transport.playPause")));
    // Forward and return on stop carry no shortcut.
    for (const char* plain : {"forwardButton", "returnOnStopToggle"}) {
        // Compares for equality and not with contains: the text must be the escaped tooltip and
        // nothing more, so a shortcut added to it would fail.
        const auto* button = bar.button(plain);
        EXPECT_EQ(Shotmark::TooltipManager::displayText(*button), button->toolTip().toHtmlEscaped()) << plain;
    }
}

// Subtitle text counts as found where all three channels exceed 200. The test movie's shots use
// values of 110 at the most, so the picture itself is not taken for text.
bool isTextPixel(QRgb pixel) {
    return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200;
}

// The first and last rows of the picture that hold subtitle text, as fractions of its height.
std::optional<std::pair<double, double>> textRows(const QImage& image, const QRect& picture) {
    // Stays empty until a row with text is met, which keeps "no text" apart from "text on row 0".
    std::optional<int> first;
    int last = 0;
    // Rows are read from top to bottom, so the first hit fixes the upper limit and each later one
    // moves the lower limit down. The picture must lie within the image, since pixel() needs valid
    // coordinates.
    for (int y = picture.top(); y <= picture.bottom(); ++y)
        for (int x = picture.left(); x <= picture.right(); x += 2)
            if (isTextPixel(image.pixel(x, y))) {
                if (!first) first = y;
                last = y;
                // One text pixel is enough for a row; the rest of its columns would change
                // nothing.
                break;
            }
    // An empty picture rectangle also ends here, as the loops never run for it, so the divisions
    // below do not meet a height of zero.
    if (!first) return std::nullopt;
    // Fractions make the result independent of the window's size: with the picture's top at 100
    // and its height 500, text beginning on row 500 gives 0.8.
    return std::pair((*first - picture.top()) / double(picture.height()),
                     (last - picture.top()) / double(picture.height()));
}

// Gives each test a working main queue and AI services kept in memory and in a temporary folder,
// and gives the whole suite one movie. The tests build their own windows, mostly with a project
// they keep hold of so they can change it while the window is open.
class VideoAreaTest : public ::testing::Test {
protected:
    VideoAreaTest() {
        Platform::MainQueue::markMainThread();
        // Work sent to the main queue is posted to Qt's event loop instead of being run on the
        // spot. A test sees its effect only after events have been processed, which is why results
        // are awaited with qWaitFor or processEvents.
        Platform::MainQueue::setDispatcher([](std::function<void()> work) {
            QMetaObject::invokeMethod(qApp, std::move(work), Qt::QueuedConnection);
        });
    }
    // The dispatcher is static state that outlives the test, so it is cleared here and the next
    // fixture sets its own.
    ~VideoAreaTest() override { Platform::MainQueue::setDispatcher({}); }

    // Ten seconds of two shots, made once for every test: none of them changes it.
    static void SetUpTestSuite() {
        // The folder has to exist before movie() is called, because movie() dereferences this
        // pointer. It is valid from here until TearDownTestSuite deletes it.
        movieFolder = new TestSupport::TempDir();
        TestMedia::MediaSpec spec;
        spec.video = TestMedia::VideoSpec{};
        spec.video->width = 320;
        spec.video->height = 180;
        spec.video->frameCount = 250;
        // The second shot begins at frame 125 of 250, halfway through the ten seconds, so the
        // movie has one cut at about 5 s for the detection test to look for.
        spec.video->shots = {{0, {20, 40, 110}, 0}, {125, {90, 30, 30}, 0}};
        TestMedia::writeMedia(movie(), spec);
    }
    static void TearDownTestSuite() { delete movieFolder; }
    static std::filesystem::path movie() { return *movieFolder / "movie.mp4"; }
    static inline TestSupport::TempDir* movieFolder = nullptr;

    // Each subtitle lasts 0.9 s, so subtitles that start a second apart do not overlap: one from 1
    // ends at 1.9, and a seek to 1.4 lands well inside it. Row 0 is the bottom of the picture, row
    // 1 the top, and a row such as 10 a height of its own.
    SubtitleEntry subtitle(double start, std::string line, int row) {
        SubtitleEntry entry;
        entry.timeStart = start;
        entry.timeEnd = start + 0.9;
        entry.lines = {std::move(line)};
        entry.verticalPosition = row;
        return entry;
    }

    // A shown 1280 x 800 document window of these subtitles, without media.
    std::unique_ptr<Shotmark::ContentView> windowOf(std::vector<SubtitleEntry> entries) {
        // The subtitles are set before the window is made, so it opens with the video panel; an
        // empty project would show the drop zone there instead.
        auto project = std::make_shared<Shotmark::SubtitleProject>();
        project->setEntries(std::move(entries));
        auto view = std::make_unique<Shotmark::ContentView>(project, std::nullopt,
                                                            std::make_shared<Platform::UndoManager>(), ai);
        view->resize(1280, 800);
        view->show();
        // Lets the show and layout events run, so that sizes and visibility can be read as soon as
        // the window is returned.
        QApplication::processEvents();
        return view;
    }

    // The order of these members matters: they are built from top to bottom, the defaults need the
    // folder's path, and the services need both the secrets and the defaults.
    TestSupport::TempDir folder;
    Platform::Defaults aiDefaults{folder / "defaults.json"};
    Shotmark::MemorySecretStore secrets;
    Shotmark::AIServices ai{secrets, aiDefaults};
};

// A window without media never starts the media player's core nor makes the view's drawing
// surface; the first media file does both, and the window's sound settings made before it hold.
TEST_F(VideoAreaTest, TheWindowStartsItsPlayerForTheFirstMediaFile) {
    auto project = std::make_shared<Shotmark::SubtitleProject>();
    // One subtitle is enough to bring up the video panel in place of the drop zone, so the view
    // under test is on screen while there is still no media.
    project->setEntries({subtitle(1, "Bonjour", 0)});
    Shotmark::ContentView view(project, std::nullopt, std::make_shared<Platform::UndoManager>(), ai);
    view.resize(1200, 800);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Gives anything the window might start a little later the time to do so; without this pause
    // the checks for "not started" could pass too early.
    QTest::qWait(100);
    // The test needs the mpv player itself for hasCore() and handle(). A cast to a reference
    // throws if the window uses another kind of player, so the test fails instead of going on.
    const auto& player = dynamic_cast<const FramewrightPlayer::MpvPlayer&>(view.playerVM().player());
    auto* picture = view.videoPanel()->playerView();
    EXPECT_FALSE(player.hasCore());
    EXPECT_FALSE(picture->showsPicture());
    EXPECT_EQ(picture->surface(), nullptr);
    // Set while there is no core to receive them. The model's volume runs from 0 to 1 and mpv's
    // from 0 to 100, so 0.3 must be read back as 30 once the core exists.
    view.playerVM().setVolume(0.3f);
    view.playerVM().setMuted(true);

    view.playerVM().setVideoURL(movie());
    ASSERT_TRUE(QTest::qWaitFor([&] { return picture->showsPicture() && view.playerVM().duration() > 0; },
                                timeoutMs));
    EXPECT_TRUE(player.hasCore());
    EXPECT_NEAR(view.playerVM().duration(), 10.0, 0.05);
    double volume = 0;
    int muted = 0;
    // Asks mpv itself, since the model would report 0.3 even if the core had not been told. Both
    // variables start at 0, so a property that could not be read fails the checks below.
    mpv_get_property(player.handle(), "volume", MPV_FORMAT_DOUBLE, &volume);
    mpv_get_property(player.handle(), "mute", MPV_FORMAT_FLAG, &muted);
    EXPECT_NEAR(volume, 30.0, 1e-3);
    EXPECT_EQ(muted, 1);
    // The window's keys still reach its dispatcher: an OpenGL picture makes the native window again.
    QTest::keyClick(view.windowHandle(), Qt::Key_Space);
    EXPECT_TRUE(view.playerVM().isPlaying());
    // While playing the model's time stands still; the player's own clock runs.
    EXPECT_TRUE(QTest::qWaitFor([&] { return player.currentTime() > 0.2; }, timeoutMs));
}

TEST_F(VideoAreaTest, TheSubtitleIsDrawnWhereItsPositionSays) {
    auto project = std::make_shared<Shotmark::SubtitleProject>();
    Shotmark::ATAAProfile profile = project->ataaProfile();
    // Rows other than the bottom one hold only with the conventions on; without them every
    // subtitle here would be drawn at the same edge.
    profile.smeEnabled = true;
    project->setAtaaProfile(profile);
    std::vector<SubtitleEntry> entries{subtitle(1, "EN BAS DE L'IMAGE", 0),
                                       subtitle(3, "EN HAUT DE L'IMAGE", 1),
                                       subtitle(5, "AU MILIEU DE L'IMAGE", 10)};
    // These start at 7 s and run on past the end of the movie. They fill the list for the saved
    // picture and are not on screen at the three times tested.
    for (int i = 0; i < 300; ++i)
        entries.push_back(subtitle(7 + i, "Réplique " + std::to_string(i), 0));
    project->setEntries(entries);
    Shotmark::ContentView view(project, std::nullopt, std::make_shared<Platform::UndoManager>(), ai);
    view.resize(1440, 860);
    view.show();
    view.playerVM().setVideoURL(movie());
    auto* panel = view.videoPanel();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return panel->playerView()->showsPicture() && view.playerVM().duration() > 0; }, timeoutMs));

    // The first bound limits the highest text row and the second the lowest, both as fractions of
    // the picture's height as textRows returns them.
    struct Case {
        double time;
        double firstAtLeast;
        double lastAtMost;
    };
    const std::vector<Case> cases{
        {1.4, 0.80, 1.0},                    // bottom: above the bottom margin
        {3.4, 0.0, 0.25},                    // top: under the top margin
        {5.4, 10.0 / 24 + 0.01 - 0.01, 0.6}, // row 10: its top edge at 10/24 + 0.01 of the picture
    };
    auto* overlay = view.videoSubtitles()->overlay();
    for (const auto& each : cases) {
        // The seek and the drawing finish later, so the panel is grabbed again and again until the
        // text lies within its bounds. The wait's own result is dropped because the checks after
        // it repeat the conditions and print the values that missed.
        view.playerVM().seek(each.time);
        std::optional<std::pair<double, double>> rows;
        QImage shot;
        (void)QTest::qWaitFor(
            [&] {
                shot = panel->grab().toImage();
                // pictureRect answers in the overlay's coordinates while the grab is of the panel,
                // so the rectangle is moved by the overlay's place in the panel before it is
                // searched.
                const QRect picture =
                    SubtitleOverlay::pictureRect(overlay->size(), view.playerVM().videoNaturalSize(), false)
                        .toRect()
                        .translated(overlay->mapTo(panel, QPoint()));
                rows = textRows(shot, picture);
                return rows && rows->first >= each.firstAtLeast && rows->second <= each.lastAtMost;
            },
            timeoutMs);
        ASSERT_TRUE(rows) << "no subtitle at " << each.time;
        EXPECT_GE(rows->first, each.firstAtLeast) << each.time;
        EXPECT_LE(rows->second, each.lastAtMost) << each.time;
    }
    // The whole window with a few hundred subtitles and a frame of the video.
    view.playerVM().seek(1.4);
    // Leaves time for the frame at 1.4 s and its subtitle to be drawn before the window is saved
    // as a picture.
    QTest::qWait(300);
    const auto file = TestSupport::testOutputDir() / "document-window.png";
    view.grab().save(QString::fromStdString(file.string()));
}

// The video in its own window carries the subtitles as the window's own video does, paused and while
// playing: drawn on its picture.
TEST_F(VideoAreaTest, TheDetachedWindowDrawsTheSubtitlesPausedAndPlaying) {
    auto project = std::make_shared<Shotmark::SubtitleProject>();
    // Runs from 2.5 to 8 s, far longer than the usual 0.9 s, so that a slow machine still has time
    // to grab a picture of it while the video moves.
    SubtitleEntry playing = subtitle(2.5, "EN LECTURE", 0);
    playing.timeEnd = 8.0;
    project->setEntries({subtitle(1, "AU REPOS", 0), playing});
    Shotmark::ContentView view(project, std::nullopt, std::make_shared<Platform::UndoManager>(), ai);
    view.resize(1280, 800);
    view.show();
    view.playerVM().setVideoURL(movie());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return view.videoPanel()->playerView()->showsPicture() && view.playerVM().duration() > 0; },
        timeoutMs));
    view.appActions().toggleDetachedVideo();
    ASSERT_NE(view.detachedVideo().window(), nullptr);
    auto* panel = view.detachedVideo().window()->panel();
    auto* overlay = panel->findChild<SubtitleOverlay*>();
    ASSERT_NE(overlay, nullptr);
    // Checks first that the overlay holds the expected line, then that light pixels are really on
    // the picture. The first check ties the pixels to the right subtitle, and returns before the
    // line is read when there is no bottom subtitle.
    const auto drawn = [&](const std::string& line) {
        if (!overlay->isVisible() || !overlay->bottom() || overlay->bottom()->lines.front() != line)
            return false;
        const QRect picture =
            SubtitleOverlay::pictureRect(overlay->size(), view.playerVM().videoNaturalSize(), false)
                .toRect()
                .translated(overlay->mapTo(panel, QPoint()));
        return textRows(panel->grab().toImage(), picture).has_value();
    };

    view.playerVM().seek(1.4);
    EXPECT_TRUE(QTest::qWaitFor([&] { return drawn("AU REPOS"); }, timeoutMs));
    EXPECT_FALSE(view.playerVM().isPlaying());
    // At 2.0 neither subtitle is on: the first ended at 1.9 and the second starts at 2.5. The
    // second can therefore appear only because playback carried the time forward.
    view.playerVM().seek(2.0);
    view.playerVM().play();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return view.playerVM().isPlaying() && drawn("EN LECTURE"); }, timeoutMs));
    view.playerVM().togglePlayPause();
}

// A window closed while it measures its video's letterbox leaves the other windows' subtitles shown.
TEST_F(VideoAreaTest, AWindowClosedWhileMeasuringItsLetterboxLeavesTheSubtitlesShown) {
    // The style store is shared by all windows, which is how one window's measurement could keep
    // the subtitles of another from showing.
    auto& styles = Shotmark::SubtitleStyleStore::shared();
    ASSERT_TRUE(styles.style().compensateLetterbox);
    {
        // The block exists to destroy the window at its closing brace. The test runs no event loop
        // between loading and closing, so the measurement is cut short and not awaited.
        auto project = std::make_shared<Shotmark::SubtitleProject>();
        Shotmark::ContentView view(project, std::nullopt, std::make_shared<Platform::UndoManager>(), ai);
        view.show();
        view.commands().media.loadVideo(movie());
        EXPECT_FALSE(styles.letterboxReady()) << "the window is measuring";
    }
    // Read straight after the window is destroyed, with no wait: closing it must itself end the
    // measurement, not some result that arrives later.
    EXPECT_TRUE(styles.letterboxReady());
}

// Without a compositor, what lay over a paused picture (a menu that closed) stays on it until the
// picture is drawn again: the window's being uncovered draws it.
TEST_F(VideoAreaTest, AnUncoveredPictureIsDrawnAgain) {
    auto project = std::make_shared<Shotmark::SubtitleProject>();
    project->setEntries({subtitle(1, "Bonjour", 0)});
    Shotmark::ContentView view(project, std::nullopt, std::make_shared<Platform::UndoManager>(), ai);
    view.resize(1200, 800);
    view.show();
    view.playerVM().setVideoURL(movie());
    auto* picture = view.videoPanel()->playerView();
    ASSERT_TRUE(QTest::qWaitFor([&] { return picture->showsPicture() && view.playerVM().duration() > 0; },
                                timeoutMs));
    // Lets the paints caused by loading finish first; otherwise one of them could be counted as
    // the answer to the expose event.
    QTest::qWait(300);
    // Counts the paint events on their way to the surface. Returning false passes each event on,
    // so the surface still draws as usual.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) ++paints;
            return false;
        }
    } counter;
    picture->surface()->installEventFilter(&counter);
    // The event goes to the top-level window while the paints are counted on the video's surface,
    // so the test covers the passing on from one to the other. The repaint may come after
    // sendEvent returns, hence the wait.
    QExposeEvent uncovered(QRegion(QRect(0, 0, 400, 300)));
    QCoreApplication::sendEvent(view.windowHandle(), &uncovered);
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, timeoutMs));
}

TEST_F(VideoAreaTest, TheTransportMovesThePlayer) {
    auto project = std::make_shared<Shotmark::SubtitleProject>();
    Shotmark::ContentView view(project, std::nullopt, std::make_shared<Platform::UndoManager>(), ai);
    view.show();
    view.playerVM().setVideoURL(movie());
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.playerVM().duration() > 0; }, timeoutMs));
    TransportBar& bar = *view.transportBar();
    // A press moves 5 s on from 0. The second would reach 10 and is held at the duration; the
    // rewind further down starts at 3 and is held at 0. The model's time follows at once, so no
    // wait is needed between a click and its check.
    bar.button("forwardButton")->click();
    EXPECT_DOUBLE_EQ(view.playerVM().currentTime(), 5);
    bar.button("forwardButton")->click();
    EXPECT_DOUBLE_EQ(view.playerVM().currentTime(), view.playerVM().duration()); // never beyond the end
    view.playerVM().seek(3);
    bar.button("rewindButton")->click();
    EXPECT_DOUBLE_EQ(view.playerVM().currentTime(), 0);

    // Slider and volume are tied in both directions, 0 to 100 against 0 to 1: moving the slider to
    // 50 sets 0.5, and setting 0.25 moves the slider to 25 and puts the mute button on the low
    // symbol.
    bar.volumeSlider()->setValue(50);
    EXPECT_FLOAT_EQ(view.playerVM().volume(), 0.5f);
    view.playerVM().setVolume(0.25f);
    EXPECT_EQ(bar.volumeSlider()->value(), 25);
    EXPECT_EQ(bar.button("muteButton")->property("symbol").toString(), "speaker.1.fill");

    bar.button("autoFitToggle")->click();
    EXPECT_TRUE(view.settings().flag(Shotmark::WindowSettings::Flag::autoFit));
    EXPECT_TRUE(bar.button("autoFitToggle")->isChecked());
    // Switches the setting back off, as it was before the test touched it.
    bar.button("autoFitToggle")->click();
}

// Shift+arrows, typed into the window as a user does, step the file's own pictures: a phone's clip, 30
// pictures a second, then 15, then 60, in Matroska, which lists no picture times. A step on the project's
// grid of 25 frames would skip a picture going forward and show the picture already on screen going back,
// and the next press would start from there again.
TEST_F(VideoAreaTest, FrameKeysStepTheVideosOwnPictures) {
    std::vector<int> ticks;
    // A tick is a sixtieth of a second. Ticks 0 to 58 go by twos (30 pictures), 60 to 116 by fours
    // (15) and 120 to 179 by ones (60), which makes 105 pictures in three seconds.
    for (int tick = 0; tick < 180; tick += tick < 60 ? 2 : tick < 120 ? 4 : 1)
        ticks.push_back(tick);
    TestMedia::MediaSpec spec;
    // A rate of 60 makes each entry of frameTicks count sixtieths of a second. The frame count is
    // taken from the list so that the two agree.
    spec.video = TestMedia::VideoSpec{
        .frameRateNumerator = 60, .frameCount = static_cast<int>(ticks.size()), .frameTicks = ticks};
    const auto clip = folder / "phone.mkv";
    TestMedia::writeMedia(clip, spec);

    auto project = std::make_shared<Shotmark::SubtitleProject>();
    Shotmark::ATAAProfile profile = project->ataaProfile();
    // A grid of 25 frames has steps of 40 ms, which match neither the 33.3 ms nor the 66.7 ms
    // between the pictures stepped through here.
    profile.fps = 25;
    project->setAtaaProfile(profile);
    Shotmark::ContentView view(project, std::nullopt, std::make_shared<Platform::UndoManager>(), ai);
    view.show();
    auto& model = view.playerVM();
    model.setVideoURL(clip);
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.duration() > 0; }, timeoutMs));
    // Matroska keeps milliseconds.
    constexpr double sameTime = 1e-3;
    const auto landedOn = [&](int tick) {
        // Tick 58 is 0.96667 s and becomes 0.967 in whole milliseconds, within the 1 ms allowed.
        // The closest pictures are 16.7 ms apart, so a neighbouring one cannot pass for the right
        // one.
        const double picture = tick / 60.0;
        const bool landed = QTest::qWaitFor(
            [&] {
                // The clock alone is not enough: a seek or step still under way could move the
                // player again after the match, so both must have ended first.
                return !model.pendingSeekTarget() && !model.stepUnderWay() &&
                       std::abs(model.player().currentTime() - picture) < sameTime;
            },
            timeoutMs);
        EXPECT_TRUE(landed) << "the player stands at " << model.player().currentTime() << ", not " << picture;
        EXPECT_NEAR(model.currentTime(), picture, sameTime) << "the model beside the player";
        EXPECT_NEAR(model.effectiveTime(), picture, sameTime) << "the time commands act on";
    };
    // Begins two pictures before tick 60, where the spacing changes from two ticks to four, so the
    // steps below cross that change in both directions.
    model.seek(56 / 60.0);
    landedOn(56);
    for (const auto& [key, tick] :
         {std::pair{Qt::Key_Right, 58}, std::pair{Qt::Key_Right, 60}, std::pair{Qt::Key_Right, 64},
          std::pair{Qt::Key_Right, 68}, std::pair{Qt::Key_Left, 64}, std::pair{Qt::Key_Left, 60},
          std::pair{Qt::Key_Left, 58}, std::pair{Qt::Key_Left, 56}}) {
        SCOPED_TRACE(::testing::Message() << "to tick " << tick);
        // The key goes to the native window and so takes the same way as a real press. Each
        // landing is awaited before the next key, as every step starts from the picture reached by
        // the last.
        QTest::keyClick(view.windowHandle(), key, Qt::ShiftModifier);
        landedOn(tick);
    }
}

// The list opens as wide as a card's whole header (times and every statistic); the video takes the rest.
TEST_F(VideoAreaTest, TheListStartsWideEnoughForWholeCards) {
    auto view = windowOf({subtitle(1, "Bonjour \u00e0 tous, bienvenue", 0), subtitle(2, "Deux", 0)});
    // shownCards leaves out the hidden card used for measuring, so the count below is that of the
    // two subtitles.
    const auto cards = shownCards(*view->subtitleList());
    EXPECT_EQ(cards.size(), 2u);
    for (const auto* card : cards)
        EXPECT_TRUE(card->countLabel()->isVisible()) << card->cpsLabel()->text().toStdString();
    EXPECT_GT(view->videoPanel()->width(), view->subtitleList()->width());
    view->grab().save(
        QString::fromStdString((TestSupport::testOutputDir() / "window-list-width.png").string()));
}

// A new interface text size reaches the cards, the timeline toolbar and the find bar of an open
// window, not only those of later windows.
TEST_F(VideoAreaTest, ANewInterfaceTextSizeReachesTheCardsAndTheBars) {
    auto view = windowOf({subtitle(1, "Bonjour", 0), subtitle(2, "Deux", 0)});
    // Looks the cards up on each call instead of keeping a pointer, so it does not matter whether
    // the list replaces them when the size changes. With no card it gives 0, which the check
    // before the change refuses.
    const auto shownCardTextSize = [&view] {
        const auto cards = shownCards(*view->subtitleList());
        return cards.empty() ? 0.0 : cards.front()->durationLabel()->font().pointSizeF();
    };
    const auto* chip = view->findChild<QToolButton*>("timelineLockChip");
    const auto* readout = view->findChild<QLabel*>("timelineReadoutIn");
    const auto* search = view->findChild<QWidget*>("findSearchField");
    ASSERT_TRUE(chip && readout && search);
    const double searchBefore = search->font().pointSizeF();
    // The offset belongs to the whole process, not to this window. It is kept here and put back at
    // the end so that later tests start from the same text size.
    const double offset = FramewrightCore::Typography::uiSizeOffset();
    const double before = shownCardTextSize();
    const double chipBefore = chip->font().pointSizeF();
    const double readoutBefore = readout->font().pointSizeF();
    ASSERT_GT(before, 0.0);
    FramewrightCore::Typography::setUiSizeOffset(offset + 2);
    // Lets updates that were posted rather than made at once reach the widgets before their fonts
    // are read again.
    QApplication::processEvents();
    EXPECT_GT(shownCardTextSize(), before);
    EXPECT_GT(chip->font().pointSizeF(), chipBefore);
    EXPECT_GT(readout->font().pointSizeF(), readoutBefore);
    EXPECT_GT(search->font().pointSizeF(), searchBefore);
    FramewrightCore::Typography::setUiSizeOffset(offset);
}

TEST_F(VideoAreaTest, AnEmptyProjectShowsTheDropZoneInPlaceOfTheVideo) {
    auto project = std::make_shared<Shotmark::SubtitleProject>();
    Shotmark::ContentView view(project, std::nullopt, std::make_shared<Platform::UndoManager>(), ai);
    view.resize(1200, 760);
    view.show();
    auto* dropZone = view.findChild<Shotmark::DropZoneView*>("dropZone");
    ASSERT_NE(dropZone, nullptr);
    auto* panel = view.videoPanel();
    auto* list = view.subtitleList();
    EXPECT_TRUE(dropZone->isVisible());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_GE(dropZone->width(), 400);
    EXPECT_GE(list->width(), 300);
    view.grab().save(
        QString::fromStdString((TestSupport::testOutputDir() / "empty-document-window.png").string()));

    // One subtitle brings the panel, without a picture; removing it brings the zone back.
    project->setEntries({subtitle(1, "Bonjour", 0)});
    EXPECT_FALSE(dropZone->isVisible());
    EXPECT_TRUE(panel->isVisible());
    project->setEntries({});
    EXPECT_TRUE(dropZone->isVisible());

    // A dropped video is loaded where it lies and takes the zone's place.
    QMimeData data;
    // A drag event holds only a pointer to its data, so this object must live until both the enter
    // and the drop have been delivered.
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(movie().string()))});
    const QPoint centre = dropZone->rect().center();
    // The enter comes before the drop, as in a real drag: it marks the window as a drop target,
    // and the drop must clear that mark again.
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dropZone, &enter);
    EXPECT_TRUE(view.windowState().isDropTarget());
    QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dropZone, &drop);
    EXPECT_FALSE(view.windowState().isDropTarget());
    // The project points at the movie's own path, which shows that the file was not copied
    // elsewhere.
    EXPECT_EQ(project->videoURL(), movie());
    EXPECT_FALSE(dropZone->isVisible());
    EXPECT_TRUE(panel->isVisible());

    // The list alone, while the video has its own window or is hidden, is kept wider. Beside the
    // video it is 300 wide at the least, and never narrower than a card's number and times.
    const int besideVideo = std::max(300, list->minimumSizeHint().width());
    EXPECT_EQ(list->minimumWidth(), besideVideo);
    view.appActions().toggleDetachedVideo();
    ASSERT_TRUE(view.detachedVideo().isDetached());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(dropZone->isVisible());
    // Detaching the video and hiding it both leave the list alone, and both must give 500.
    // Attaching it again goes back to the smaller width, so the value is worked out from the
    // present state.
    EXPECT_EQ(list->minimumWidth(), 500);
    view.appActions().toggleDetachedVideo();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(list->minimumWidth(), besideVideo);
    view.windowState().setVideoHidden(true);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(list->minimumWidth(), 500);
}

// Titles in the order the notifier holds them, copied so that the caller can search them while
// more notes arrive.
std::vector<std::string> noteTitles(Shotmark::ContentView& view) {
    std::vector<std::string> titles;
    for (const auto& note : view.notifier().notes())
        titles.push_back(note.title);
    return titles;
}

// Meant to be polled inside qWaitFor: it reads the notes afresh at each call, and finds a title
// wherever it stands among them.
bool hasNote(Shotmark::ContentView& view, const std::string& title) {
    const auto titles = noteTitles(view);
    return std::find(titles.begin(), titles.end(), title) != titles.end();
}

TEST_F(VideoAreaTest, CinemaModeShowsTheVideoAloneWithItsControls) {
    auto project = std::make_shared<Shotmark::SubtitleProject>();
    std::vector<SubtitleEntry> entries;
    // Starts run from 0.5 to 8.5 s and the last one ends at 9.4, so all nine lie within the
    // ten-second movie and each can have its mark on the bar.
    for (int i = 0; i < 9; ++i)
        entries.push_back(subtitle(0.5 + i, "Réplique " + std::to_string(i), 0));
    project->setEntries(entries);
    // The project gets the video as well as the player, because the end of the test leaves the
    // mode by taking the video away from the project.
    project->setVideoURL(movie());
    Shotmark::ContentView view(project, std::nullopt, std::make_shared<Platform::UndoManager>(), ai);
    view.resize(1200, 760);
    view.show();
    view.playerVM().setVideoURL(movie());
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.playerVM().duration() > 0; }, timeoutMs));
    // Every subtitle is marked on the navigation bar.
    EXPECT_EQ(view.videoPanel()->navBar()->scrubBar()->spans().size(), entries.size());

    auto* lowerArea = view.findChild<QWidget*>("lowerArea");
    view.setVideoFocused(true);
    EXPECT_TRUE(view.videoPanel()->isVisible());
    EXPECT_FALSE(view.subtitleList()->isVisible());
    EXPECT_FALSE(lowerArea->isVisible());
    EXPECT_FALSE(view.videoPanel()->navBar()->isVisible());

    // The controls come with the mouse; a click on their scrub bar seeks there.
    view.cinema().mouseActivity();
    auto* controls = view.cinemaControls();
    ASSERT_TRUE(controls->isVisible());
    // The controls lie along the bottom edge of the window with no gap under them.
    EXPECT_EQ(controls->geometry().bottom(), view.rect().bottom());
    auto* scrub = controls->scrubBar();
    // The middle of the bar stands for half the duration, about 5 s. The tolerance of 0.1 s
    // absorbs the rounding to whole pixels.
    QTest::mouseClick(scrub, Qt::LeftButton, {}, QPoint(scrub->width() / 2, scrub->height() / 2));
    EXPECT_NEAR(view.playerVM().currentTime(), view.playerVM().duration() / 2, 0.1);
    EXPECT_FALSE(scrub->isScrubbing());
    // Falls inside the sixth subtitle, which runs from 5.5 to 6.4, so the saved picture has a line
    // of text on it.
    view.playerVM().seek(5.6);
    QTest::qWait(300);
    view.grab().save(QString::fromStdString((TestSupport::testOutputDir() / "cinema-mode.png").string()));

    // Another video keeps the mode; no video ends it.
    project->setVideoURL(folder / "other.mp4");
    EXPECT_TRUE(view.videoFocused());
    project->setVideoURL(std::nullopt);
    EXPECT_FALSE(view.videoFocused());
    EXPECT_TRUE(view.subtitleList()->isVisible());
    EXPECT_TRUE(lowerArea->isVisible());
    EXPECT_TRUE(view.videoPanel()->navBar()->isVisible());
}

TEST_F(VideoAreaTest, TheMediaInformationShowsWhatTheProbeFound) {
    TestMedia::MediaSpec spec;
    spec.video = TestMedia::VideoSpec{};
    spec.video->width = 320;
    spec.video->height = 180;
    spec.audioTracks = {TestMedia::AudioSpec{.language = "fra"},
                        TestMedia::AudioSpec{.channels = 6, .language = "eng"}};
    TestMedia::writeMedia(folder / "tracks.mov", spec);

    auto project = std::make_shared<Shotmark::SubtitleProject>();
    Shotmark::ContentView view(project, std::nullopt, std::make_shared<Platform::UndoManager>(), ai);
    view.resize(1200, 760);
    view.show();
    auto* button = view.transportBar()->mediaInfoButton();
    EXPECT_FALSE(button->isVisible()); // nothing probed yet
    view.playerVM().setVideoURL(folder / "tracks.mov");
    // Waits for the metadata and the track list together, since the checks that follow need both.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return view.playerVM().mediaMetadata() && view.playerVM().embeddedAudioTracks().size() == 2; },
        timeoutMs));
    EXPECT_TRUE(button->isVisible());
    // Two audio tracks are told once, with their number.
    const auto& notes = view.notifier().notes();
    const auto tracksNote = std::find_if(notes.begin(), notes.end(), [](const auto& note) {
        return note.title == Platform::Localizer::text("notification.multiTrackAudio");
    });
    ASSERT_NE(tracksNote, notes.end());
    EXPECT_EQ(tracksNote->message, Platform::Localizer::text("notification.multiTrackAudioDetail ", {"2"}));
    // The detected frame rate becomes the norms' rate.
    ASSERT_TRUE(QTest::qWaitFor([&] { return project->ataaProfile().fps == 25; }, timeoutMs));

    button->click();
    ASSERT_TRUE(button->isPopoverOpen());
    auto* sheet = button->view();
    ASSERT_NE(sheet, nullptr);
    // All value labels share one object name, so the test gathers their texts and looks for the
    // expected ones in any place, without depending on the order of the rows.
    QStringList values;
    for (auto* value : sheet->findChildren<QLabel*>("mediaInfoValue"))
        values << value->text();
    EXPECT_TRUE(values.contains("320 × 180")) << values.join(", ").toStdString();
    EXPECT_TRUE(values.contains("25 fps"));
    EXPECT_LE(sheet->height(), Shotmark::MediaInfoView::largestHeight);
    EXPECT_EQ(sheet->width(), Shotmark::MediaInfoView::sheetWidth);
    sheet->grab().save(QString::fromStdString((TestSupport::testOutputDir() / "media-info.png").string()));
    button->closePopover();
}

// Slides and a cover under a song give no frame rate to time on: the project keeps its own, and the status
// bar reads it. Moving pictures at a low rate give theirs.
TEST_F(VideoAreaTest, OnlyMovingPicturesGiveTheProjectTheirRate) {
    // The rate is a fraction: 1/5 is one picture every five seconds, so four slides last the 20 s
    // of their sound. The cover is a single picture under 10 s of sound, and 20 pictures at 5 a
    // second last 4 s.
    struct Shape {
        const char* name;
        int rateNumerator;
        int rateDenominator;
        int pictures;
        double soundSeconds;
        double projectRate;
    };
    for (const Shape& shape : {Shape{"slides.mp4", 1, 5, 4, 20, 24}, Shape{"cover.mp4", 25, 1, 1, 10, 24},
                               Shape{"fivePerSecond.mp4", 5, 1, 20, 4, 5}}) {
        SCOPED_TRACE(shape.name);
        TestMedia::MediaSpec spec;
        spec.video = TestMedia::VideoSpec{.frameRateNumerator = shape.rateNumerator,
                                          .frameRateDenominator = shape.rateDenominator,
                                          .frameCount = shape.pictures};
        spec.audioTracks = {TestMedia::AudioSpec{.durationSeconds = shape.soundSeconds}};
        TestMedia::writeMedia(folder / shape.name, spec);
        auto project = std::make_shared<Shotmark::SubtitleProject>();
        Shotmark::ATAAProfile profile = project->ataaProfile();
        // Chosen to differ from the rates of all three files, so that a rate taken over from any
        // of them would show.
        profile.fps = 24;
        project->setAtaaProfile(profile);
        Shotmark::ContentView view(project, std::nullopt, std::make_shared<Platform::UndoManager>(), ai);
        view.show();
        view.playerVM().setVideoURL(folder / shape.name);
        ASSERT_TRUE(QTest::qWaitFor([&] { return view.playerVM().mediaMetadata().has_value(); }, timeoutMs));
        // A change of rate may still be queued when the metadata arrives. Without this the checks
        // for the slides and the cover could pass before a wrong rate had been applied.
        QApplication::processEvents();
        EXPECT_EQ(project->ataaProfile().fps, shape.projectRate);
        const auto* rate = view.findChild<QLabel*>("timelineStatusFrameRate");
        ASSERT_NE(rate, nullptr);
        EXPECT_EQ(rate->text().toStdString(), QString::asprintf("%.0f fps", shape.projectRate).toStdString());
    }
}

TEST_F(VideoAreaTest, MediaTroublesAreToldInNotes) {
    auto project = std::make_shared<Shotmark::SubtitleProject>();
    Shotmark::ContentView view(project, std::nullopt, std::make_shared<Platform::UndoManager>(), ai);
    view.show();

    // A video the player cannot read leaves the project without a video.
    {
        // The inner block closes the stream, which puts the text on disk before the player opens
        // the file.
        std::ofstream broken(folder / "broken.mp4");
        broken << "not a video";
    }
    // The project is given the URL first, so that finding none afterwards proves it was cleared
    // and not merely left empty.
    project->setVideoURL(folder / "broken.mp4");
    view.playerVM().setVideoURL(folder / "broken.mp4");
    ASSERT_TRUE(QTest::qWaitFor([&] { return hasNote(view, Platform::Localizer::text("error.videoLoad")); },
                                timeoutMs));
    EXPECT_FALSE(project->videoURL());

    view.waveformVM().load(folder / "missing.wav");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return hasNote(view, Platform::Localizer::text("notification.audioAnalysisError")); },
        timeoutMs));

    // A detection reports every cut point the project holds, not only those it found.
    project->setCutPoints({1.0, 2.0});
    // Adds the cuts found to the two already there, so the project's total differs from what the
    // detection itself found. With the movie's one cut found, the note has to say 3 and not 1.
    view.shotmarkVM().start(movie(), [&](const std::vector<double>& cuts) {
        std::vector<double> all = project->cutPoints();
        all.insert(all.end(), cuts.begin(), cuts.end());
        project->setCutPoints(all);
    });
    // The note is checked right after this wait, so the callback must have stored its cuts, and
    // the note must have been made, by the time the detection reports that it has ended.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.shotmarkVM().isDetecting(); }, timeoutMs));
    ASSERT_FALSE(view.shotmarkVM().error());
    EXPECT_TRUE(hasNote(view, Platform::Localizer::text("notification.cutsDetected ",
                                                        {std::to_string(project->cutPoints().size())})));

    // The callback does nothing because no cuts are expected: a file that does not exist must end
    // in the error note.
    view.shotmarkVM().start(folder / "missing.mp4", [](const std::vector<double>&) {});
    EXPECT_TRUE(QTest::qWaitFor([&] { return hasNote(view, Platform::Localizer::text("error.detection")); },
                                timeoutMs));
}

} // namespace
