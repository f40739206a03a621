/*
 * Pins down which subtitle answers for a given time, and when the tracker of the active one
 * signals. The lists are ordered by start time; a lookup gives an index, the showing subtitle, or
 * one subtitle each for the bottom and top placements. The tracker holds an optional id and
 * signals only when a set really changes it.
 */
#include "Shotmark/document/EntryLookup.h"
#include "Shotmark/document/ActiveEntryTracker.h"

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

SubtitleEntry timedEntry(double start, double end, std::uint8_t row = 0) {
    auto entry = SubtitleEntry::blank(0, start, end);
    entry.verticalPosition = row;
    return entry;
}

} // namespace

TEST(EntryLookupTest, EmptyList) {
    EXPECT_EQ(entryIndexAtTime({}, 3), 0u);
    EXPECT_FALSE(entryAtTime({}, 3));
    const auto active = activeEntriesAtTime({}, 3);
    EXPECT_FALSE(active.bottom);
    EXPECT_FALSE(active.top);
}

TEST(EntryLookupTest, IndexAndSubtitleAtATime) {
    const std::vector<SubtitleEntry> list{timedEntry(2, 4), timedEntry(5, 7)};
    struct Case {
        double time;
        std::size_t index;
        std::optional<std::size_t> showing;
    };
    // A subtitle shows from its start up to, but not at, its end: the one from 2 to 4 shows at 2
    // and is over at 4. The index answers even when nothing shows, with the last one started, or 0
    // before the first.
    const Case cases[] = {
        {1, 0, std::nullopt}, {2, 0, 0}, {4, 0, std::nullopt}, {5, 1, 1}, {9, 1, std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(entryIndexAtTime(list, c.time), c.index) << c.time;
        const auto found = entryAtTime(list, c.time);
        EXPECT_EQ(found.has_value(), c.showing.has_value()) << c.time;
        if (found && c.showing) {
            EXPECT_EQ(found->id, list[*c.showing].id);
        }
    }
    // Of subtitles that start together, the last one's index is given.
    EXPECT_EQ(entryIndexAtTime({timedEntry(1, 3), timedEntry(1, 3), timedEntry(1, 3)}, 2), 2u);
}

TEST(EntryLookupTest, OnlyTheNeighbourhoodIsSearched) {
    // The first subtitle, 0 to 10, still covers 3.5, yet the one from 3 to 4 is what the bottom
    // gets.
    const std::vector<SubtitleEntry> list{timedEntry(0, 10), timedEntry(1, 2), timedEntry(2, 3),
                                          timedEntry(3, 4)};
    EXPECT_EQ(entryIndexAtTime(list, 3.5), 3u);
    const auto active = activeEntriesAtTime(list, 3.5);
    ASSERT_TRUE(active.bottom);
    EXPECT_EQ(active.bottom->id, list[3].id);
    EXPECT_FALSE(active.top);
}

TEST(EntryLookupTest, FirstShowingSubtitleOfEachPlacementWins) {
    const std::vector<SubtitleEntry> list{timedEntry(1, 5, 0), timedEntry(2, 6, 2), timedEntry(3, 7, 20)};
    const auto active = activeEntriesAtTime(list, 4);
    EXPECT_EQ(active.bottom->id, list[0].id);
    EXPECT_EQ(active.top->id, list[1].id);

    // Rows 11 and 12 lie on either side of the boundary: 11 is top, 12 is bottom.
    const std::vector<SubtitleEntry> rows{timedEntry(1, 5, 11), timedEntry(1, 5, 12)};
    const auto byRow = activeEntriesAtTime(rows, 2);
    EXPECT_EQ(byRow.top->id, rows[0].id);
    EXPECT_EQ(byRow.bottom->id, rows[1].id);
}

TEST(ActiveEntryTrackerTest, NotifiesOnlyOnChange) {
    ActiveEntryTracker tracker;
    int notifications = 0;
    auto connection = tracker.changed().connect([&notifications] { ++notifications; });
    const auto id = Platform::Uuid::random();
    tracker.setId(id);
    tracker.setId(id);
    EXPECT_EQ(notifications, 1);
    tracker.setId(std::nullopt);
    tracker.setId(std::nullopt);
    EXPECT_EQ(notifications, 2);
    EXPECT_FALSE(tracker.id());
}
