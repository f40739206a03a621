#include "Shotmark/timeline/RulerScale.h"
#include "Shotmark/timeline/TimelineLayoutState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Shotmark::RulerScale;
using Shotmark::TimelineLayoutState;

namespace {

// Labels of a fixed-pitch face 6 points a character wide.
double sixPointsACharacter(const std::string& text) {
    return 6.0 * static_cast<double>(text.size());
}

RulerScale choose(double pixelsPerSecond, double fps, double latestTime = 100) {
    return RulerScale::choose(pixelsPerSecond, fps, latestTime, sixPointsACharacter);
}

// Whether `value` is a whole multiple of `step`.
bool isMultiple(double value, double step) {
    const double ratio = value / step;
    return std::abs(ratio - std::round(ratio)) < 1e-6;
}

} // namespace

TEST(RulerScale, StepsFollowThePointsPerSecond) {
    struct Case {
        double pixelsPerSecond, fps;
        double minor, major;
        bool frameMode;
    };
    const std::vector<Case> cases{
        {16.7, 25, 1, 5, false},        // a minute in 1000 points
        {33, 25, 1, 5, false},          // 30 s in 1000 points: 2 s would stand 66 points apart
        {50, 25, 0.5, 2, false},        // 20 s
        {77.5, 25, 0.25, 1, false},     // 12.9 s: frames too close, quarter seconds
        {155, 25, 0.04, 1, true},       // 12.9 s in 2000 points: frames at least 6 points apart
        {240, 25, 0.04, 1, true},       // whole seconds until a second is wider than 240 points
        {500, 25, 0.04, 0.2, true},     // 2 s in 1000 points: fifths of a second, frames between
        {2000, 25, 0.04, 0.05, true},   // half a second: frames still as minor ticks
        {5000, 25, 0.005, 0.02, false}, // a fifth of a second: a frame outgrows the major step
        {50, 2, 0.5, 2, true},          // half a second is one frame at 2 fps
        {33, 1, 1, 5, true},            // one second is one frame at 1 fps
        {100, 4, 0.25, 1, true},        // the quarter second equals a frame at 4 fps
        // 39 h 34 min in 1000 points: three hours, labels "HH:MM:SS".
        {1000 / 142440.0, 25, 3600, 10800, false},
    };
    for (const Case& c : cases) {
        const auto scale = choose(c.pixelsPerSecond, c.fps);
        EXPECT_DOUBLE_EQ(scale.minorStep, c.minor) << c.pixelsPerSecond << " @" << c.fps;
        EXPECT_DOUBLE_EQ(scale.majorStep, c.major) << c.pixelsPerSecond << " @" << c.fps;
        EXPECT_EQ(scale.frameMode, c.frameMode) << c.pixelsPerSecond << " @" << c.fps;
    }
}

// Every zoom a timeline reaches: its zoom limits, the zoom kept while the list grows from a few
// subtitles to 148,722 (the whole list in view) and while it shrinks back (a fraction of a frame in
// view), and the zooms between, in wide and narrow lanes. Labelled ticks stand a label apart, on
// round steps, a label is always in view, and minor ticks divide the major steps and stand apart.
TEST(RulerScale, LabelsStandApartAtEveryZoom) {
    // The deepest zoom of the longest list, kept while it shrinks to nothing.
    constexpr double deepest = 142440.0 / TimelineLayoutState::narrowestSpan;
    for (const double width : {400.0, 1000.0, 1600.0}) {
        for (const double duration : {2.0, 45.0, 3600.0, 142440.0}) {
            TimelineLayoutState layout;
            layout.setViewWidth(width);
            layout.setDuration(duration);
            std::vector<double> zooms{layout.minZoom(), layout.maxZoom(), deepest};
            for (double zoom = 1; zoom < deepest; zoom *= 1.37)
                zooms.push_back(zoom);
            for (const double zoom : zooms) {
                layout.setZoomLevel(zoom);
                const double pps = layout.pixelsPerSecond();
                const auto scale = choose(pps, 25, duration);
                const std::string latest = scale.label(duration);
                const double spacing = scale.majorStep * pps;
                const std::string at = std::to_string(width) + " points, " + std::to_string(duration) +
                                       " s, zoom " + std::to_string(zoom) + ": step " +
                                       std::to_string(scale.majorStep) + " at " + std::to_string(spacing);
                EXPECT_GE(spacing,
                          RulerScale::labelInset + sixPointsACharacter(latest) + RulerScale::labelGap)
                    << at;
                // Wherever the lane is scrolled, a major tick stands where its label shows whole.
                EXPECT_LE(spacing + RulerScale::labelInset + sixPointsACharacter(latest), width) << at;
                EXPECT_GE(scale.minorStep * pps, RulerScale::minimumFrameTickSpacing) << at;
                if (!scale.frameMode) {
                    EXPECT_TRUE(isMultiple(scale.majorStep, scale.minorStep)) << at;
                }
                // Round: a whole number of the last unit the labels show.
                const double unit = scale.labelDecimals > 0 ? std::pow(10.0, -scale.labelDecimals) : 1.0;
                EXPECT_TRUE(isMultiple(scale.majorStep, unit)) << at;
                EXPECT_NE(scale.label(scale.majorStep), scale.label(2 * scale.majorStep)) << at;
            }
        }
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
        const auto scale = choose(200, c.fps);
        for (auto f : c.half)
            EXPECT_TRUE(scale.isHalfSecondFrame(f)) << c.fps << " frame " << f;
        for (auto f : c.plain)
            EXPECT_FALSE(scale.isHalfSecondFrame(f)) << c.fps << " frame " << f;
    }
}

// Frame rates below 0.5 fps would give no frames per second to count in.
TEST(RulerScale, TinyFrameRatesCountAsOne) {
    for (double fps : {0.0, 0.3, -5.0}) {
        const auto scale = choose(30, fps);
        EXPECT_TRUE(scale.frameMode);
        EXPECT_DOUBLE_EQ(scale.fps, 1.0);
        EXPECT_EQ(scale.isHalfSecondFrame(7), choose(30, 1).isHalfSecondFrame(7));
    }
}

TEST(RulerScale, Labels) {
    struct Case {
        int decimals;
        double seconds;
        const char* text;
    };
    for (const Case& c :
         {Case{0, 0, "00:00"}, Case{0, 59, "00:59"}, Case{0, 61, "01:01"}, Case{0, 3599, "59:59"},
          Case{0, 3600, "01:00:00"}, Case{0, 36000, "10:00:00"}, Case{0, 142440, "39:34:00"},
          Case{0, -3, "00:00"}, Case{0, 59.9, "00:59"}, Case{1, 1.5, "00:01.5"}, Case{1, 3 * 0.1, "00:00.3"},
          Case{2, 59.95, "00:59.95"}, Case{2, 2.9999999, "00:03.00"}, Case{5, 2.00001, "00:02.00001"},
          Case{1, 3600.5, "01:00:00.5"}, Case{1, -0.5, "00:00.0"}}) {
        RulerScale scale;
        scale.labelDecimals = c.decimals;
        EXPECT_EQ(scale.label(c.seconds), c.text) << c.seconds;
    }
}

// Zooms no lane shows (no points per second, or not a number) still give a scale, without looping.
TEST(RulerScale, NoPointsPerSecond) {
    for (double pps : {0.0, -1.0, std::nan(""), HUGE_VAL}) {
        const auto scale = choose(pps, 25);
        EXPECT_DOUBLE_EQ(scale.majorStep, 1.0) << pps;
        EXPECT_FALSE(scale.frameMode) << pps;
    }
    EXPECT_GT(choose(1e-300, 25).majorStep, 1e300);
    EXPECT_DOUBLE_EQ(choose(1e300, 25).majorStep, 1e-9);
}
