#include "Shotmark/timeline/WaveformEnvelope.h"

#include <gtest/gtest.h>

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

TEST(WaveformEnvelope, DenseLevelsGiveAboutOnePointPerPoint) {
    const std::vector<float> levels(1000, 0.5f);
    const auto envelope = WaveformEnvelope::compute(levels, placement(10, 10, 100));
    // p = 0.1: stride 10, indices 0..999 every 10th plus the last.
    EXPECT_EQ(envelope.upper.size(), 101u);
    EXPECT_NEAR(envelope.upper[1].x - envelope.upper[0].x, 1.0, 1e-9);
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
