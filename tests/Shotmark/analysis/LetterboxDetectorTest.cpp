#include "Shotmark/analysis/LetterboxDetector.h"

#include "tests/Shotmark/analysis/AnalysisFixtures.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>

using Bars = Shotmark::LetterboxDetector::Bars;
using Shotmark::GrayImage;
using Shotmark::LetterboxDetector;

namespace {

GrayImage withBars(int width, int height, int topRows, int bottomRows) {
    GrayImage image(width, height, 120);
    for (int y = 0; y < height; ++y)
        if (y < topRows || y >= height - bottomRows)
            for (int x = 0; x < width; ++x)
                image.at(x, y) = 20;
    return image;
}

void expectBars(const std::optional<Bars>& bars, double bottomRows, double topRows, int height) {
    ASSERT_TRUE(bars);
    EXPECT_NEAR(bars->bottom * height, bottomRows, 1.0);
    EXPECT_NEAR(bars->top * height, topRows, 1.0);
}

} // namespace

TEST(LetterboxBarFractions, MeasuresDarkRowsFromEachEdge) {
    EXPECT_EQ(LetterboxDetector::barFractions(withBars(200, 100, 10, 12)), (Bars{0.12, 0.10}));
    EXPECT_EQ(LetterboxDetector::barFractions(withBars(200, 100, 0, 0)), (Bars{0, 0}));
}

TEST(LetterboxBarFractions, OnlyExaminedColumnsCanEndABar) {
    // 200 wide: margins of 10 columns, every 4th column from 10 to 189 is examined.
    struct Case {
        int x;
        bool endsBar;
    };
    for (const Case c : {Case{14, true}, Case{5, false}, Case{195, false}, Case{15, false}}) {
        SCOPED_TRACE(c.x);
        auto image = withBars(200, 100, 10, 0);
        image.at(c.x, 4) = 21;
        EXPECT_DOUBLE_EQ(LetterboxDetector::barFractions(image).top, c.endsBar ? 0.04 : 0.10);
    }
}

TEST(LetterboxBarFractions, NarrowImagesExamineEveryColumnInsideTheMargins) {
    auto narrow = withBars(40, 100, 10, 0); // margins of 2
    narrow.at(3, 5) = 200;
    EXPECT_DOUBLE_EQ(LetterboxDetector::barFractions(narrow).top, 0.05);
    auto tiny = withBars(10, 100, 10, 0); // no margin at all
    tiny.at(0, 5) = 200;
    EXPECT_DOUBLE_EQ(LetterboxDetector::barFractions(tiny).top, 0.05);
}

TEST(LetterboxBarFractions, BlackOrMostlyBarredFramesMeasureAsNoBars) {
    EXPECT_EQ(LetterboxDetector::barFractions(GrayImage(200, 100, 0)), (Bars{0, 0}));
    EXPECT_EQ(LetterboxDetector::barFractions(withBars(200, 100, 40, 31)), (Bars{0, 0}));
    EXPECT_EQ(LetterboxDetector::barFractions(withBars(200, 100, 40, 30)), (Bars{0.30, 0.40}));
    EXPECT_EQ(LetterboxDetector::barFractions(GrayImage()), (Bars{0, 0}));
}

TEST(LetterboxMedian, OddEvenSingleAndEmpty) {
    EXPECT_DOUBLE_EQ(LetterboxDetector::median({0.3, 0.1, 0.12, 0.12}), 0.12);
    EXPECT_DOUBLE_EQ(LetterboxDetector::median({0.2, 0.1}), 0.15);
    EXPECT_DOUBLE_EQ(LetterboxDetector::median({0.4}), 0.4);
    EXPECT_DOUBLE_EQ(LetterboxDetector::median({0.5, 0.1, 0.3}), 0.3);
    EXPECT_DOUBLE_EQ(LetterboxDetector::median({}), 0.0);
}

TEST(GrayImageRotation, QuarterTurnsMoveTheTopRow) {
    GrayImage image(3, 2, 0);
    image.at(0, 0) = 1; // top-left
    EXPECT_EQ(image.rotatedClockwise(1).at(1, 0), 1) << "top-left goes to top-right";
    EXPECT_EQ(image.rotatedClockwise(2).at(2, 1), 1) << "to bottom-right";
    EXPECT_EQ(image.rotatedClockwise(3).at(0, 2), 1) << "to bottom-left";
    EXPECT_EQ(image.rotatedClockwise(-1), image.rotatedClockwise(3));
    EXPECT_EQ(image.rotatedClockwise(1).width, 2);
}

class LetterboxDetection : public ::testing::Test {
protected:
    TestSupport::TempDir dir;

    std::filesystem::path movie(const std::string& name, int bars, std::optional<double> rotation = {}) {
        TestMedia::VideoSpec video;
        video.width = 320;
        video.height = 180;
        video.frameCount = 100;
        video.blackBarHeight = bars;
        video.noise = 6;
        video.shots = {{0, {90, 120, 150}}, {50, {200, 60, 40}}};
        video.rotationDegrees = rotation;
        return AnalysisFixtures::write(dir / name, {video, {}});
    }
};

TEST_F(LetterboxDetection, FindsTheBarsOfAMovieWithinOneRow) {
    for (const char* name : {"bars.mp4", "bars.mkv", "bars.mov"}) {
        SCOPED_TRACE(name);
        expectBars(LetterboxDetector::detect(movie(name, 24)), 24, 24, 180);
    }
}

// A transport stream's demuxer seeks by its clock and lands on a packet, not on a key frame: decoded from
// there, HEVC gives grey pictures until its next key frame, and a stream with no later key frame gives
// none at all. Each sample is the picture the player shows, decoded from its own key frame.
TEST_F(LetterboxDetection, FindsTheBarsOfTransportStreamsWhereverTheirKeyFrames) {
    struct Shape {
        const char* name;
        const char* encoding;
    };
    const Shape shapes[] = {
        {"hevc.ts", "-c:v libx265 -x265-params keyint=25:min-keyint=25:scenecut=0:log-level=none"},
        {"hevc-one-key-frame.ts",
         "-c:v libx265 -x265-params keyint=1000:min-keyint=1000:scenecut=0:log-level=none"},
        {"h264-one-key-frame.ts", "-c:v libx264 -g 1000 -sc_threshold 0"},
        {"mpeg2-one-key-frame.ts", "-c:v mpeg2video -q:v 2 -g 1000 -sc_threshold 1000000000"},
    };
    // 12 s of 128 x 72 at 25 a second, 9 rows of black at the top and at the bottom, all in one run of
    // ffmpeg on one thread.
    std::string command =
        "ffmpeg -v error -y -filter_threads 1 -f lavfi -i 'color=c=0x5a7896:s=128x72:r=25:d=12,"
        "drawbox=x=0:y=0:w=iw:h=9:color=black:t=fill,"
        "drawbox=x=0:y=ih-9:w=iw:h=9:color=black:t=fill'";
    for (const Shape& shape : shapes)
        command +=
            std::string(" -threads 1 ") + shape.encoding + " -f mpegts '" + (dir / shape.name).string() + "'";
    ASSERT_EQ(AnalysisFixtures::commandOutput(command + " && echo made"), "made\n");
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        expectBars(LetterboxDetector::detect(dir / shape.name), 9, 9, 72);
    }
}

// A still starts before every sample but the first and shows to the end of the file: each sample reads
// the picture shown at its time, which may have started long before it.
TEST_F(LetterboxDetection, FindsTheBarsOfAStill) {
    struct Shape {
        const char* name;
        const char* making; // what follows the picture's source
    };
    const Shape shapes[] = {
        {"one-picture.mp4", "-frames:v 1 -c:v libx264"},
        {"one-picture.mkv", "-frames:v 1 -c:v libx264"},
        {"cover-under-a-song.mp4", "-f lavfi -i sine=f=440:d=10 -frames:v 1 -c:v libx264 -c:a aac"},
        {"cover-under-a-song.mkv", "-f lavfi -i sine=f=440:d=10 -frames:v 1 -c:v libx264 -c:a flac"},
        {"picture-repeated.mp4", "-frames:v 25 -c:v libx264"},
    };
    // 320 x 192 with 24 rows of black at the top and at the bottom.
    const std::string picture = "ffmpeg -v error -y -threads 1 -f lavfi -i 'color=c=0x5a7896:s=320x192:r=25:d=1,"
                                "drawbox=x=0:y=0:w=iw:h=24:color=black:t=fill,"
                                "drawbox=x=0:y=ih-24:w=iw:h=24:color=black:t=fill' ";
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const auto path = dir / shape.name;
        ASSERT_EQ(AnalysisFixtures::commandOutput(picture + shape.making + " '" + path.string() + "' && echo made"),
                  "made\n");
        expectBars(LetterboxDetector::detect(path), 24, 24, 192);
    }
}

TEST_F(LetterboxDetection, AMovieWithoutBarsMeasuresZero) {
    expectBars(LetterboxDetector::detect(movie("plain.mp4", 0)), 0, 0, 180);
}

TEST_F(LetterboxDetection, DarknessIsJudgedOnFullRangeGrey) {
    // RGB 18 is luma 31 in the file's limited range but 18 once converted: as dark as the bars, so
    // the whole frame is dark and measures as no letterbox.
    TestMedia::VideoSpec video;
    video.width = 320;
    video.height = 180;
    video.frameCount = 50;
    video.blackBarHeight = 24;
    video.shots = {{0, {18, 18, 18}}};
    EXPECT_EQ(LetterboxDetector::detect(AnalysisFixtures::write(dir / "dark.mp4", {video, {}})),
              (Bars{0, 0}));
}

TEST_F(LetterboxDetection, TheDisplayRotationIsApplied) {
    // Turned a quarter, the stored top and bottom bars stand at the sides of the displayed picture.
    expectBars(LetterboxDetector::detect(movie("portrait.mp4", 24, 90)), 0, 0, 320);
    expectBars(LetterboxDetector::detect(movie("upside-down.mp4", 24, 180)), 24, 24, 180);
}

TEST_F(LetterboxDetection, UnreadableInputsGiveNothing) {
    EXPECT_FALSE(LetterboxDetector::detect(dir / "missing.mp4"));
    EXPECT_FALSE(LetterboxDetector::detect(dir.write("text.mp4", "not a movie at all")));
    EXPECT_FALSE(LetterboxDetector::detect(AnalysisFixtures::write(
        dir / "audio.wav", AnalysisFixtures::audioOnly(AnalysisFixtures::tonesTrack(1, {})))));
}

TEST_F(LetterboxDetection, AStopRequestEndsTheDetection) {
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(LetterboxDetector::detect(movie("bars.mp4", 24), stop.get_token()));
}
