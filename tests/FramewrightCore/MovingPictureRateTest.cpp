#include "FramewrightCore/MovingPictureRate.h"

#include <gtest/gtest.h>

#include <cmath>

using FramewrightCore::MovingPictureRate;

namespace {

// Stretches of pictures, each `count` pictures at `rate` after a hold of `held` seconds on the last picture
// of the stretch before, on a clock of `perSecond` ticks, each time rounded to its tick; every
// `dropEvery`-th picture left out, as a recorder or a phone does when little moves.
struct Stretch {
    double rate;
    int count;
    double held = 0;
    int dropEvery = 0;
};

// A clock of `perSecond` ticks on which each picture is stamped at its capture time, up to `spread` seconds
// either side of its frame (a phone's or a camera's capture clock), rounded to the nearest tick or, as a
// muxer may, up.
struct Clock {
    double perSecond;
    double spread = 0;
    bool roundsUp = false;

    Clock(double perSecond, double spread = 0, bool roundsUp = false)
        : perSecond(perSecond), spread(spread), roundsUp(roundsUp) {}

    std::int64_t stamp(double seconds, int picture) const {
        // Pseudo-random and repeatable: the golden angle scatters sin over its whole range.
        const double captured = (seconds + spread * std::sin(picture * 2.39996)) * perSecond;
        return static_cast<std::int64_t>(roundsUp ? std::ceil(captured - 1e-9) : std::round(captured));
    }
};

std::vector<std::int64_t> picturesOf(const std::vector<Stretch>& stretches, const Clock& clock) {
    std::vector<std::int64_t> ticks;
    double start = 0;
    for (const Stretch& stretch : stretches) {
        start += stretch.held;
        for (int picture = 0; picture < stretch.count; ++picture)
            if (stretch.dropEvery == 0 || picture % stretch.dropEvery != 1)
                ticks.push_back(clock.stamp(start + picture / stretch.rate, static_cast<int>(ticks.size())));
        start += stretch.count / stretch.rate;
    }
    return ticks;
}

// Bursts of `count` pictures at `rate`, `pause` seconds apart.
std::vector<Stretch> bursts(double rate, int count, double pause, int dropEvery = 0) {
    return {{rate, count, 0, dropEvery}, {rate, count, pause, dropEvery}, {rate, count, pause, dropEvery}};
}

constexpr double film = 24000 / 1001.0;
constexpr double ntsc = 30000 / 1001.0;

// A screen recorder's bursts of 10 to 40 pictures every 3 s, for a minute.
std::vector<Stretch> screenBursts(double rate) {
    std::vector<Stretch> made;
    double held = 0;
    for (int burst = 0; burst < 20; ++burst) {
        const int count = 10 + burst * 13 % 31;
        made.push_back({rate, count, held});
        held = 3 - count / rate;
    }
    return made;
}

// `count` pictures of `rate` stamped on a clock of the rate's frames, each on the frame nearest a time up to
// half a frame and more off its own: two pictures now and then share a stamp, and the muxer, whose times
// must rise, moves the second one tick of `perSecond` on.
std::vector<std::int64_t> collidingStamps(double rate, int count, double perSecond) {
    std::vector<std::int64_t> ticks;
    std::int64_t previous = -1;
    for (int picture = 0; picture < count; ++picture) {
        const auto frame = std::llround(picture + 0.53 * std::sin(picture * 2.39996));
        ticks.push_back(std::llround(frame * perSecond / rate) + (frame == previous));
        previous = frame;
    }
    return ticks;
}

// The rate the pictures keep, named as the rate it is whatever the clock rounds and whatever a muxer states:
// never an average over pauses, holds, dropped pictures or two rates.
TEST(MovingPictureRateTest, IsThePicturesOwnRate) {
    const struct {
        const char* shape;
        std::vector<Stretch> stretches;
        double perSecond;
        std::vector<double> stated;
        std::optional<double> rate;
    } cases[] = {
        {"30 a second on 1/15360", bursts(30, 31, 4), 15360, {30, 7.7}, 30.0},
        {"30 a second in milliseconds, an average stated", bursts(30, 31, 4), 1000, {6.56}, 30.0},
        {"holds of 0.9 to 3 s in milliseconds, the muxer's average stated",
         {{30, 200}, {30, 300, 0.9}, {30, 300, 1.0}, {30, 300, 1.1}, {30, 100, 3}},
         1000,
         {29.99971, 1000 / 33.0},
         30.0},
        {"twenty minutes and a pause in milliseconds, the average stated",
         {{30, 1800}, {30, 34200, 2}},
         1000,
         {29.95},
         30.0},
        {"29.97 in milliseconds", bursts(ntsc, 31, 4), 1000, {ntsc}, ntsc},
        {"23.976 in milliseconds", bursts(film, 31, 4), 1000, {film}, film},
        {"23.976 with a freeze in milliseconds, its average stated",
         {{film, 500}, {film, 500, 2}},
         1000,
         {23.97639},
         film},
        {"24 is not 23.976", {{24, 300}}, 1000, {}, 24.0},
        {"pictures left out", bursts(30, 31, 4, 3), 15360, {}, 30.0},
        {"a phone's dropped pictures", {{30, 1200, 0, 9}}, 90000, {26.8}, 30.0},
        {"a fade of 4 pictures before each slide", bursts(25, 5, 4.8), 12800, {}, 25.0},
        {"a hold short of a pause", {{25, 126}, {25, 100, 0.88}}, 12800, {23.767}, 25.0},
        {"25 then 50: the faster, on whose grid every picture lies",
         {{25, 750}, {50, 1500}},
         12800,
         {37.475},
         50.0},
        {"more of 25 than of 50", {{25, 1500}, {50, 300}}, 1000, {}, 50.0},
        {"24 then 30, off its grid: the commoner", {{24, 400}, {30, 100}}, 90000, {}, 24.0},
        {"5 a second", {{5, 20}}, 1000, {5}, 5.0},
        {"12.5 a second, stated", {{12.5, 40}}, 1000, {12.5}, 12.5},
        {"nothing moves", bursts(1, 1, 5), 1000, {25}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        const auto rate =
            MovingPictureRate::of(picturesOf(c.stretches, c.perSecond), 1 / c.perSecond, c.stated);
        ASSERT_EQ(rate.has_value(), c.rate.has_value());
        if (rate) EXPECT_NEAR(*rate, *c.rate, 1e-9);
    }
}

// The camera's rate, whatever blurs its pictures' stamps: a capture clock's spread, stamps moved a tick
// apart, a muxer rounding its times up, a coarse clock holding two rates.
TEST(MovingPictureRateTest, IsTheCamerasRateOnEveryClock) {
    const struct {
        const char* shape;
        std::vector<std::int64_t> ticks;
        double perSecond;
        std::vector<double> stated;
        double rate;
    } cases[] = {
        {"30 at 90 kHz, ±0.3 ms", picturesOf({{30, 1200}}, {90000, 0.0003}), 90000, {30, 27e6 / 900013}, 30},
        {"30 at 90 kHz, ±2 ms", picturesOf({{30, 1200}}, {90000, 0.002}), 90000, {30, 30.0013}, 30},
        {"30 at 600, ±0.3 ms", picturesOf({{30, 1200}}, {600, 0.0003}), 600, {30}, 30},
        {"30 at 600, ±2 ms", picturesOf({{30, 1200}}, {600, 0.002}), 600, {30}, 30},
        {"29.97 at 90 kHz, ±0.5 ms",
         picturesOf({{ntsc, 1200}}, {90000, 0.0005}),
         90000,
         {ntsc, 29.9686},
         ntsc},
        {"stamps a tick apart", collidingStamps(30, 1200, 90000), 90000, {30, 9000 / 301.0}, 30},
        {"60 rounded up to milliseconds, 60 stated",
         picturesOf(screenBursts(60), {1000, 0, true}),
         1000,
         {60, 1e9 / 16666666},
         60},
        {"59.94 rounded up to milliseconds, 59.94 stated",
         picturesOf(screenBursts(2 * ntsc), {1000, 0, true}),
         1000,
         {2 * ntsc, 1e9 / 16683333},
         2 * ntsc},
        {"24 then 30 on a 120 clock", picturesOf({{24, 240}, {30, 300}}, 120), 120, {24, 26.99}, 30},
        {"24 then a little 30 on a 120 clock", picturesOf({{24, 300}, {30, 240}}, 120), 120, {24, 25.6}, 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        const auto rate = MovingPictureRate::of(c.ticks, 1 / c.perSecond, c.stated);
        ASSERT_TRUE(rate);
        EXPECT_NEAR(*rate, c.rate, 1e-9);
    }
}

// A stray picture a tick after another is no rate of its own.
TEST(MovingPictureRateTest, AStrayPictureIsNoFasterRate) {
    auto ticks = picturesOf({{25, 200}}, 1000);
    ticks.insert(ticks.begin() + 50, ticks[49] + 1);
    EXPECT_NEAR(*MovingPictureRate::of(ticks, 1e-3, {}), 25.0, 1e-9);
}

} // namespace
