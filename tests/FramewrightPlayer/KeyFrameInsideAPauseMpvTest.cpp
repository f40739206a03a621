// A screen recording at 60 a second in MOV (timescale 600) with B-frames, standing still from 4.98 to 10 s
// and from 19.98 to 25 s, on a real libmpv: the key frame at 10 s is decoded before the paused picture ahead
// of it, so it is stored inside the first pause; the picture after the second pause is no key frame. A seek
// or a step inside either pause lands at the time asked, showing the paused picture, whichever picture is
// stored there.
#include "tests/FramewrightPlayer/CommandLineMedia.h"
#include "tests/FramewrightPlayer/FrameColours.h"
#include "tests/FramewrightPlayer/ShownPicturesFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>

namespace {

constexpr double recordingRate = 60;
constexpr double firstPauseEnd = 10;

// Coloured as frames of the rate, 216 of them repeated, like a recorder's output of a desktop.
void makePausedRecording(const std::filesystem::path& file) {
    const QString pictures =
        QString("color=c=black:s=16x9:r=60,trim=end_frame=216,format=rgb24,%1,scale=160:90:flags=neighbor,"
                "format=yuv420p,loop=loop=-1:size=216,settb=1/60,setpts=N,trim=end_frame=1800,"
                "select='not(between(t,4.99,9.99)+between(t,19.99,24.99))'")
            .arg(FrameColours::colourOfFrameFilter());
    CommandLineMedia::run("ffmpeg",
                          {"-v", "error", "-y", "-nostdin", "-f", "lavfi", "-i", pictures, "-fps_mode", "vfr",
                           "-c:v", "libx264", "-bf", "2", "-force_key_frames", "10", "-video_track_timescale",
                           "600", QString::fromStdString(file.string())});
}

// Whether ffprobe lists the key frame shown at the first pause's end with a decoding time before the paused
// picture is shown: a demuxer that picks key frames by decoding time takes it for a seek into the pause.
bool keyFrameStoredInsideThePause(const std::filesystem::path& file) {
    std::istringstream packets(
        CommandLineMedia::run("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                          "packet=pts_time,dts_time,flags", "-of", "csv=p=0",
                                          QString::fromStdString(file.string())}));
    double pausedPicture = 0;
    std::optional<double> keyFrameDecoding;
    for (std::string line; std::getline(packets, line);) {
        double showing = 0;
        double decoding = 0;
        char flags[8] = {};
        if (std::sscanf(line.c_str(), "%lf,%lf,%7s", &showing, &decoding, flags) != 3) continue;
        if (showing < firstPauseEnd - 1e-3) pausedPicture = std::max(pausedPicture, showing);
        if (flags[0] == 'K' && std::abs(showing - firstPauseEnd) < 1e-3) keyFrameDecoding = decoding;
    }
    return keyFrameDecoding && *keyFrameDecoding < pausedPicture;
}

class KeyFrameInsideAPauseTest : public ::testing::Test, protected ShownPicturesFixture {
protected:
    static void SetUpTestSuite() {
        media = new TestSupport::TempDir();
        makePausedRecording(recording());
    }
    static void TearDownTestSuite() { delete media; }

    static std::filesystem::path recording() { return *media / "paused-recording.mov"; }

    void SetUp() override {
        ASSERT_TRUE(keyFrameStoredInsideThePause(recording()));
        ASSERT_NO_FATAL_FAILURE(load(recording(), recordingRate, ListedPictures::Colours::frameOfTheRate));
    }

    static inline TestSupport::TempDir* media = nullptr;
};

TEST_F(KeyFrameInsideAPauseTest, TypedSeeksInsideEitherPauseShowThePausedPicture) {
    expectSeeksLand({5.5, 6, 8, 9.95, 20.5, 22, 24.95, 10, 12});
}

// From the pause's last frame into the picture after it and back, inside the second pause, and from the
// paused picture. The first seek of each is the demuxer's: the packets it read are not yet all kept.
TEST_F(KeyFrameInsideAPauseTest, StepsInsideEitherPauseGoOneFrameOfTheRate) {
    expectStepsFrom({9.967, 20.5, 4.983});
}

} // namespace
