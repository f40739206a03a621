#include "Shotmark/timeline/WaveformEnvelope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using Shotmark::WaveformEnvelope;

namespace {

WaveformEnvelope::Placement placement(double seconds, double pps, double width, double gain = 1.0) {
    return {.seconds = seconds,
            .pixelsPerSecond = pps,
            .left = 0,
            .width = width,
            .gain = gain,
            .mid = 100,
            .amplitude = 50};
}

} // namespace

// 50 levels a second over 380 s on 1,600 points, at one and two device pixels a point: one point per
// device pixel column, each at the loudest level in it, so that a lone peak is not skipped.
TEST(WaveformEnvelope, DenseLevelsGiveTheLoudestPerPixelColumn) {
    std::vector<float> levels(19000, 0.1f);
    levels[9001] = 0.9f;
    for (const double scale : {1.0, 2.0}) {
        auto where = placement(380, 1600.0 / 380, 1600);
        where.columnsPerPoint = scale;
        const auto envelope = WaveformEnvelope::compute(levels, where);
        EXPECT_TRUE(envelope.perColumn);
        EXPECT_EQ(envelope.upper.size(), static_cast<std::size_t>(1600 * scale));
        EXPECT_NEAR(envelope.upper[1].x - envelope.upper[0].x, 1 / scale, 1e-9);
        const auto peak = std::min_element(envelope.upper.begin(), envelope.upper.end(),
                                           [](const auto& a, const auto& b) { return a.y < b.y; });
        EXPECT_NEAR(peak->y, 100 - 50 * 0.9, 1e-5);
        EXPECT_NEAR(peak->x, 9001 * 1600.0 / 19000, 1 / scale);
    }
}

TEST(WaveformEnvelope, SparseLevelsSitInTheMiddleOfTheirSlots) {
    const std::vector<float> levels(100, 0.5f);
    const auto envelope = WaveformEnvelope::compute(levels, placement(10, 100, 500));
    ASSERT_GE(envelope.upper.size(), 2u);
    EXPECT_DOUBLE_EQ(envelope.upper[0].x, 5.0);
    EXPECT_DOUBLE_EQ(envelope.upper[1].x, 15.0);
    EXPECT_DOUBLE_EQ(envelope.upper[0].y, 75.0);
    EXPECT_DOUBLE_EQ(envelope.lower[0].y, 125.0);
    EXPECT_EQ(envelope.upper.size(), 52u); // levels 0 to 51, one past the visible edge
}

TEST(WaveformEnvelope, GainIsCappedAtTheFullAmplitude) {
    const std::vector<float> levels(100, 0.5f);
    const auto envelope = WaveformEnvelope::compute(levels, placement(10, 100, 500, 2.25));
    EXPECT_DOUBLE_EQ(envelope.upper[0].y, 50.0);
}

TEST(WaveformEnvelope, NothingToDraw) {
    const std::vector<float> one{0.5f};
    EXPECT_TRUE(WaveformEnvelope::compute(one, placement(10, 100, 500)).upper.empty());
    const std::vector<float> levels(100, 0.5f);
    EXPECT_TRUE(WaveformEnvelope::compute(levels, placement(0, 100, 500)).upper.empty());
    auto past = placement(10, 100, 500);
    past.left = 2000; // the waveform ended before this stretch
    EXPECT_TRUE(WaveformEnvelope::compute(levels, past).upper.empty());
}
