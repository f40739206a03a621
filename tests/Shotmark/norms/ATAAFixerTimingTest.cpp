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
    // Lengthened into a locked subtitle, the first would overlap what it cannot push.
    entries[1].isCascadeLocked = true;
    EXPECT_EQ(ATAAFixer::fixTimingCascade(0, entries, cinema(), 0), std::nullopt);
    entries[1].timeStart = 3.5;
    entries[1].timeEnd = 4.5;
    expectTimes(ATAAFixer::fixTimingCascade(0, entries, cinema(), 0), {{1, 3}, {3.5, 4.5}});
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
    // A subtitle beyond the media's end is left alone.
    EXPECT_EQ(ATAAFixer::fixTimingCascade(0, {timed(12, 13, 10)}, cinema(), 10), std::nullopt);
}

// Pushing the run up to the media's end and leaving its tail where it was read the dialogue out of
// order: a run that cannot be pushed whole before the end is not pushed at all.
TEST(TimingFix, pushesNothingPastTheMediaAndLeavesNoSubtitleBehind) {
    const std::vector<SubtitleEntry> atTheEnd{timed(8, 9, 60), timed(9.5, 10.5, 30), timed(10.2, 11, 30)};
    EXPECT_EQ(ATAAFixer::fixTimingCascade(0, atTheEnd, cinema(), 10.5), std::nullopt);
    const std::vector<SubtitleEntry> roomLeft{timed(8, 9, 30), timed(9.5, 10, 15)};
    expectTimes(ATAAFixer::fixTimingCascade(0, roomLeft, cinema(), 11.2), {{8, 10}, {10.1667, 11.1667}});
    expectTimes(ATAAFixer::fixTimingCascade(0, roomLeft, cinema(), 11.1), {{8, 10}, {10.1667, 11.1}});
    EXPECT_EQ(ATAAFixer::fixTimingCascade(0, roomLeft, cinema(), 10.6), std::nullopt);
}

// The subtitle after the run was pushed into the next one on its half of the screen, past a sign at
// the top; now each subtitle the one before reaches is pushed in turn, in order.
TEST(TimingFix, pushesEveryFollowingSubtitleItReachesInOrder) {
    std::vector<SubtitleEntry> entries{timed(0, 1, 60),   timed(2, 5, 30),    timed(6.5, 8, 20),
                                       timed(7, 7.8, 10), timed(8.2, 10, 20), timed(12, 13, 15)};
    entries[3].verticalPosition = 1;
    expectTimes(ATAAFixer::fixTimingCascade(0, entries, cinema(), 0),
                {{0, 4}, {4.1667, 7.1667}, {7.3333, 8.8333}, {9, 9.8}, {9.9667, 11.7667}, {12, 13}});
}

// The checks flag a gap more than half a millisecond short: the cascade pushes such a neighbour, where
// it used to leave anything within a millisecond.
TEST(TimingFix, pushesWhatTheChecksWouldFlag) {
    const std::vector<SubtitleEntry> entries{timed(0, 0.5, 15), timed(1 + 1.0 / 6 - 0.0007, 3, 15)};
    expectTimes(ATAAFixer::fixTimingCascade(0, entries, cinema(), 0), {{0, 1}, {1.1667, 3.0007}});
    const std::vector<SubtitleEntry> withinTolerance{timed(0, 0.5, 15), timed(1 + 1.0 / 6 - 0.0004, 3, 15)};
    expectTimes(ATAAFixer::fixTimingCascade(0, withinTolerance, cinema(), 0), {{0, 1}, {1.1663, 3}});
}

// Moved earlier to fit, a subtitle keeps the gap after the one before it on its half of the screen,
// which ends after the sign between them.
TEST(TimingFix, movesEarlierNoCloserThanTheGapOnItsHalfOfTheScreen) {
    std::vector<SubtitleEntry> entries{timed(0, 3, 15), timed(1, 2, 10), timed(3.2, 3.5, 30),
                                       timed(5.3, 6, 10)};
    entries[1].verticalPosition = 1;
    expectTimes(ATAAFixer::fixTiming(2, entries, cinema(), 0), {{0, 3}, {1, 2}, {3.1667, 5.1333}, {5.3, 6}});
}

// C was fitted 2 frames after B, which starts with A and ends before it: under A. Its room starts after
// the latest end among the earlier subtitles on its half, whichever is nearest.
TEST(TimingFix, startsNoCloserThanTheGapAfterTheEarlierSubtitleThatEndsLast) {
    auto profile = ATAAProfile::netflix();
    profile.fps = 25;
    std::vector<SubtitleEntry> entries{timed(38, 39, 20), timed(38, 38.8, 20), timed(39.05, 40, 20),
                                       timed(40.02, 41, 20)};
    expectTimes(ATAAFixer::fixTiming(2, entries, profile, 0),
                {{38, 39}, {38, 38.8}, {39.08, 39.94}, {40.02, 41}});
    entries[0].verticalPosition = 1;
    expectTimes(ATAAFixer::fixTiming(2, entries, profile, 0),
                {{38, 39}, {38, 38.8}, {38.88, 39.94}, {40.02, 41}});
}

// Fitted into the room between its neighbours, a subtitle overlapping the next one was left with no
// duration at all. A room smaller than the subtitle needs is no room: it keeps its times.
TEST(TimingFix, aRoomTooSmallForTheSubtitleIsNoRoom) {
    const std::vector<SubtitleEntry> noRoom{timed(7, 8 + 5.0 / 6, 10), timed(9, 9.5, 30),
                                            timed(9 + 1.0 / 6, 9.8, 10)};
    EXPECT_EQ(ATAAFixer::fixTiming(1, noRoom, cinema(), 10), std::nullopt);
    EXPECT_EQ(ATAAFixer::fixTimingCascade(1, noRoom, cinema(), 10), std::nullopt);
    const std::vector<SubtitleEntry> underTheMinimum{timed(0, 1, 10), timed(1 + 1.0 / 6, 2.5, 10),
                                                     timed(1 + 5.0 / 6, 3, 10)};
    EXPECT_EQ(ATAAFixer::fixTiming(1, underTheMinimum, cinema(), 0), std::nullopt);
}

// A sign at the top leaves the dialogue under it its room up to the next line of dialogue; the
// order of the starts bounds only where a subtitle may start.
TEST(TimingFix, takesItsRoomFromTheNeighboursOnItsOwnHalf) {
    std::vector<SubtitleEntry> entries{timed(0, 1, 30), timed(1.2, 5, 10), timed(4, 6, 10)};
    entries[1].verticalPosition = 1;
    expectTimes(ATAAFixer::fixTiming(0, entries, cinema(), 0), {{0, 2}, {1.2, 5}, {4, 6}});
    const std::vector<SubtitleEntry> late{timed(0, 3, 10), timed(2.9, 3.3, 30), timed(3, 3.2, 10)};
    EXPECT_EQ(ATAAFixer::fixTiming(1, late, cinema(), 0), std::nullopt) << "it would start after the next";
}

TEST(TimingFix, repairsAnInvertedSubtitleWhereItStarts) {
    const std::vector<SubtitleEntry> inverted{timed(2, 3, 10), timed(5, 4, 15), timed(8, 9, 10)};
    expectTimes(ATAAFixer::fixTiming(1, inverted, cinema(), 0), {{2, 3}, {5, 6}, {8, 9}});
    expectTimes(ATAAFixer::fixTimingCascade(1, inverted, cinema(), 0), {{2, 3}, {5, 6}, {8, 9}});
}

// A locked subtitle closer than the gap to the one before kept being moved later by its own fix.
TEST(TimingFix, fitsALockedSubtitlesEndAndNeverItsStart) {
    std::vector<SubtitleEntry> entries{timed(0, 2.9, 10), timed(3, 3.5, 30)};
    entries[1].isCascadeLocked = true;
    expectTimes(ATAAFixer::fixTiming(1, entries, cinema(), 0), {{0, 2.9}, {3, 5}});
}
