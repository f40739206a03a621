/*
 * Checks the lookups that TimelineEntries builds over a list of subtitles (visible search, index
 * by id, last end, overlaps between groups) and how a TimelineSnapshot carries them along. An edit
 * passes from the project to its shared list, from there into a new snapshot, and the lookups are
 * either taken over from the earlier snapshot or built again. Snapshots are values: each with...
 * call returns a new one and leaves the old one as it was, which lets the tests compare the two.
 */
#include "Shotmark/timeline/TimelineEntries.h"
#include "Shotmark/timeline/TimelineSnapshot.h"

#include "Shotmark/document/SubtitleProject.h"

#include "SameLookups.h"
#include "TimedEntry.h"

#include <gtest/gtest.h>

#include <functional>

using Shotmark::SubtitleEntry;
using Shotmark::TimelineEntries;
using TimelineTesting::splitPlaces;
using TimelineTesting::timedEntry;

// A long top subtitle hides shorter bottom ones after it from a plain search on end times.
TEST(TimelineEntries, VisibleSearchUsesTheRunningMaximumOfEnds) {
    const TimelineEntries entries(
        {timedEntry(0, 100, 3), timedEntry(10, 12), timedEntry(20, 22), timedEntry(30, 32)});
    // The ends are 100, 12, 22, 32 and their running maximum is 100 throughout, so the search
    // gives 0, the long subtitle still on screen at 21. The raw ends are not sorted, so a binary
    // search on them could miss it.
    EXPECT_EQ(entries.firstEndingAtOrAfter(21), 0u);
    const TimelineEntries sequential({timedEntry(0, 2), timedEntry(3, 5), timedEntry(6, 8)});
    EXPECT_EQ(sequential.firstEndingAtOrAfter(4), 1u);
    // An end equal to the time counts as a match.
    EXPECT_EQ(sequential.firstEndingAtOrAfter(5), 1u);
    // Past the last end the result is the size of the list, not a valid index.
    EXPECT_EQ(sequential.firstEndingAtOrAfter(9), 3u);
    EXPECT_EQ(sequential.lastEnd(), 8);
}

TEST(TimelineEntries, IndexById) {
    const TimelineEntries entries({timedEntry(0, 1), timedEntry(2, 3)});
    EXPECT_EQ(entries.indexOf(entries[1].id), 1u);
    EXPECT_FALSE(entries.indexOf(Platform::Uuid::random()).has_value());
}

TEST(TimelineEntries, SplitsOnlyStrictOverlapsAcrossGroups) {
    struct Case {
        double bottomStart;
        bool split;
    };
    // A bottom subtitle that starts at 12.0, just as the top one ends, only touches it. Starting
    // at 11.9 it overlaps by 0.1 s, and both are split.
    for (const Case& c : {Case{12.0, false}, Case{11.9, true}}) {
        const TimelineEntries entries({timedEntry(10, 12, 5), timedEntry(c.bottomStart, 14, 0)});
        EXPECT_EQ(splitPlaces(entries).size(), c.split ? 2u : 0u) << c.bottomStart;
    }
    // Same group overlaps are not split; 11 is top, 12 is bottom.
    EXPECT_TRUE(splitPlaces(TimelineEntries({timedEntry(0, 5, 0), timedEntry(1, 4, 200)})).empty());
    EXPECT_EQ(splitPlaces(TimelineEntries({timedEntry(0, 5, 11), timedEntry(1, 4, 12)})).size(), 2u);
}

TEST(TimelineEntries, SplitFindsOverlapsBehindLongerSubtitles) {
    // The bottom subtitle at 50 s overlaps the long top one that started first, not its neighbour.
    const TimelineEntries entries(
        {timedEntry(0, 100, 1), timedEntry(10, 11, 1), timedEntry(50, 51, 0), timedEntry(200, 201, 0)});
    // Entry 1 also overlaps entry 0, but both are in the top group. Entry 3 starts at 200, long
    // after the end at 100.
    EXPECT_EQ(splitPlaces(entries), (std::vector<std::size_t>{0, 2}));
}

// Typing in a card keeps the timeline's lookups; a change of times or of group makes them again.
TEST(TimelineEntries, LookupsFollowTheTimesAndGroupsOfTheProjectsList) {
    Shotmark::SubtitleProject project;
    project.setEntries({timedEntry(0, 2), timedEntry(3, 5), timedEntry(6, 8)});
    auto snapshot = Shotmark::TimelineSnapshot().withEntries(project.sharedEntries());
    struct Step {
        const char* what;
        std::size_t index;
        std::function<void(SubtitleEntry&)> edit;
        bool shared;
        std::size_t split;
        double lastEnd;
    };
    // The steps add up, each editing the list the one before left. Stretching entry 1 to 7
    // overlaps entry 2 at 6, yet nothing splits while both are in the bottom group. The move to
    // the top group then splits the two, and going from 3 to 4 stays in that group, so the lookups
    // are kept.
    const std::vector<Step> steps{
        {"text", 1, [](SubtitleEntry& entry) { entry.setLine1("Bonjour"); }, true, 0, 8},
        {"end over the next", 1, [](SubtitleEntry& entry) { entry.timeEnd = 7; }, false, 0, 8},
        {"to the top group", 1, [](SubtitleEntry& entry) { entry.verticalPosition = 3; }, false, 2, 8},
        {"another row of the group", 1, [](SubtitleEntry& entry) { entry.verticalPosition = 4; }, true, 2, 8},
        {"last end", 2, [](SubtitleEntry& entry) { entry.timeEnd = 9; }, false, 2, 9},
    };
    for (const auto& step : steps) {
        // Keeps the snapshot from before the edit, as the next lines replace the variable and the
        // check needs both.
        const auto earlier = snapshot;
        project.modifyEntry(step.index, step.edit);
        snapshot = snapshot.withEntries(project.sharedEntries());
        EXPECT_EQ(snapshot.entries().sharesLookupsWith(earlier.entries()), step.shared) << step.what;
        EXPECT_EQ(splitPlaces(snapshot.entries()).size(), step.split) << step.what;
        EXPECT_EQ(snapshot.entries().lastEnd(), step.lastEnd) << step.what;
        // Reused lookups must not bring old entries with them: the new text has to show even when
        // the lookups are shared.
        EXPECT_EQ(snapshot.entries()[step.index], project.entries()[step.index]) << step.what;
    }
}

TEST(TimelineSnapshot, ChangesRaiseOnlyTheirOwnRevisionAndShareTheRest) {
    const Shotmark::TimelineSnapshot empty;
    const auto withEntries = empty.withEntries({timedEntry(0, 1)});
    const auto withCuts = withEntries.withCutPoints({5.0, 1.0, 3.0});
    EXPECT_EQ(withCuts.entriesRevision(), 1u);
    EXPECT_EQ(withCuts.cutsRevision(), 1u);
    EXPECT_EQ(withCuts.levelsRevision(), 0u);
    // The same address, so a change of cuts neither copies the entries nor rebuilds their lookups.
    EXPECT_EQ(&withCuts.entries(), &withEntries.entries());
    // The cuts were handed over as 5, 1, 3 and come back in ascending order.
    EXPECT_EQ(withCuts.cutPoints(), (std::vector<double>{1.0, 3.0, 5.0}));

    const auto id = withCuts.entries()[0].id;
    // The second, empty argument holds the text levels, which are kept apart from the first: the
    // same id has a level but no text level.
    const auto withLevels = withCuts.withLevels({{id, Shotmark::ATAAIssue::Level::error}}, {});
    EXPECT_EQ(withLevels.level(id), Shotmark::ATAAIssue::Level::error);
    EXPECT_FALSE(withLevels.textLevel(id).has_value());
    EXPECT_EQ(withLevels.levelsRevision(), 1u);
}
