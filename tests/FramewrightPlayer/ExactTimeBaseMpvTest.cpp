// Seeks, typed times, frame steps and the burned-in copy on files whose clock counts no whole fraction of
// a second (AVI and MXF count 1001/30000 s at 29.97, 1001/24000 s at 23.976, 1001/60000 s at 59.94),
// beside files on the other clocks a container gives (1/90000 in a transport stream, 1/1000 in Matroska,
// 1/600 in a QuickTime movie, 1/25). A grid of 1/30 s parts from pictures 1.001/30 s apart by a whole
// picture near picture 500: each file is checked around a picture past that, its "cut" (every picture
// has a colour of its own, so every picture is a shot). The times expected are the pictures ffprobe
// lists less libmpv's own demuxer-start-time; what is shown is read from the picture's colour.
#include "FramewrightPlayer/MpvPlayer.h"
#include "FramewrightPlayer/PlaybackClock.h"
#include "FramewrightPlayer/PlayerViewModel.h"
#include "Platform/MainQueue.h"
#include "Shotmark/export/BurnedInExporter.h"
#include "Shotmark/export/PaintedOverlay.h"
#include "tests/FramewrightPlayer/MpvModelParts.h"
#include "tests/FramewrightPlayer/QuietPlayerModel.h"
#include "tests/support/TempDir.h"

#include "SoftwareRenderTarget.h"
#include "tests/FramewrightPlayer/CommandLineMedia.h"
#include "tests/FramewrightPlayer/FrameColours.h"
#include "tests/FramewrightPlayer/MpvTestTimes.h"
#include "tests/FramewrightPlayer/PlayerView.h"
#include "tests/Shotmark/export/MovieProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

using FramewrightPlayer::MpvPlayer;
using FramewrightPlayer::PlayerViewModel;

namespace {

using namespace MpvTestTimes;

// A read-out and the picture it names agree to this: a millisecond, which a grid of 1/30 s leaves
// after some 30 pictures of 29.97.
constexpr double readOutAgreement = 1e-3;
constexpr int pictureWidth = 64;
constexpr int pictureHeight = 36;

struct TimeBaseMedium {
    const char* name;
    const char* extension;
    const char* rate;     // pictures a second, as ffmpeg takes it
    const char* encoding; // codecs, muxer and their options, separated by blanks
    int cut;              // the picture checked around; a few more follow it
    int pictures() const { return cut + 12; }
};

const TimeBaseMedium timeBaseMedia[] = {
    {"aviMjpeg2997", "avi", "30000/1001", "-c:v mjpeg -q:v 31", 600},
    {"aviMjpeg23976", "avi", "24000/1001", "-c:v mjpeg -q:v 31", 600},
    {"aviMjpeg5994", "avi", "60000/1001", "-c:v mjpeg -q:v 31", 600},
    {"mxfIntraMpeg2At2997", "mxf", "30000/1001", "-c:v mpeg2video -g 1 -q:v 20", 600},
    // DV is 720x480 at 120 kB a picture: kept short, where only the read-outs part from it (1.5 for
    // 1.5015).
    {"dvNtscAvi", "avi", "30000/1001", "-vf scale=720:480 -pix_fmt yuv411p -c:v dvvideo", 45},
    {"transportStreamAt2997", "ts", "30000/1001", "-c:v mpeg2video -g 1 -q:v 20 -f mpegts", 600},
    // Matroska and this QuickTime movie round each picture's time to their tick: the pictures checked
    // are rounded by nearly half of it (20.153 s for 20.15347, 19.15167 s for 19.15247).
    {"matroskaAt2997", "mkv", "30000/1001", "-c:v mjpeg -q:v 31", 604},
    {"quickTimeOn600At2997", "mov", "30000/1001", "-c:v mpeg2video -g 1 -q:v 20 -video_track_timescale 600",
     574},
    {"aviMjpeg25", "avi", "25", "-c:v mjpeg -q:v 31", 45},
};

void PrintTo(const TimeBaseMedium& medium, std::ostream* out) {
    *out << medium.name;
}

QString pathText(const std::filesystem::path& file) {
    return QString::fromStdString(file.string());
}

// Raw RGB pictures, picture n in FrameColours::colourOfFrame(n), for ffmpeg to encode at any rate.
void writeColours(const std::filesystem::path& file, int pictures) {
    std::ofstream out(file, std::ios::binary);
    for (int index = 0; index < pictures; ++index) {
        const TestMedia::Rgb colour = FrameColours::colourOfFrame(index);
        const char pixel[] = {static_cast<char>(colour.red), static_cast<char>(colour.green),
                              static_cast<char>(colour.blue)};
        for (int count = 0; count < pictureWidth * pictureHeight; ++count)
            out.write(pixel, sizeof pixel);
    }
}

// The colour a picture was made in, as FrameColours reads it back.
int colourIndex(int picture) {
    return picture % 216;
}

int colourIndexOf(QRgb pixel) {
    return FrameColours::frameOfColour(std::array<unsigned char, 3>{
        static_cast<unsigned char>(qRed(pixel)), static_cast<unsigned char>(qGreen(pixel)),
        static_cast<unsigned char>(qBlue(pixel))});
}

// Whether something is drawn over the picture's one colour (a subtitle, white on a dark outline).
bool carriesText(const QImage& picture) {
    const QRgb ground = picture.pixel(1, 1);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (std::abs(qRed(pixel) - qRed(ground)) > 60 || std::abs(qGreen(pixel) - qGreen(ground)) > 60 ||
                std::abs(qBlue(pixel) - qBlue(ground)) > 60)
                return true;
        }
    return false;
}

class ExactTimeBaseTest : public ::testing::TestWithParam<TimeBaseMedium>, protected MpvModelParts {
protected:
    static void SetUpTestSuite() {
        media = new TestSupport::TempDir();
        pictureTimes = new std::map<std::string, std::vector<double>>();
        const auto colours = *media / "colours.rgb";
        int most = 0;
        for (const auto& medium : timeBaseMedia)
            most = std::max(most, medium.pictures());
        writeColours(colours, most);
        for (const auto& medium : timeBaseMedia) {
            const auto file = fileOf(medium);
            CommandLineMedia::run("ffmpeg",
                                  QStringList{"-v", "error", "-y", "-f", "rawvideo", "-pix_fmt", "rgb24",
                                              "-s", QString("%1x%2").arg(pictureWidth).arg(pictureHeight),
                                              "-framerate", medium.rate, "-i", pathText(colours), "-frames:v",
                                              QString::number(medium.pictures())} +
                                      QString(medium.encoding).split(' ') + QStringList{pathText(file)});
            // On the player's clock: ffprobe's times less where libmpv itself counts from.
            const double origin = PlayerView::of(file).origin;
            std::vector<double>& times = (*pictureTimes)[medium.name];
            for (const auto& listed : CommandLineMedia::probedPictureTimes(file))
                times.push_back(listed.value_or(std::nan("")) - origin);
        }
    }
    static void TearDownTestSuite() {
        delete pictureTimes;
        delete media;
    }

    static std::filesystem::path fileOf(const TimeBaseMedium& medium) {
        return *media / (std::string(medium.name) + "." + medium.extension);
    }

    ExactTimeBaseTest() {
        vm = makeQuietPlayerModel(defaults, clock, scheduler, mpv, "libmpv");
        picture = std::make_unique<ClaimedRenderTarget>(*mpv);
    }

    static bool waitFor(const std::function<bool()>& condition, double timeout = loadTimeout) {
        return Platform::MainQueue::drainUntil(condition, timeout);
    }

    void load() {
        pictures = pictureTimes->at(GetParam().name);
        ASSERT_EQ(static_cast<int>(pictures.size()), GetParam().pictures());
        vm->setVideoURL(fileOf(GetParam()));
        // The model moves the file's frames onto the player's clock once both the probe and the player
        // have told it theirs.
        bool playerReady = false;
        const Platform::Connection status = vm->player().observeItemStatus(
            vm->currentItem(), [&](FramewrightPlayer::PlayerItemStatus changed, const std::string&) {
                playerReady = playerReady || changed == FramewrightPlayer::PlayerItemStatus::readyToPlay;
            });
        ASSERT_TRUE(waitFor([&] {
            return playerReady && vm->mediaMetadata() && vm->duration() > 0 && !vm->pendingSeekTarget();
        }));
        videoField.attach(vm->currentItem(), vm->player());
    }

    // The player shows `index` and stays there; the model, the time commands act on and the video field
    // read its time.
    void expectShows(int index) {
        const double expected = pictures.at(static_cast<std::size_t>(index));
        const int colour = colourIndex(index);
        int shown = -1;
        waitFor(
            [&] {
                const auto pixel = picture->centre();
                shown = pixel ? FrameColours::frameOfColour(*pixel) : -1;
                return !vm->pendingSeekTarget() && shown == colour;
            },
            landingTimeout);
        Platform::MainQueue::drainUntil([] { return false; }, holdingTime);
        const auto pixel = picture->centre();
        EXPECT_EQ(pixel ? FrameColours::frameOfColour(*pixel) : -1, colour)
            << "the picture on screen, by colour (" << colour << " is picture " << index << ")";
        scheduler.advance(PlayerViewModel::stoppedObserverInterval);
        EXPECT_NEAR(vm->currentTime(), expected, readOutAgreement) << "the model";
        EXPECT_NEAR(vm->effectiveTime(), expected, readOutAgreement) << "the time commands act on";
        videoField.displayLinkTick(clock.now(), 0);
        EXPECT_NEAR(videoField.currentTime(), expected, readOutAgreement) << "the video field";
    }

    double timeOf(int index) const { return pictures.at(static_cast<std::size_t>(index)); }

    static inline TestSupport::TempDir* media = nullptr;
    // Each file's pictures on the player's clock, in order.
    static inline std::map<std::string, std::vector<double>>* pictureTimes = nullptr;

    FramewrightPlayer::PlaybackClock videoField{clock, [](auto) { return nullptr; }};
    // Goes before the player.
    std::unique_ptr<ClaimedRenderTarget> picture;
    std::vector<double> pictures;
};

// The model's grid puts every picture the file lists on itself, and a step from each on the next.
TEST_P(ExactTimeBaseTest, TheFrameGridHoldsEveryPictureTheFileLists) {
    load();
    const FramewrightPlayer::FrameGrid grid = vm->frameGrid();
    for (std::size_t index = 0; index + 1 < pictures.size(); ++index) {
        const double aligned = grid.alignedSeconds(pictures[index]);
        const double stepped = grid.steppedSeconds(pictures[index], 1);
        if (std::abs(aligned - pictures[index]) <= readOutAgreement &&
            std::abs(stepped - pictures[index + 1]) <= readOutAgreement)
            continue;
        ADD_FAILURE() << "picture " << index << " at " << pictures[index] << " is put at " << aligned
                      << ", the next at " << stepped << " for " << pictures[index + 1];
        return;
    }
}

// Seeks to the picture before the cut and to the cut, the times a user types for them (to the
// millisecond, or between two pictures) and steps each way over the cut show each picture with its
// time.
TEST_P(ExactTimeBaseTest, SeeksTypedTimesAndStepsShowThePicturesAroundTheCut) {
    load();
    const int cut = GetParam().cut;
    for (const int index : {cut - 1, cut}) {
        SCOPED_TRACE(::testing::Message() << "seek to picture " << index << " at " << timeOf(index));
        vm->seek(timeOf(index));
        expectShows(index);
    }
    for (const int index : {cut - 1, cut}) {
        const double typed = std::round(timeOf(index) * 1000) / 1000;
        SCOPED_TRACE(::testing::Message() << "typed " << typed << " for picture " << index);
        vm->seek(typed);
        expectShows(index);
    }
    {
        const double typed = timeOf(cut) + 0.4 * (timeOf(cut + 1) - timeOf(cut));
        SCOPED_TRACE(::testing::Message() << "typed " << typed << ", between two pictures");
        vm->seek(typed);
        expectShows(cut);
    }
    vm->seek(timeOf(cut - 1));
    expectShows(cut - 1);
    int index = cut - 1;
    for (const int step : {1, 1, -1, -1, -1}) {
        index += step;
        SCOPED_TRACE(::testing::Message() << "step " << step << " to picture " << index);
        vm->stepFrame(step);
        expectShows(index);
    }
}

// A subtitle started where the user stands, stepped onto the cut, is burned into the copy from that
// picture on, and not on the one before it.
TEST_P(ExactTimeBaseTest, ASubtitleStartedOnTheCutIsBurnedFromIt) {
    load();
    const int cut = GetParam().cut;
    vm->seek(timeOf(cut - 1));
    expectShows(cut - 1);
    vm->stepFrame(1);
    expectShows(cut);

    Shotmark::SubtitleEntry entry;
    entry.timeStart = vm->currentTime();
    entry.timeEnd = timeOf(cut + 6);
    entry.lines = {"Sous-titre"};
    const Shotmark::BurnedInExporter::Request request{
        .source = fileOf(GetParam()),
        .entries = {entry},
        .style = Shotmark::SubtitleStyleProfile::defaultStyle(),
        .output = folder / "copy.mp4",
        .loop = FramewrightCore::LoopRegion{timeOf(cut - 3), timeOf(cut + 3)}};
    Shotmark::BurnedInExporter exporter(Shotmark::PaintedOverlay::factory());
    const auto result = exporter.run(request);
    ASSERT_TRUE(result) << result.error().key << " " << result.error().detail;

    const auto copied = ExportTest::decodeWithFfmpeg(request.output);
    ASSERT_FALSE(copied.empty());
    const auto firstWithText =
        std::ranges::find_if(copied, [](const auto& decoded) { return carriesText(decoded.image); });
    ASSERT_NE(firstWithText, copied.end()) << "no picture carries the subtitle";
    EXPECT_EQ(colourIndexOf(firstWithText->image.pixel(1, 1)), colourIndex(cut))
        << "the first picture with the subtitle, by colour (" << colourIndex(cut) << " is picture " << cut
        << ")";
    ASSERT_NE(firstWithText, copied.begin()) << "the copy starts with the subtitle";
    EXPECT_EQ(colourIndexOf(std::prev(firstWithText)->image.pixel(1, 1)), colourIndex(cut - 1))
        << "the picture before it";
}

INSTANTIATE_TEST_SUITE_P(, ExactTimeBaseTest, ::testing::ValuesIn(timeBaseMedia),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
