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
        // A rate a hair under a whole one keeps that one's frames: cut to 29999 it would drift a frame late
        // every thirty thousand.
        {29.99971, 1000, {30000, 1000}},
        // AVI and MXF count 1001/30000 s (or 1001/24000, 1001/60000) a tick, one tick a frame.
        {30000.0 / 1001.0, 30000, {30000, 1001}},
        {24000.0 / 1001.0, 24000, {24000, 1001}},
        {60000.0 / 1001.0, 60000, {60000, 1001}},
        {30000.0 / 1001.0, 90000, {90000, 3003}},
        // A scale that only nears whole frames of such a rate (1.001 ticks of 1/30 s, as projects kept
        // it; 20.02 of 1/600 s in QuickTime) gives way to the exact rate.
        {30000.0 / 1001.0, 30, {30000, 1001}},
        {24000.0 / 1001.0, 24, {24000, 1001}},
        {60000.0 / 1001.0, 60, {60000, 1001}},
        {30000.0 / 1001.0, 600, {30000, 1001}},
        {24000.0 / 1001.0, 600, {24000, 1001}},
        // A transport stream's 90 kHz holds 3753.75 ticks of 23.976 and 1501.5 of 59.94.
        {24000.0 / 1001.0, 90000, {24000, 1001}},
        {60000.0 / 1001.0, 90000, {60000, 1001}},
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

// Pictures 1001/30000 s apart stay on the grid for an hour, whatever scale the time base gave: a grid of
// 1/30 s would part from them by a picture near picture 500.
TEST(FrameGrid, KeepsTheExactFramesOfTheNtscRatesForAnHour) {
    for (const auto& [numerator, timescales] : {std::pair{30000, std::vector{30000, 30, 600, 90000, 1000}},
                                                {24000, {24000, 24, 600, 1000, 90000}},
                                                {60000, {60000, 60, 90000}}}) {
        const double frame = 1001.0 / numerator;
        for (const std::int32_t timescale : timescales) {
            const FrameGrid grid = FrameGrid::forMedia(numerator / 1001.0, timescale);
            for (const int picture : {1, 500, 600, 1700, numerator * 3600 / 1001}) {
                SCOPED_TRACE(testing::Message()
                             << numerator << "/1001 on " << timescale << ", picture " << picture);
                const double time = picture * frame;
                EXPECT_NEAR(grid.alignedSeconds(time + 0.4 * frame), time, 1e-9);
                EXPECT_NEAR(grid.alignedSeconds(time - 0.4 * frame), time, 1e-9);
                EXPECT_NEAR(grid.steppedSeconds(time, 1), time + frame, 1e-9);
                EXPECT_NEAR(grid.steppedSeconds(time, -1), time - frame, 1e-9);
            }
        }
    }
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

// Pictures that stand still (at 0 and 10 s under 20 s of sound): times lie on the grid of 25 a second, and a
// step goes a frame of it either way, onto the next picture where it starts and back onto the one shown.
TEST(FrameGrid, StillPicturesAreStepsOnTheGridOfAFileWithoutARate) {
    const FrameGrid still = FrameGrid::forStillPictures({0.0, 10.0});
    EXPECT_DOUBLE_EQ(still.frameDuration(), 0.04);
    EXPECT_TRUE(still.holdsPauses());
    EXPECT_NEAR(still.alignedSeconds(3.0), 3.0, 1e-9);
    EXPECT_NEAR(still.alignedSeconds(15.51), 15.52, 1e-9);
    const struct {
        double from;
        int frames;
        double landing;
    } steps[] = {
        {3.0, 1, 3.04},   {13.0, -1, 12.96}, {10.0, -1, 9.96},    {9.96, 1, 10.0},
        {0.0, 1, 0.04},   {0.04, -1, 0.0},   {10.0, 1, 10.04},    {600.08, -1, 600.04},
        {9.92, 3, 10.04}, {10.04, -3, 9.92}, {600.08, 1, 600.12},
    };
    for (const auto& step : steps)
        EXPECT_NEAR(still.steppedSeconds(step.from, step.frames), step.landing, 1e-9)
            << step.from << " by " << step.frames;
}

// Pictures that pause between moving stretches (30 a second, then nothing from 2/30 s to 5 s): inside the
// pause every time lies on the grid of 30 a second from the first picture and a step goes a frame of it, up
// to the next picture and back to the paused one; inside the moving stretches, the file's own pictures.
TEST(FrameGrid, APauseIsSteppedAndAlignedOnTheGridOfTheMovingRate) {
    const FrameGrid bursts = FrameGrid::forMedia(30.0, 15360, {0.0, 1.0 / 30, 2.0 / 30, 5.0, 5 + 1.0 / 30});
    EXPECT_TRUE(bursts.holdsPauses());
    EXPECT_FALSE(FrameGrid::forMedia(10.0, 12800, {0.0, 0.04, 0.08, 0.28, 0.48}).holdsPauses());
    const struct {
        double seconds;
        double aligned;
    } seeks[] = {{3.5, 3.5}, {3.51, 3.5}, {0.07, 2.0 / 30}, {0.09, 0.1}, {4.99, 5.0}, {0.04, 1.0 / 30}};
    for (const auto& seek : seeks)
        EXPECT_NEAR(bursts.alignedSeconds(seek.seconds), seek.aligned, 1e-9) << seek.seconds;
    const struct {
        double from;
        int frames;
        double landing;
    } steps[] = {
        {1.0 / 30, 1, 2.0 / 30},  {2.0 / 30, 1, 0.1},        {0.1, -1, 2.0 / 30},
        {2.0 / 30, -1, 1.0 / 30}, {3.5, 1, 3.5 + 1.0 / 30},  {3.5, -1, 3.5 - 1.0 / 30},
        {5.0 - 1.0 / 30, 1, 5.0}, {5.0, -1, 5.0 - 1.0 / 30}, {5.0, 1, 5 + 1.0 / 30},
    };
    for (const auto& step : steps)
        EXPECT_NEAR(bursts.steppedSeconds(step.from, step.frames), step.landing, 1e-9)
            << step.from << " by " << step.frames;
    // Matroska stamps whole milliseconds: the pictures lie beside the grid, and a step from one still
    // reaches the grid's next frame, not the picture itself again.
    const FrameGrid milliseconds = FrameGrid::forMedia(30.0, 1000, {0.0, 2.933, 2.967, 5.0});
    EXPECT_NEAR(milliseconds.steppedSeconds(2.967, 1), 3.0, 1e-9);
    EXPECT_NEAR(milliseconds.steppedSeconds(3.0, -1), 2.967, 1e-9);
    EXPECT_NEAR(milliseconds.steppedSeconds(2.967, -1), 2.933, 1e-9);
    // A WebM's pictures may start a few milliseconds after zero: the frames of a pause are counted from the
    // first picture, as the moving ones lie on them.
    const FrameGrid late = FrameGrid::forMedia(30.0, 1000, {0.007, 0.04, 0.074, 4.007});
    EXPECT_NEAR(late.alignedSeconds(2.0), 2.007, 1e-9);
    EXPECT_NEAR(late.steppedSeconds(0.074, 1), 0.107, 1e-9);
    EXPECT_NEAR(late.steppedSeconds(4.007, -1), 0.007 + 119.0 / 30, 1e-9);
}
