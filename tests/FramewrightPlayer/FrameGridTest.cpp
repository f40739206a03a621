#include "FramewrightPlayer/FrameGrid.h"

#include <gtest/gtest.h>

using FramewrightPlayer::FrameGrid;

TEST(FrameGrid, FollowsTheMediaRateAndTimescale) {
    const struct {
        std::optional<double> fps;
        std::optional<std::int32_t> timescale;
        FrameGrid expected;
    } cases[] = {
        {std::nullopt, std::nullopt, {25000, 1000}},
        {25.0, std::nullopt, {25000, 1000}},
        {29.97, std::nullopt, {29970, 1000}},
        {23.976, 24000, {24000, 1001}},
        {30.0, 600, {600, 20}},
        {25.0, 25, {25, 1}},
        {25.0, 0, {25000, 1000}},
        // A time scale that cannot hold whole frames gives way to the rate itself: Matroska counts
        // milliseconds, which would make every frame at 29.97 or 23.976 a rounded 33 or 42 ms.
        {30000.0 / 1001.0, 1000, {30000, 1001}},
        {24000.0 / 1001.0, 1000, {24000, 1001}},
        {29.97, 1000, {30000, 1001}},
        {19001.0 / 317.0, 1000, {60000, 1001}},
        {25.0, 1000, {1000, 40}},
        {24.0, 1000, {24000, 1000}},
        {60.0, 25, {60000, 1000}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FrameGrid::forMedia(c.fps, c.timescale), c.expected)
            << c.fps.value_or(-1) << " " << c.timescale.value_or(-1);
    }
}

TEST(FrameGrid, AlignsToTheNearestFrameWithHalvesAwayFromZero) {
    const FrameGrid initial; // 600 ticks, 24 per frame
    EXPECT_EQ(initial.alignedTicks(1.0), 600);
    EXPECT_EQ(initial.alignedTicks(1.019), 600);
    EXPECT_EQ(initial.alignedTicks(1.02), 624);
    EXPECT_EQ(initial.alignedTicks(-0.02), -24);
    EXPECT_EQ(initial.alignedTicks(std::nan("")), 0);
    EXPECT_GT(initial.alignedTicks(1e300), 0); // pinned, not wrapped
    const FrameGrid ntsc = FrameGrid::forMedia(23.976, 24000);
    EXPECT_DOUBLE_EQ(ntsc.alignedSeconds(10.0), 240 * 1001 / 24000.0);
}

// On a variable frame rate the file's own frames are the grid: a step goes to the next or previous
// one, whatever their spacing; past the last one whole frames of the average rate follow it.
TEST(FrameGrid, StepsAndAlignsOnTheFilesOwnFrames) {
    const FrameGrid even = FrameGrid::forMedia(25.0, 12800);
    EXPECT_DOUBLE_EQ(even.steppedSeconds(1.0, 1), 1.04);
    EXPECT_DOUBLE_EQ(even.steppedSeconds(1.01, -2), 0.92);
    const FrameGrid variable = FrameGrid::forMedia(10.0, 12800, {0.0, 0.04, 0.08, 0.28, 0.48});
    EXPECT_DOUBLE_EQ(variable.alignedSeconds(0.17), 0.08);
    EXPECT_DOUBLE_EQ(variable.alignedSeconds(0.19), 0.28);
    EXPECT_DOUBLE_EQ(variable.alignedSeconds(-1.0), 0.0);
    EXPECT_DOUBLE_EQ(variable.alignedSeconds(0.61), 0.58);
    EXPECT_DOUBLE_EQ(variable.steppedSeconds(0.08, 1), 0.28);
    EXPECT_DOUBLE_EQ(variable.steppedSeconds(0.28, -1), 0.08);
    EXPECT_DOUBLE_EQ(variable.steppedSeconds(0.28, 2), 0.58);
    EXPECT_DOUBLE_EQ(variable.steppedSeconds(0.5, -1), 0.48) << "from past the last frame";
    EXPECT_DOUBLE_EQ(variable.steppedSeconds(0.48, -3), 0.04);
    EXPECT_LT(variable.steppedSeconds(0.0, -1), 0.0);
}

// Evenly spaced frames that start off the grid counted from zero (at 0.5 s, 25 a second) keep their
// own grid; before the first frame there is only the first frame.
TEST(FrameGrid, EvenFramesLieOnTheGridOfTheFirstFrame) {
    const FrameGrid late = FrameGrid::forMedia(25.0, 12800, {}, 0.5);
    EXPECT_NEAR(late.alignedSeconds(0.94), 0.94, 1e-9);
    EXPECT_NEAR(late.alignedSeconds(0.955), 0.94, 1e-9);
    EXPECT_NEAR(late.alignedSeconds(0.965), 0.98, 1e-9);
    EXPECT_NEAR(late.steppedSeconds(1.06, 1), 1.10, 1e-9);
    EXPECT_NEAR(late.steppedSeconds(1.10, -1), 1.06, 1e-9);
    EXPECT_NEAR(late.alignedSeconds(0.1), 0.5, 1e-9);
    EXPECT_NEAR(late.alignedSeconds(-1.0), 0.5, 1e-9);
}
