#include "Shotmark/timeline/RulerScale.h"

#include <gtest/gtest.h>

#include <vector>

using Shotmark::RulerScale;

TEST(RulerScale, StepsFollowTheVisibleSpan) {
    struct Case {
        double span, fps, pixelsPerSecond;
        double minor, major;
        bool frameMode;
    };
    const std::vector<Case> cases{
        {30, 25, 33, 1, 5, false},      // zoomed out
        {20, 25, 50, 0.5, 2, false},    // middle
        {12.9, 25, 155, 0.04, 1, true}, // frames at least 6 points apart
        {12, 25, 100, 0.25, 1, false},  // frames too close: quarter seconds
        {20, 2, 50, 0.5, 2, true},      // half a second is one frame at 2 fps
        {30, 1, 33, 1, 5, true},        // one second is one frame at 1 fps
        {12, 4, 10, 0.25, 1, true},     // the quarter-second fallback equals a frame at 4 fps
    };
    for (const Case& c : cases) {
        const auto scale = RulerScale::choose(c.span, c.fps, c.pixelsPerSecond);
        EXPECT_DOUBLE_EQ(scale.minorStep, c.minor) << c.span << " @" << c.fps;
        EXPECT_DOUBLE_EQ(scale.majorStep, c.major) << c.span << " @" << c.fps;
        EXPECT_EQ(scale.frameMode, c.frameMode) << c.span << " @" << c.fps;
    }
}

TEST(RulerScale, HalfSecondFrames) {
    struct Case {
        double fps;
        std::vector<std::int64_t> half;
        std::vector<std::int64_t> plain;
    };
    for (const Case& c : {Case{25, {12, 37, 62}, {0, 13, 25}}, Case{30, {15, 45}, {0, 14}},
                          Case{23.976, {12, 36}, {0, 24}}, Case{2, {1, 3, 5}, {0, 2}}}) {
        const auto scale = RulerScale::choose(5, c.fps, 1000);
        for (auto f : c.half)
            EXPECT_TRUE(scale.isHalfSecondFrame(f)) << c.fps << " frame " << f;
        for (auto f : c.plain)
            EXPECT_FALSE(scale.isHalfSecondFrame(f)) << c.fps << " frame " << f;
    }
}

// Frame rates below 0.5 fps would give no frames per second to count in.
TEST(RulerScale, TinyFrameRatesCountAsOne) {
    for (double fps : {0.0, 0.3, -5.0}) {
        const auto scale = RulerScale::choose(30, fps, 30);
        EXPECT_TRUE(scale.frameMode);
        EXPECT_DOUBLE_EQ(scale.fps, 1.0);
        EXPECT_EQ(scale.isHalfSecondFrame(7), RulerScale::choose(30, 1, 30).isHalfSecondFrame(7));
    }
}

TEST(RulerScale, Labels) {
    struct Case {
        double seconds;
        const char* text;
    };
    for (const Case& c :
         {Case{0, "00:00"}, Case{59, "00:59"}, Case{61, "01:01"}, Case{3599, "59:59"}, Case{3600, "01:00:00"},
          Case{36000, "10:00:00"}, Case{-3, "00:00"}, Case{59.9, "00:59"}})
        EXPECT_EQ(RulerScale::label(c.seconds), c.text) << c.seconds;
}
