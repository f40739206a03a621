#include "Shotmark/export/ExportRange.h"
#include "Shotmark/export/FrameRate.h"
#include "Shotmark/export/MovieTiming.h"
#include "Shotmark/export/SubtitlesOnFrames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace Shotmark;
using FramewrightCore::LoopRegion;

TEST(FrameRateTest, DecimalRatesBecomeExactFractions) {
    EXPECT_EQ(FrameRate::fromDecimal(29.97), (FrameRate{30000, 1001}));
    EXPECT_EQ(FrameRate::fromDecimal(30000.0 / 1001.0), (FrameRate{30000, 1001}));
    EXPECT_EQ(FrameRate::fromDecimal(23.976), (FrameRate{24000, 1001}));
    EXPECT_EQ(FrameRate::fromDecimal(25), (FrameRate{25, 1}));
    EXPECT_EQ(FrameRate::fromDecimal(24), (FrameRate{24, 1}));
    EXPECT_EQ(FrameRate::fromDecimal(0), (FrameRate{25, 1}));
    EXPECT_EQ(FrameRate::fromDecimal(std::nan("")), (FrameRate{25, 1}));
}

namespace {

// Pictures `first`, `first` + 1, ... of a steady rate, `count` of them.
std::vector<double> steadyPictures(FrameRate rate, int count, int first = 0) {
    std::vector<double> times;
    for (int frame = first; frame < first + count; ++frame)
        times.push_back(rate.frameTime(frame));
    return times;
}

} // namespace

TEST(ExportRangeTest, LoopSnapsToWholeFramesAndStopsAtTheSourceEnd) {
    const FrameRate ntsc{30000, 1001};
    const ExportRange loop =
        ExportRange::make(steadyPictures(ntsc, 600), ntsc.frameTime(600), LoopRegion{10, 12});
    EXPECT_EQ(loop.firstPicture, 300u);
    EXPECT_EQ(loop.pictureCount, 60u);
    EXPECT_NEAR(loop.startSeconds, 10.01, 1e-12);
    EXPECT_NEAR(loop.durationSeconds, 2.002, 1e-12);

    const FrameRate pal{25, 1};
    const ExportRange pastTheEnd = ExportRange::make(steadyPictures(pal, 125), 5, LoopRegion{4, 9});
    EXPECT_EQ(pastTheEnd.firstPicture, 100u);
    EXPECT_EQ(pastTheEnd.pictureCount, 25u);
}

// Pictures 0.04 s apart, then 0.2 s apart: a loop takes the pictures themselves, never slots between them.
TEST(ExportRangeTest, LoopOverUnevenPicturesTakesThePicturesNearestItsEnds) {
    std::vector<double> times;
    for (int tick = 0; tick < 40; ++tick)
        times.push_back(tick * 0.04);
    for (int tick = 44; tick < 140; tick += 5)
        times.push_back(tick * 0.04);
    const ExportRange dense = ExportRange::make(times, 5.6, LoopRegion{0.2, 1.2});
    EXPECT_EQ(dense.firstPicture, 5u);
    EXPECT_EQ(dense.pictureCount, 25u);
    const ExportRange sparse = ExportRange::make(times, 5.6, LoopRegion{2.0, 4.0});
    EXPECT_NEAR(sparse.startSeconds, 1.96, 1e-12);
    EXPECT_EQ(sparse.pictureCount, 10u);
    EXPECT_NEAR(sparse.durationSeconds, 2.0, 1e-12);
    // A loop between two pictures still holds the one nearest its start.
    const ExportRange between = ExportRange::make(times, 5.6, LoopRegion{2.07, 2.18});
    EXPECT_NEAR(between.startSeconds, 2.16, 1e-12);
    EXPECT_EQ(between.pictureCount, 1u);
}

// Pictures that stand still (slides at 0, 5, 10 and 15 s under 20 s of sound): a loop is taken as it is,
// from the picture shown at its start, never snapped to a slide; cut where the media ends.
TEST(ExportRangeTest, LoopOverPicturesThatStandStillIsTakenAsItIs) {
    const std::vector<double> slides{0, 5, 10, 15};
    EXPECT_EQ(ExportRange::over(slides, 20, LoopRegion{8.5, 12.25}), (ExportRange{8.5, 3.75, 1, 2}));
    EXPECT_EQ(ExportRange::over(slides, 20, LoopRegion{16, 25}), (ExportRange{16, 4, 3, 1}));
    EXPECT_EQ(ExportRange::over({0}, 10, LoopRegion{8.5, 12.3}), (ExportRange{8.5, 1.5, 0, 1}));
    // A picture starting at the loop's start is the one shown there.
    EXPECT_EQ(ExportRange::over(slides, 20, LoopRegion{10, 11}), (ExportRange{10, 1, 2, 1}));
    for (const auto& loop :
         std::vector<std::optional<LoopRegion>>{std::nullopt, LoopRegion{3, 2}, LoopRegion{19.95, 25}}) {
        EXPECT_EQ(ExportRange::over(slides, 20, loop), (ExportRange{0, 20, 0, 4}));
    }
}

TEST(ExportRangeTest, UnusableLoopsExportTheWholeSourceInItsOwnTime) {
    const FrameRate rate{25, 1};
    for (const auto& loop : std::vector<std::optional<LoopRegion>>{LoopRegion{0, 0.1}, LoopRegion{1, 1.05},
                                                                   LoopRegion{3, 2}, std::nullopt}) {
        const ExportRange range = ExportRange::make(steadyPictures(rate, 100), 4, loop);
        EXPECT_EQ(range, (ExportRange{0, 4, 0, 100}));
    }
    // Pictures from 0.5 s on: the movie still starts where the source does.
    EXPECT_EQ(ExportRange::make({0.5, 0.54, 0.58}, 0.62, std::nullopt), (ExportRange{0, 0.62, 0, 3}));
}

// A decoded picture goes to the place its own time lists, never to the next one in order: a picture the
// decoder never gave leaves its place empty, one at a time the range does not list has no place.
TEST(ExportRangeTest, APictureIsPlacedByItsOwnTime) {
    const auto pictures = steadyPictures(FrameRate{25, 1}, 100);
    const ExportRange range = ExportRange::make(pictures, 4, LoopRegion{1, 2});
    const double slack = 0.5 / 90000;
    EXPECT_EQ(range.placeOf(pictures, 1.0, 0, slack), 0u);
    EXPECT_EQ(range.placeOf(pictures, 1.4 + slack / 2, 0, slack), 10u);
    EXPECT_EQ(range.placeOf(pictures, 1.96, 11, slack), 24u);
    for (const double outside : {0.96, 1.42, 2.0}) {
        SCOPED_TRACE(outside);
        EXPECT_FALSE(range.placeOf(pictures, outside, 0, slack));
    }
    // A place already filled is not given again: two pictures at one time take two places.
    EXPECT_FALSE(range.placeOf(pictures, 1.4, 11, slack));
    const std::vector<double> twice{0, 0.04, 0.04, 0.08};
    const ExportRange whole = ExportRange::make(twice, 0.12, std::nullopt);
    EXPECT_EQ(whole.placeOf(twice, 0.04, 1, slack), 1u);
    EXPECT_EQ(whole.placeOf(twice, 0.04, 2, slack), 2u);
}

TEST(ExportRangeTest, SubtitlesAreClippedToTheRange) {
    const ExportRange range =
        ExportRange::make(steadyPictures(FrameRate{25, 1}, 1500), 60, LoopRegion{10, 20});
    const auto entry = [](double start, double end) {
        SubtitleEntry e;
        e.timeStart = start;
        e.timeEnd = end;
        return e;
    };
    const auto clipped =
        range.clip({entry(8, 12), entry(18, 25), entry(5, 10), entry(20, 22), entry(12, 13)});
    ASSERT_EQ(clipped.size(), 3u);
    EXPECT_EQ(clipped[0].timeStart, 0);
    EXPECT_EQ(clipped[0].timeEnd, 2);
    EXPECT_EQ(clipped[1].timeStart, 8);
    EXPECT_EQ(clipped[1].timeEnd, 10);
    EXPECT_EQ(clipped[2].timeStart, 2);
    EXPECT_EQ(clipped[2].timeEnd, 3);
}

// Pictures on the frames of a stated rate keep that steady rate (Matroska's millisecond rounding
// included), off frame zero on a finer clock; uneven pictures keep their own times in the source's ticks.
TEST(MovieTimingTest, PicturesOnTheFramesOfAStatedRateKeepItElseTheirOwnTimes) {
    const FrameRate film{24000, 1001};
    std::vector<double> rounded;
    for (int frame = 0; frame < 48; ++frame)
        rounded.push_back(std::round(film.frameTime(frame) * 1000) / 1000);
    const MovieTiming steady = MovieTiming::choose(rounded, {film}, 1, 1000);
    EXPECT_EQ(steady.rate, film);
    EXPECT_EQ(steady.timeBaseNumerator, 1001);
    EXPECT_EQ(steady.timeBaseDenominator, 24000);
    EXPECT_EQ(steady.timestamp(rounded[47]), 47);

    const FrameRate pal{25, 1};
    // The first picture a frame late sits on frame 1; an average rate that misses is passed over.
    const MovieTiming late =
        MovieTiming::choose(steadyPictures(pal, 30, 1), {FrameRate{31, 1}, pal}, 1, 12800);
    EXPECT_EQ(late.rate, pal);
    EXPECT_EQ(late.timestamp(0.04), 1);

    // A first picture half a frame off keeps the steady rate on a clock a thousand times finer.
    const MovieTiming offFrames = MovieTiming::choose({0.5, 0.54, 0.58}, {pal}, 1, 12800);
    EXPECT_EQ(offFrames.rate, pal);
    EXPECT_EQ(offFrames.timeBaseDenominator, 25000);
    EXPECT_EQ(offFrames.timestamp(0.5), 12500);
    EXPECT_EQ(offFrames.timestamp(0.58), 14500);

    const std::vector<double> uneven{0, 0.04, 0.08, 0.28, 0.48};
    const MovieTiming own = MovieTiming::choose(uneven, {pal}, 1, 12800);
    EXPECT_EQ(own.timeBaseNumerator, 1);
    EXPECT_EQ(own.timeBaseDenominator, 12800);
    EXPECT_EQ(own.timestamp(0.28), 3584);
}

// Pictures that pause between moving stretches (a title at 0, then 25 a second from 10 s, under 20 s of
// sound): an end inside a pause stays where it was asked, with the picture shown there; an end among the
// moving pictures moves to the nearest one, as before.
TEST(ExportRangeTest, AnEndInsideAPauseIsTakenAsItIs) {
    std::vector<double> title{0};
    for (const double time : steadyPictures(FrameRate{25, 1}, 250, 250))
        title.push_back(time);
    struct Case {
        LoopRegion loop;
        ExportRange range;
    };
    for (const Case& expected : {
             Case{{3.3, 7.7}, {3.3, 4.4, 0, 1}},
             Case{{8.3, 10.11}, {8.3, 10.12 - 8.3, 0, 4}},
             Case{{10.09, 12.49}, {10.08, 2.40, 3, 60}},
             Case{{2, 25}, {2, 18, 0, 251}},
         }) {
        SCOPED_TRACE(testing::Message() << expected.loop.start << "-" << expected.loop.end);
        const ExportRange range = ExportRange::make(title, 20, expected.loop);
        EXPECT_NEAR(range.startSeconds, expected.range.startSeconds, 1e-9);
        EXPECT_NEAR(range.durationSeconds, expected.range.durationSeconds, 1e-9);
        EXPECT_EQ(range.firstPicture, expected.range.firstPicture);
        EXPECT_EQ(range.pictureCount, expected.range.pictureCount);
    }
}

// Pictures in bursts of 30 a second with pauses of seconds between keep the rate the stream states for
// them, never the average over the pauses, each on its own frame; a movie that starts inside a pause off
// those frames counts them on a finer clock. Pictures on none of the rates keep their own times, a pause
// held on frames of the fastest rate stated.
TEST(MovieTimingTest, PicturesThatPauseKeepTheRateOfTheirMovingStretches) {
    const FrameRate screen{30, 1};
    std::vector<double> bursts = steadyPictures(screen, 30);
    for (const double time : steadyPictures(screen, 30, 135))
        bursts.push_back(std::round(time * 1000) / 1000);
    const MovieTiming onFrames = MovieTiming::acrossPauses(bursts, 2, {FrameRate{7, 1}, screen}, 1, 1000);
    EXPECT_EQ(onFrames.rate, screen);
    EXPECT_EQ(onFrames.timeBaseDenominator, 30);
    EXPECT_EQ(onFrames.timestamp(bursts[30] - 2), 75);

    const MovieTiming offFrames = MovieTiming::acrossPauses(bursts, 2.01, {FrameRate{7, 1}, screen}, 1, 1000);
    EXPECT_EQ(offFrames.rate, screen);
    EXPECT_EQ(offFrames.frameStep(), 1000);
    EXPECT_EQ(offFrames.timestamp(bursts[31] - 2.01), offFrames.timestamp(bursts[30] - 2.01) + 1000);

    bursts.push_back(bursts.back() + 0.05);
    const MovieTiming own = MovieTiming::acrossPauses(bursts, 0, {FrameRate{7, 1}, screen}, 1, 1000);
    EXPECT_EQ(own.timeBaseDenominator, 1000);
    EXPECT_EQ(own.rate, screen);
    EXPECT_EQ(own.frameStep(), 33);
}

namespace {

// `times` rounded to whole milliseconds, as Matroska keeps them.
std::vector<double> inMilliseconds(std::vector<double> times) {
    for (double& time : times)
        time = std::round(time * 1000) / 1000;
    return times;
}

// Frames `from` to `to` - 1 of `rate`, after `times`.
std::vector<double> thenFrames(std::vector<double> times, FrameRate rate, int from, int to) {
    for (const double time : steadyPictures(rate, to - from, from))
        times.push_back(time);
    return times;
}

} // namespace

// Pictures each on a frame of their own of one given rate, to what the source's clock rounds (pictures left
// out, held, paused, or faster later), are timed on it, counted from the first picture whether the movie
// starts on its frames or off them; pictures two to a frame or off its frames are not.
TEST(MovieTimingTest, PicturesEachOnAFrameOfTheirOwnOfARateAreTimedOnIt) {
    const FrameRate pal{25, 1};
    const FrameRate ntsc{30000, 1001};
    std::vector<double> jittery = steadyPictures(pal, 50);
    for (std::size_t index = 1; index < jittery.size(); index += 2)
        jittery[index] += 0.012;
    struct Case {
        const char* name;
        std::vector<double> times;
        double movieStart;
        FrameRate rate;
        int tickDenominator;
        // The last picture's frame counted from the first; none where the pictures are not on the rate.
        std::optional<std::int64_t> lastFrame;
    };
    const Case cases[] = {
        {"held 0.92 s", thenFrames(steadyPictures(pal, 126), pal, 148, 200), 0, pal, 12800, 199},
        {"30/s in milliseconds", inMilliseconds(steadyPictures(FrameRate{30, 1}, 300)), 0, FrameRate{30, 1},
         1000, 299},
        {"29.97/s left out", inMilliseconds(thenFrames(steadyPictures(ntsc, 10), ntsc, 14, 20)), 0, ntsc,
         1000, 19},
        {"25/s then 50/s", thenFrames(steadyPictures(pal, 50), FrameRate{50, 1}, 100, 150), 0,
         FrameRate{50, 1}, 12800, 149},
        {"paused, from inside the pause", inMilliseconds(thenFrames(steadyPictures(pal, 250), pal, 500, 750)),
         11.01, pal, 1000, 749},
        {"25/s then 50/s on 25", thenFrames(steadyPictures(pal, 50), FrameRate{50, 1}, 100, 150), 0, pal,
         12800, std::nullopt},
        {"jittery", jittery, 0, pal, 12800, std::nullopt},
        {"two at one time", {0, 0.04, 0.08, 0.16, 0.16, 0.2}, 0, pal, 12800, std::nullopt},
        {"none", {}, 0, pal, 12800, std::nullopt},
    };
    for (const Case& shape : cases) {
        SCOPED_TRACE(shape.name);
        const auto timing =
            MovieTiming::onRate(shape.times, shape.movieStart, shape.rate, 1, shape.tickDenominator);
        ASSERT_EQ(timing.has_value(), shape.lastFrame.has_value());
        if (!timing) continue;
        EXPECT_EQ(timing->rate, shape.rate);
        EXPECT_TRUE(timing->steady());
        const auto frames = timing->timestamp(shape.times.back() - shape.movieStart) -
                            timing->timestamp(shape.times.front() - shape.movieStart);
        EXPECT_EQ(frames, *shape.lastFrame * timing->frameStep());
    }

    // From a movie's start inside a pause, off the frames, the next frame is the next one counted from the
    // first picture.
    const auto paused = MovieTiming::onRate(cases[4].times, 11.01, pal, 1, 1000);
    ASSERT_TRUE(paused);
    const std::int64_t next = paused->frameAfter(0);
    EXPECT_NEAR(paused->seconds(next), 0.03, 1e-9);
    EXPECT_EQ(paused->frameAfter(next), next + paused->frameStep());
}

// A subtitle at least a frame long that no frame shows was left out; a shorter one between two frames, or
// one whose frame came, was not.
TEST(SubtitlesOnFramesTest, ASubtitleAFrameLongThatNoFrameShowsIsLeftOut) {
    const auto entry = [](double start, double end) {
        SubtitleEntry e;
        e.timeStart = start;
        e.timeEnd = end;
        return e;
    };
    // Frames 0.04 s apart to 1 s, then one at 5 s: a pause written once.
    SubtitlesOnFrames subtitles(
        {entry(2, 3), entry(0.5, 0.9), entry(0.41, 0.43), entry(4.9, 5.1), entry(6, 7)}, 0.04);
    for (const double time : steadyPictures(FrameRate{25, 1}, 26))
        subtitles.frameAt(time);
    subtitles.frameAt(5);
    EXPECT_EQ(subtitles.counted(), 4u);
    EXPECT_EQ(subtitles.leftOut(), 2u);
}
