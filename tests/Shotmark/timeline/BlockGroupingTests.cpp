/*
 * Checks how subtitles of one vertical group relate on the timeline: which ones neighbour a
 * selected subtitle, and which issue level a subtitle gets while it is being edited. The level is
 * computed from the subtitle's own duration and text, then from its gaps to the nearest subtitles
 * of its group, found through its place in the list. Limits come from one 25 fps profile, and the
 * cases sit on or just beside them.
 */
#include "Shotmark/timeline/BlockGrouping.h"

#include "TimedEntry.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Shotmark;
using Level = ATAAIssue::Level;

namespace {

// An empty text still makes one line, an empty one, so the duration and gap cases have no
// characters to count.
SubtitleEntry entry(double start, double end, std::uint8_t verticalPosition = 0, std::string text = "") {
    SubtitleEntry e = TimelineTesting::timedEntry(start, end, verticalPosition);
    e.lines = {std::move(text)};
    return e;
}

// One frame is 0.04 s here, so the minimum duration is 20 x 0.04 = 0.8 s and the minimum gap 2 x
// 0.04 = 0.08 s.
ATAAProfile profile25() {
    ATAAProfile p;
    p.fps = 25;
    p.minDurationFrames = 20;
    p.maxDuration = 5;
    p.minGapFrames = 2;
    p.maxCPS = 15;
    p.minCPS = 0.5;
    return p;
}

} // namespace

TEST(BlockGrouping, NeighboursAreTheNearestOfTheSameGroup) {
    // Two groups alternate: places 0, 2 and 4 share position 0, places 1 and 3 share position 5.
    // The nearest place in the list is thus never a neighbour.
    const TimelineEntries entries(std::vector<SubtitleEntry>{entry(0, 1, 0), entry(1, 2, 5), entry(2, 3, 0),
                                                             entry(3, 4, 5), entry(4, 5, 0)});
    // Takes selected places and returns, in list order, the places that have a selected neighbour.
    // A selected place is not returned on its own account.
    const auto neighbours = [&](std::vector<std::size_t> selected) {
        TimelineEntries::IdSet ids;
        for (const std::size_t place : selected)
            ids.insert(entries[place].id);
        const LaneSelection selection(std::move(ids), entries);
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (BlockGrouping::neighboursSelection(entries, i, selection)) found.push_back(i);
        return found;
    };
    EXPECT_EQ(neighbours({2}), (std::vector<std::size_t>{0, 4}));
    // Place 1 is the first of its group, so it has a neighbour on one side only.
    EXPECT_EQ(neighbours({1}), (std::vector<std::size_t>{3}));
    EXPECT_TRUE(neighbours({}).empty());
    // Two selected neighbours name each other.
    EXPECT_EQ(neighbours({0, 2}), (std::vector<std::size_t>{0, 2, 4}));
}

TEST(BlockGrouping, LiveLevelOfDurationAndReadingSpeed) {
    const auto p = profile25();
    struct Case {
        double duration;
        std::string text;
        std::optional<Level> level;
    };
    const std::vector<Case> cases{
        {0.8, "", std::nullopt},                     // exactly the minimum, within the slack
        {0.79, "", Level::error},                    // below the minimum
        {5.0, "", std::nullopt},                     // the maximum
        {5.01, "", Level::error},                    // above it
        {0.0, "", Level::error},                     // no duration
        {1.0, std::string(16, 'a'), Level::warning}, // 16 c/s
        {4.9, "abcd", std::nullopt},                 // 0.82 c/s
    };
    for (const Case& c : cases) {
        // The duration is the difference of two times near 10, so it may differ from the written
        // figure in its last digits. The empty list leaves no neighbours, and the given place 0
        // does not have to exist in it.
        const auto e = entry(10, 10 + c.duration, 0, c.text);
        EXPECT_EQ(BlockGrouping::liveValidationLevel(e, 0, false, {}, p), c.level)
            << c.duration << " " << c.text;
    }
    // Four characters in 4.9 s are about 0.82 c/s: enough for the minimum of 0.5 above, too slow
    // for 0.9.
    auto slow = p;
    slow.minCPS = 0.9;
    EXPECT_EQ(BlockGrouping::liveValidationLevel(entry(10, 14.9, 0, "abcd"), 0, false, {}, slow),
              Level::warning);
    // Texts of 1 to 3 characters are never too slow.
    EXPECT_EQ(BlockGrouping::liveValidationLevel(entry(10, 14.9, 0, "abc"), 0, false, {}, slow),
              std::nullopt);
    // Two seconds without text pass every limit, so the warning comes from the third argument
    // alone.
    EXPECT_EQ(BlockGrouping::liveValidationLevel(entry(10, 12), 0, true, {}, p), Level::warning);
}

TEST(BlockGrouping, LiveLevelTestsGapsOnlyToTheSameGroup) {
    const auto p = profile25();
    // Overlapping a same-group neighbour by 1 ms is an error; the other group is not tested.
    const std::vector<SubtitleEntry> sameGroup{entry(8, 10.001), entry(10, 12)};
    EXPECT_EQ(BlockGrouping::liveValidationLevel(sameGroup[1], 1, false, TimelineEntries(sameGroup), p),
              Level::error);
    // The same overlap is found from either side, as the gap after the first subtitle and as the
    // gap before the second.
    EXPECT_EQ(BlockGrouping::liveValidationLevel(sameGroup[0], 0, false, TimelineEntries(sameGroup), p),
              Level::error);
    // An overlap of half a second, far more than the 1 ms above, passes because the positions
    // differ.
    const std::vector<SubtitleEntry> otherGroup{entry(8, 10.5, 4), entry(10, 12)};
    EXPECT_EQ(BlockGrouping::liveValidationLevel(otherGroup[1], 1, false, TimelineEntries(otherGroup), p),
              std::nullopt);
    // A gap of exactly the minimum (2 frames) passes; one frame less fails.
    const std::vector<SubtitleEntry> gap{entry(8, 9.92), entry(10, 12), entry(12.04, 14)};
    EXPECT_EQ(BlockGrouping::liveValidationLevel(gap[1], 1, false, TimelineEntries(gap), p), Level::error);
    const std::vector<SubtitleEntry> wide{entry(8, 9.92), entry(10, 12)};
    EXPECT_EQ(BlockGrouping::liveValidationLevel(wide[1], 1, false, TimelineEntries(wide), p), std::nullopt);
}
