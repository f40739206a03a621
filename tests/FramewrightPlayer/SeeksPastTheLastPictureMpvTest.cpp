// Pictures that end 30 s before their sound, on a real libmpv: every time from the last picture to the end of
// the sound is reached by a typed seek, a step and a drag, with the last picture on screen, in every
// container. ffmpeg's encoder gives its last pictures out only when every input has ended, so Matroska
// stores the sound after them ahead of them, past the file's last key frame; WebM, MP4 and AVI are guards.
#include "tests/FramewrightPlayer/CommandLineMedia.h"
#include "tests/FramewrightPlayer/FrameColours.h"
#include "tests/FramewrightPlayer/MpvTestTimes.h"
#include "tests/FramewrightPlayer/ShownPicturesFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr double pictureRate = 25;
constexpr double pictureSeconds = 20;
constexpr double soundSeconds = 50;

struct ShortPicturesFile {
    const char* container;
    QStringList codecs;
};

void PrintTo(const ShortPicturesFile& file, std::ostream* out) {
    *out << file.container;
}

const std::vector<ShortPicturesFile>& shortPicturesFiles() {
    static const std::vector<ShortPicturesFile> files{
        {"mkv", {"-c:v", "libx264", "-g", "25", "-c:a", "aac"}},
        {"webm", {"-c:v", "libvpx", "-g", "25", "-c:a", "libopus"}},
        {"mp4", {"-c:v", "libx264", "-g", "25", "-c:a", "aac"}},
        // AVI gives reordered pictures no time of their own, and ffprobe puts the pictures a frame later
        // beside MP3's priming than libmpv shows them.
        {"avi", {"-c:v", "libx264", "-bf", "0", "-g", "25", "-c:a", "pcm_s16le"}},
    };
    return files;
}

std::filesystem::path shortPicturesPath(const std::filesystem::path& folder, const std::string& container) {
    return folder / ("pictures-end-first." + container);
}

// Every file from one run of ffmpeg, as a user's encoder writes it from pictures and a longer sound.
void makeShortPicturesFiles(const std::filesystem::path& folder) {
    QStringList arguments{"-v",
                          "error",
                          "-y",
                          "-nostdin",
                          "-f",
                          "lavfi",
                          "-i",
                          QString("color=c=black:s=160x90:r=%1:d=%2,format=rgb24,%3,format=yuv420p")
                              .arg(pictureRate)
                              .arg(pictureSeconds)
                              .arg(FrameColours::colourOfFrameFilter()),
                          "-f",
                          "lavfi",
                          "-i",
                          QString("sine=frequency=440:sample_rate=48000:duration=%1").arg(soundSeconds)};
    for (const auto& file : shortPicturesFiles())
        arguments += QStringList{"-map", "0:v", "-map", "1:a", "-fps_mode:v", "vfr"} + file.codecs +
                     QStringList{QString::fromStdString(shortPicturesPath(folder, file.container).string())};
    CommandLineMedia::run("ffmpeg", arguments);
}

class SeeksPastTheLastPictureTest : public ::testing::TestWithParam<ShortPicturesFile>,
                                    protected ShownPicturesFixture {
protected:
    static void SetUpTestSuite() {
        media = new TestSupport::TempDir();
        makeShortPicturesFiles(media->path());
    }
    static void TearDownTestSuite() { delete media; }

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(load(shortPicturesPath(media->path(), GetParam().container), pictureRate,
                                     ListedPictures::Colours::frameOfTheRate));
        ASSERT_GT(soundSeconds - listed->pictures().back().time, 29)
            << "the pictures end 30 s before the sound";
    }

    // The last picture is shown from where it starts to the end of the sound.
    int lastPicture() const { return listed->pictures().back().frame; }

    static inline TestSupport::TempDir* media = nullptr;
};

TEST_P(SeeksPastTheLastPictureTest, TypedSeeksLandWhereAskedShowingTheLastPicture) {
    expectSeeksLand({21, 23, 30, 35, 49, 19.51, 45.5});
}

TEST_P(SeeksPastTheLastPictureTest, StepsGoAFrameEitherWayShowingTheLastPicture) {
    expectStepsFrom({21, 40});
}

// The drag's picture follows the pointer, and the seek it ends with lands where it was let go.
TEST_P(SeeksPastTheLastPictureTest, ADragReachesEveryTimeShowingTheLastPicture) {
    for (const double seconds : {21.0, 26.0, 33.0, 44.0, 38.0}) {
        SCOPED_TRACE(::testing::Message() << "dragged to " << seconds);
        vm->scrub(seconds);
        const auto standsThere = [&] {
            return std::abs(mpv->currentTime() - seconds) < ListedPictures::sameTime &&
                   frameShown() == lastPicture();
        };
        EXPECT_TRUE(waitFor(standsThere, MpvTestTimes::landingTimeout));
        // The player reads where the seek was sent until it lands: the reading must hold.
        waitFor([] { return false; }, MpvTestTimes::holdingTime);
        EXPECT_TRUE(standsThere()) << "the player stands at " << mpv->currentTime()
                                   << " showing the picture of frame " << frameShown();
    }
    vm->endScrub(38.5);
    expectStandsAt(listed->landingOf(38.5), lastPicture());
}

INSTANTIATE_TEST_SUITE_P(Containers, SeeksPastTheLastPictureTest, ::testing::ValuesIn(shortPicturesFiles()),
                         [](const auto& info) { return std::string(info.param.container); });

} // namespace
