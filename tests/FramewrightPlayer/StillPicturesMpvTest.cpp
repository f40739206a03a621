// Pictures that stand still while the sound goes on (a cover under a song, slides, a still encoded at one
// picture a second) on a real libmpv: no rate to time on is published, seeks land where asked on the grid
// of a file without a rate, and a step goes to the file's own next picture and back. Moving pictures at a
// low rate keep theirs. Each picture has a colour of its own; the pictures expected are the file's own, as
// ffprobe lists them, counted from where libmpv starts its clock.
#include "FramewrightCore/MediaMetadata.h"
#include "FramewrightPlayer/MpvPlayer.h"
#include "FramewrightPlayer/PlayerViewModel.h"
#include "Platform/MainQueue.h"
#include "tests/FramewrightPlayer/CommandLineMedia.h"
#include "tests/FramewrightPlayer/FrameColours.h"
#include "tests/FramewrightPlayer/MpvTestTimes.h"
#include "tests/FramewrightPlayer/PlayerView.h"
#include "tests/FramewrightPlayer/QuietPlayerModel.h"
#include "tests/support/TempDir.h"

#include "SoftwareRenderTarget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

using FramewrightPlayer::MpvPlayer;
using FramewrightPlayer::PlayerViewModel;

namespace {

using namespace MpvTestTimes;
// A file without a rate is timed on 25 frames a second.
constexpr double rateless = 25;
constexpr double onePlace = 1e-3;

// How the file's pictures are made, each picture in FrameColours::colourOfFrame of its index.
enum class Pictures {
    colourSource,  // the lavfi colour source at `rate`, for `seconds`
    imageSequence, // one image a picture, read at `rate` (the image loop of slides)
    loopedImage,   // one image looped at `rate` (the common recipe for a song or a podcast): one colour
};

struct StillMedium {
    const char* name;
    const char* extension;
    Pictures pictures;
    const char* rate;                 // as ffmpeg takes it: "1/5"
    int pictureCount;                 // of the colour source or the image sequence
    double seconds;                   // of sound
    std::optional<double> timingRate; // none: no rate to time on
    std::vector<double> seeks;        // times inside a picture, on the grid of 25 a second
};

const StillMedium stillMedia[] = {
    {"songWithItsCoverMp4", "mp4", Pictures::colourSource, "25", 1, 10, std::nullopt, {3.0, 9.52}},
    {"songWithItsCoverMatroska", "mkv", Pictures::colourSource, "25", 1, 10, std::nullopt, {3.0, 9.52}},
    {"twoPicturesTenSecondsApart",
     "mp4",
     Pictures::colourSource,
     "1/10",
     2,
     20,
     std::nullopt,
     {1.0, 3.0, 15.5}},
    {"slidesEveryFiveSeconds",
     "mp4",
     Pictures::imageSequence,
     "1/5",
     4,
     20,
     std::nullopt,
     {3.0, 12.52, 15.5}},
    {"slidesEverySecond", "mp4", Pictures::imageSequence, "1", 20, 20, std::nullopt, {3.2, 15.5}},
    {"stillAtOnePictureASecond", "mp4", Pictures::loopedImage, "1", 1, 20, std::nullopt, {3.2, 15.5}},
    {"ordinary", "mp4", Pictures::colourSource, "25", 100, 4, 25.0, {1.0, 2.52}},
    {"fivePicturesASecond", "mp4", Pictures::colourSource, "5", 20, 4, 5.0, {1.0, 2.52}},
};

void PrintTo(const StillMedium& medium, std::ostream* out) {
    *out << medium.name;
}

QString argumentOf(const std::filesystem::path& file) {
    return QString::fromStdString(file.string());
}

QString colouredPictures(const StillMedium& medium, const QString& rate) {
    return QString("color=c=black:s=160x90:r=%1,trim=end_frame=%2,format=rgb24,%3,format=yuv420p")
        .arg(rate)
        .arg(medium.pictureCount)
        .arg(FrameColours::colourOfFrameFilter());
}

// The pictures as ffmpeg input arguments.
QStringList pictureInput(const StillMedium& medium, const std::filesystem::path& folder) {
    if (medium.pictures == Pictures::colourSource)
        return {"-f", "lavfi", "-i", colouredPictures(medium, medium.rate)};
    const auto images = folder / (std::string(medium.name) + "-%d.png");
    CommandLineMedia::run("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", colouredPictures(medium, "25"),
                                     "-start_number", "0", argumentOf(images)});
    if (medium.pictures == Pictures::imageSequence)
        return {"-framerate", medium.rate, "-i", argumentOf(images)};
    const auto image = folder / (std::string(medium.name) + "-0.png");
    return {"-loop",          "1", "-framerate", medium.rate, "-t", QString::number(medium.seconds), "-i",
            argumentOf(image)};
}

void writeStillMedium(const StillMedium& medium, const std::filesystem::path& folder,
                      const std::filesystem::path& file) {
    CommandLineMedia::run(
        "ffmpeg",
        QStringList{"-v", "error", "-y"} + pictureInput(medium, folder) +
            QStringList{"-f", "lavfi", "-i",
                        QString("sine=frequency=440:sample_rate=48000:duration=%1").arg(medium.seconds),
                        "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", argumentOf(file)});
}

// A picture of the file: its time on libmpv's clock and the frame it was made as (its colour).
struct Picture {
    double time;
    int frame;
};

class StillPicturesTest : public ::testing::TestWithParam<StillMedium> {
protected:
    static void SetUpTestSuite() {
        media = new TestSupport::TempDir();
        for (const auto& medium : stillMedia)
            writeStillMedium(medium, media->path(), fileOf(medium));
    }
    static void TearDownTestSuite() { delete media; }

    static std::filesystem::path fileOf(const StillMedium& medium) {
        return *media / (std::string(medium.name) + "." + medium.extension);
    }

    StillPicturesTest()
        : vm(makeQuietPlayerModel(defaults, clock, scheduler, mpv, "libmpv")),
          picture(std::make_unique<ClaimedRenderTarget>(*mpv)) {}

    static bool waitFor(const std::function<bool()>& condition, double timeout = loadTimeout) {
        return Platform::MainQueue::drainUntil(condition, timeout);
    }

    void load() {
        const auto file = fileOf(GetParam());
        vm->setVideoURL(file);
        ASSERT_TRUE(waitFor(
            [&] { return vm->mediaMetadata() && vm->duration() > 0 && !std::isnan(mpv->currentTime()); }));
        ASSERT_TRUE(waitFor([&] { return !vm->pendingSeekTarget(); }));
        const double origin = PlayerView::of(file).origin;
        const auto listed = CommandLineMedia::probedPictureTimes(file);
        for (std::size_t index = 0; index < listed.size(); ++index) {
            ASSERT_TRUE(listed[index]) << "ffprobe lists a picture without a time";
            const int frame = GetParam().pictures == Pictures::loopedImage ? 0 : static_cast<int>(index);
            pictures.push_back({*listed[index] - origin, frame});
        }
        std::ranges::sort(pictures, {}, &Picture::time);
    }

    // The picture shown at `seconds`: the last one that starts at or before it.
    const Picture& pictureAt(double seconds) const {
        const auto after = std::ranges::upper_bound(pictures, seconds + onePlace, {}, &Picture::time);
        return after == pictures.begin() ? pictures.front() : *std::prev(after);
    }

    // Where a seek to `seconds` lands: where a file has a rate, on the nearest of its pictures; else on the
    // nearest frame of 25 a second (halves later).
    double landingOf(double seconds) const {
        if (!GetParam().timingRate) return std::round(seconds * rateless) / rateless;
        return std::ranges::min(pictures, {},
                                [seconds](const Picture& p) { return std::abs(p.time - seconds); })
            .time;
    }

    int frameShown() {
        const auto pixel = picture->centre();
        return pixel ? FrameColours::frameOfColour(*pixel) : -1;
    }

    // The player stands at `expected` showing the picture of `frame`, and the model reads it too.
    void expectStandsAt(double expected, int frame) {
        EXPECT_TRUE(waitFor(
            [&] {
                return !vm->pendingSeekTarget() && !vm->stepUnderWay() &&
                       std::abs(mpv->currentTime() - expected) < onePlace && frameShown() == frame;
            },
            landingTimeout))
            << "the player stands at " << mpv->currentTime() << " showing the picture of frame "
            << frameShown();
        Platform::MainQueue::drainUntil([] { return false; }, holdingTime);
        EXPECT_NEAR(mpv->currentTime(), expected, onePlace) << "the player, a while later";
        scheduler.advance(PlayerViewModel::stoppedObserverInterval);
        EXPECT_NEAR(vm->currentTime(), expected, onePlace) << "the model";
        EXPECT_EQ(frameShown(), frame) << "the picture on screen";
    }

    static TestSupport::TempDir* media;
    TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    MpvPlayer* mpv = nullptr;
    std::unique_ptr<PlayerViewModel> vm;
    std::unique_ptr<ClaimedRenderTarget> picture;
    std::vector<Picture> pictures;
};

TestSupport::TempDir* StillPicturesTest::media = nullptr;

// The probe and the player give a rate only to pictures that move; a file without one is on the grid of
// 25 a second.
TEST_P(StillPicturesTest, OnlyMovingPicturesGiveARateToTimeOn) {
    const StillMedium& medium = GetParam();
    const auto probed = FramewrightCore::MediaMetadata::load(fileOf(medium));
    EXPECT_EQ(probed.fps.has_value(), medium.timingRate.has_value())
        << "the probe's rate " << probed.fps.value_or(0);
    if (probed.fps && medium.timingRate) EXPECT_NEAR(*probed.fps, *medium.timingRate, 1e-3);
    load();
    EXPECT_EQ(vm->detectedFPS().has_value(), medium.timingRate.has_value())
        << "the player's rate " << vm->detectedFPS().value_or(0);
    EXPECT_NEAR(vm->frameGrid().frameDuration(), 1 / medium.timingRate.value_or(rateless), 1e-6);
}

// A seek inside a picture lands at the time asked, the picture shown there on screen; where pictures move,
// on the nearest of them.
TEST_P(StillPicturesTest, SeeksInsideAPictureLandWhereAsked) {
    load();
    for (const double seconds : GetParam().seeks) {
        SCOPED_TRACE(::testing::Message() << "a seek to " << seconds);
        vm->seek(seconds);
        const double landing = landingOf(seconds);
        expectStandsAt(landing, pictureAt(landing).frame);
    }
}

// A step goes from each picture to the file's next one and back; from the last one, to the grid's next
// frame of the sound after it. A file without a rate shows its pictures on its grid.
TEST_P(StillPicturesTest, StepsGoFromEachPictureToTheNextAndBack) {
    load();
    const std::size_t stepped = std::min<std::size_t>(pictures.size(), 4);
    for (std::size_t index = 0; index < stepped; ++index) {
        const Picture& from = pictures[index];
        const double place = landingOf(from.time);
        SCOPED_TRACE(::testing::Message() << "from the picture at " << from.time);
        vm->seek(place);
        expectStandsAt(place, from.frame);
        vm->stepFrame(1);
        if (index + 1 == pictures.size())
            expectStandsAt(place + 1 / GetParam().timingRate.value_or(rateless), from.frame);
        else
            expectStandsAt(landingOf(pictures[index + 1].time), pictures[index + 1].frame);
        vm->stepFrame(-1);
        expectStandsAt(place, from.frame);
    }
}

INSTANTIATE_TEST_SUITE_P(Media, StillPicturesTest, ::testing::ValuesIn(stillMedia),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
