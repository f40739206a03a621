#include "Shotmark/norms/ATAAFixer.h"

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

using Times = std::vector<std::pair<double, double>>;

// A subtitle of `characters` letters on one line.
SubtitleEntry timed(double start, double end, std::size_t characters) {
    SubtitleEntry entry;
    entry.timeStart = start;
    entry.timeEnd = end;
    entry.lines = {std::string(characters, 'a')};
    return entry;
}

std::optional<Times> timesOf(const std::optional<std::vector<SubtitleEntry>>& entries) {
    if (!entries) return std::nullopt;
    Times times;
    for (const auto& entry : *entries)
        times.emplace_back(entry.timeStart, entry.timeEnd);
    return times;
}

void expectTimes(const std::optional<std::vector<SubtitleEntry>>& fixed, const Times& expected) {
    const auto times = timesOf(fixed);
    ASSERT_TRUE(times);
    ASSERT_EQ(times->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR((*times)[i].first, expected[i].first, 1e-4) << i;
        EXPECT_NEAR((*times)[i].second, expected[i].second, 1e-4) << i;
    }
}

const ATAAProfile& cinema() {
    return ATAAProfile::cinemaFR();
}

} // namespace

TEST(TimingFix, idealDurationReadsAtTheMaximumSpeedWithinTheLimits) {
    auto entry = timed(0, 1, 40);
    entry.lines.push_back(std::string(20, 'b'));
    EXPECT_DOUBLE_EQ(ATAAFixer::idealDuration(entry, cinema()), 4.0);
    entry.lines.push_back("third line, never counted");
    EXPECT_DOUBLE_EQ(ATAAFixer::idealDuration(entry, cinema()), 4.0);
    EXPECT_DOUBLE_EQ(ATAAFixer::idealDuration(timed(0, 1, 90), cinema()), 5.0);
    EXPECT_DOUBLE_EQ(ATAAFixer::idealDuration(timed(0, 1, 5), cinema()), 2.0 / 3.0);
    EXPECT_DOUBLE_EQ(ATAAFixer::idealDuration(SubtitleEntry(), cinema()), 2.0 / 3.0);
    auto broken = cinema();
    broken.fps = 0;
    broken.maxCPS = -1;
    EXPECT_DOUBLE_EQ(ATAAFixer::idealDuration(timed(0, 1, 90), broken), 0.0);
}

TEST(TimingFix, growsASubtitleInsideItsRoomOrCascadesTheFollowingOnes) {
    const std::vector<SubtitleEntry> entries{timed(0, 1, 60), timed(2, 3, 30), timed(3.5, 5, 15),
                                             timed(10, 11, 15)};
    expectTimes(ATAAFixer::fixTiming(0, entries, cinema(), 0), {{0, 1.8333}, {2, 3}, {3.5, 5}, {10, 11}});
    expectTimes(ATAAFixer::fixTimingCascade(0, entries, cinema(), 0),
                {{0, 4}, {4.1667, 6.1667}, {6.3333, 7.8333}, {10, 11}});
}

TEST(TimingFix, movesEarlierOrPushesTheNextAndStopsAtLockedSubtitles) {
    std::vector<SubtitleEntry> entries{timed(1, 2, 30), timed(2.5, 3.5, 30)};
    expectTimes(ATAAFixer::fixTiming(0, entries, cinema(), 0), {{0.3333, 2.3333}, {2.5, 3.5}});
    expectTimes(ATAAFixer::fixTimingCascade(0, entries, cinema(), 0), {{1, 3}, {3.1667, 5.1667}});
    entries[1].isCascadeLocked = true;
    expectTimes(ATAAFixer::fixTimingCascade(0, entries, cinema(), 0), {{1, 3}, {2.5, 3.5}});
}

TEST(TimingFix, reportsNoChangeAndKeepsWithinTheMedia) {
    const std::vector<SubtitleEntry> single{timed(1, 3, 30)};
    EXPECT_EQ(ATAAFixer::fixTiming(0, single, cinema(), 0), std::nullopt);
    expectTimes(ATAAFixer::fixTimingCascade(0, single, cinema(), 2.5), {{1, 2.5}});
    const std::vector<SubtitleEntry> tooLong{timed(1, 6, 15)};
    EXPECT_EQ(ATAAFixer::fixTiming(0, tooLong, cinema(), 0), std::nullopt);
    expectTimes(ATAAFixer::fixTimingCascade(0, tooLong, cinema(), 0), {{1, 2}});
}

TEST(TimingFix, joinsTheRunOnlyWithinTheSameScreenHalf) {
    std::vector<SubtitleEntry> entries{timed(0, 5, 15), timed(1.5, 2.5, 15), timed(2.6, 3.6, 15)};
    expectTimes(ATAAFixer::fixTimingCascade(0, entries, cinema(), 0), {{0, 1}, {1.5, 2.5}, {2.6667, 3.6667}});
    entries[1].verticalPosition = 5;
    entries[2].verticalPosition = 5;
    expectTimes(ATAAFixer::fixTimingCascade(0, entries, cinema(), 0), {{0, 1}, {1.5, 2.5}, {2.6, 3.6}});
}

TEST(TimingFix, neverInvertsTimes) {
    // The neighbours leave less than nothing: no change rather than an end before the start.
    const std::vector<SubtitleEntry> squeezed{timed(0, 2, 10), timed(1.9, 2.0, 10), timed(2.0, 4, 10)};
    EXPECT_EQ(ATAAFixer::fixTiming(1, squeezed, cinema(), 0), std::nullopt);
    // A subtitle beyond the media's end is left alone, and the run stops at the media's end.
    EXPECT_EQ(ATAAFixer::fixTimingCascade(0, {timed(12, 13, 10)}, cinema(), 10), std::nullopt);
    const std::vector<SubtitleEntry> atTheEnd{timed(8, 9, 60), timed(9.5, 10.5, 30), timed(10.2, 11, 30)};
    const auto fixed = ATAAFixer::fixTimingCascade(0, atTheEnd, cinema(), 10.5);
    ASSERT_TRUE(fixed);
    for (const auto& entry : *fixed)
        EXPECT_LE(entry.timeStart, entry.timeEnd);
    expectTimes(fixed, {{8, 10.5}, {9.5, 10.5}, {10.2, 11}});
}
