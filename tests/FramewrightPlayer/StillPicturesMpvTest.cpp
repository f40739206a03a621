// Pictures that stand still while the sound goes on (a cover under a song, slides, a still encoded at one
// picture a second) or pause between moving stretches (a screen recording, slides that fade, a title before
// the video, video that stops before its sound) on a real libmpv. Stills publish no rate to time on, pausing
// pictures the rate of their moving stretches; inside a pause seeks land where asked on the grid of that
// rate counted from the first picture (25 a second from zero without one) showing the paused picture, and a
// step goes a frame of it, onto the next picture where it starts; elsewhere seeks and steps go to the file's
// own pictures. Moving pictures at a low rate keep theirs. Each picture has a colour of its own; the
// pictures expected are the file's own, as ffprobe lists them, counted from where libmpv starts its clock.
#include "FramewrightCore/MediaMetadata.h"
#include "tests/FramewrightPlayer/CommandLineMedia.h"
#include "tests/FramewrightPlayer/FrameColours.h"
#include "tests/FramewrightPlayer/ShownPicturesFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// A file without a rate is timed on 25 frames a second.
constexpr double rateless = 25;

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
    std::vector<double> stepsFrom{};  // where steps start; else from the first pictures
    const char* kept = "";            // which of the colour source's pictures the file keeps (select)
};

// A screen recorder's bursts of 30 a second, 3 to 6 s of nothing between them.
constexpr const char* bursts = "between(t,0,1)+between(t,4,5.5)+between(t,10,11)+between(t,17,18)";
// Slides every 5 s, each with 4 pictures of a fade before it.
constexpr const char* fades = "eq(mod(n,125),0)+gte(mod(n,125),121)";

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
    {"film23976Matroska", "mkv", Pictures::colourSource, "24000/1001", 96, 4, 24000 / 1001.0, {1.0, 2.52}},
    {"screenRecordingMp4",
     "mp4",
     Pictures::colourSource,
     "30",
     600,
     20,
     30.0,
     {15.5, 10.0, 3.5, 0.5, 4.2},
     {1.0, 3.5, 5.5, 17.0},
     bursts},
    {"screenRecordingMatroska",
     "mkv",
     Pictures::colourSource,
     "30",
     600,
     20,
     30.0,
     {3.5, 15.5, 0.5, 4.2},
     {0.0, 1.0, 3.5, 15.0},
     bursts},
    // Its pictures lie a few milliseconds off the frames counted from where libmpv starts its clock.
    {"screenRecordingWebm",
     "webm",
     Pictures::colourSource,
     "30",
     600,
     20,
     30.0,
     {13.0, 15.5, 3.5, 0.5, 4.2},
     {0.0, 1.0, 3.5, 15.0},
     bursts},
    {"fadingSlides",
     "mp4",
     Pictures::colourSource,
     "25",
     375,
     15,
     25.0,
     {8.0, 7.3, 4.9},
     {4.8, 5.0, 7.3},
     fades},
    {"titleThenVideo",
     "mp4",
     Pictures::colourSource,
     "25",
     400,
     16,
     25.0,
     {3.0, 12.34, 14.51},
     {0.0, 13.92, 14.5},
     "eq(n,0)+gte(n,350)"},
    {"videoStopsBeforeItsSound", "mp4", Pictures::colourSource, "25", 75, 13, 25.0, {1.0, 8.0}, {2.96, 8.0}},
};

void PrintTo(const StillMedium& medium, std::ostream* out) {
    *out << medium.name;
}

QString argumentOf(const std::filesystem::path& file) {
    return QString::fromStdString(file.string());
}

QString colouredPictures(const StillMedium& medium, const QString& rate) {
    const QString kept = *medium.kept ? QString(",select='%1'").arg(medium.kept) : QString();
    return QString("color=c=black:s=160x90:r=%1,trim=end_frame=%2%3,format=rgb24,%4,format=yuv420p")
        .arg(rate)
        .arg(medium.pictureCount)
        .arg(kept, FrameColours::colourOfFrameFilter());
}

// Codecs as the container's makers use them (screen recorders write Opus into Matroska and WebM); each
// picture at its own time where the file keeps only some.
QStringList encoding(const StillMedium& medium) {
    const QStringList timing = *medium.kept ? QStringList{"-fps_mode:v", "vfr"} : QStringList{};
    const std::string_view container = medium.extension;
    const char* picture = container == "webm" ? "libvpx-vp9" : "libx264";
    const char* sound = *medium.kept && container != "mp4" ? "libopus" : "aac";
    return timing + QStringList{"-c:v", picture, "-pix_fmt", "yuv420p", "-c:a", sound};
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
                        QString("sine=frequency=440:sample_rate=48000:duration=%1").arg(medium.seconds)} +
            encoding(medium) + QStringList{argumentOf(file)});
}

class StillPicturesTest : public ::testing::TestWithParam<StillMedium>, protected ShownPicturesFixture {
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

    void load() {
        const StillMedium& medium = GetParam();
        ShownPicturesFixture::load(fileOf(medium), medium.timingRate,
                                   medium.pictures == Pictures::loopedImage
                                       ? ListedPictures::Colours::oneForAll
                                       : ListedPictures::Colours::eachItsOwn);
    }

    static TestSupport::TempDir* media;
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
    ASSERT_NO_FATAL_FAILURE(load());
    EXPECT_EQ(vm->detectedFPS().has_value(), medium.timingRate.has_value())
        << "the player's rate " << vm->detectedFPS().value_or(0);
    EXPECT_NEAR(vm->frameGrid().frameDuration(), 1 / medium.timingRate.value_or(rateless), 1e-6);
}

// A seek inside a picture lands at the time asked, the picture shown there on screen; where pictures move,
// on the nearest of them.
TEST_P(StillPicturesTest, SeeksInsideAPictureLandWhereAsked) {
    ASSERT_NO_FATAL_FAILURE(load());
    expectSeeksLand(GetParam().seeks);
}

// After every step the time read out is that of the picture shown: inside a pause a step goes a frame of the
// rate, the picture unchanged until the next one's time; elsewhere it goes to the file's next or previous
// picture.
TEST_P(StillPicturesTest, StepsGoAFrameInsideAPauseAndFromPictureToPictureElsewhere) {
    ASSERT_NO_FATAL_FAILURE(load());
    std::vector<double> starts = GetParam().stepsFrom;
    const auto& pictures = listed->pictures();
    for (std::size_t index = 0; starts.empty() && index < std::min<std::size_t>(pictures.size(), 3); ++index)
        starts.push_back(pictures[index].time);
    expectStepsFrom(starts);
}

INSTANTIATE_TEST_SUITE_P(Media, StillPicturesTest, ::testing::ValuesIn(stillMedia),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
