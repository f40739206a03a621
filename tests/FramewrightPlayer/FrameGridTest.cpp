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
