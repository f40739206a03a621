#include "FramewrightCore/MovingPictureRate.h"

#include <gtest/gtest.h>

#include <cmath>

using FramewrightCore::MovingPictureRate;

namespace {

// Bursts of `count` pictures at `rate`, `pause` seconds apart, on a clock of `perSecond` ticks, each time
// rounded to its tick; every `dropEvery`-th picture left out, as a recorder does when little moves.
std::vector<std::int64_t> bursts(double rate, int count, double pause, double perSecond, int dropEvery = 0) {
    std::vector<std::int64_t> ticks;
    double start = 0;
    for (int burst = 0; burst < 3; ++burst) {
        for (int picture = 0; picture < count; ++picture)
            if (dropEvery == 0 || picture % dropEvery != 1)
                ticks.push_back(std::llround((start + picture / rate) * perSecond));
        start += count / rate + pause;
    }
    return ticks;
}

// The rate of the moving stretches, never an average over the pauses nor over the pictures a recorder left
// out; exact where the stream states it, whatever its clock rounds.
TEST(MovingPictureRateTest, IsTheRateOfTheMovingStretches) {
    const struct {
        const char* shape;
        std::vector<std::int64_t> ticks;
        double tick;
        std::vector<double> stated;
        std::optional<double> rate;
    } cases[] = {
        {"30 a second on 1/15360", bursts(30, 31, 4, 15360), 1 / 15360.0, {30, 7.7}, 30.0},
        {"30 a second in milliseconds, an average stated", bursts(30, 31, 4, 1000), 1e-3, {6.56}, 30.0},
        {"29.97 in milliseconds",
         bursts(30000 / 1001.0, 31, 4, 1000),
         1e-3,
         {30000 / 1001.0},
         30000 / 1001.0},
        {"23.976 in milliseconds",
         bursts(24000 / 1001.0, 31, 4, 1000),
         1e-3,
         {24000 / 1001.0},
         24000 / 1001.0},
        {"pictures left out", bursts(30, 31, 4, 15360, 3), 1 / 15360.0, {}, 30.0},
        {"a fade of 4 pictures before each slide", bursts(25, 5, 4.8, 12800), 1 / 12800.0, {}, 25.0},
        {"nothing moves", bursts(1, 1, 5, 1000), 1e-3, {25}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        const auto rate = MovingPictureRate::of(c.ticks, c.tick, c.stated);
        ASSERT_EQ(rate.has_value(), c.rate.has_value());
        if (rate) EXPECT_NEAR(*rate, *c.rate, 0.01);
    }
}

} // namespace
