#include "Shotmark/timeline/LaneSelection.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Shotmark;

// The places are found once, in list order whatever the order of the ids; an id the list does not
// hold has none.
TEST(LaneSelection, PlacesOfTheSelectedInListOrder) {
    std::vector<SubtitleEntry> list;
    for (int i = 0; i < 6; ++i)
        list.push_back(SubtitleEntry::blank(i + 1, i, i + 0.5));
    const TimelineEntries entries(list);
    const auto stranger = SubtitleEntry::blank(7, 9, 10).id;
    const LaneSelection selection({list[4].id, stranger, list[1].id, list[3].id}, entries);
    EXPECT_EQ(std::vector<std::size_t>(selection.places().begin(), selection.places().end()),
              (std::vector<std::size_t>{1, 3, 4}));
    EXPECT_TRUE(selection.contains(stranger));
    for (std::size_t place = 0; place < list.size(); ++place)
        EXPECT_EQ(selection.containsPlace(place), place == 1 || place == 3 || place == 4) << place;
    EXPECT_TRUE(LaneSelection().places().empty());

    // Few among many are looked up by id rather than found by reading the list.
    for (int i = 6; i < 40; ++i)
        list.push_back(SubtitleEntry::blank(i + 1, i, i + 0.5));
    const TimelineEntries longer(list);
    const LaneSelection few({list[30].id, stranger, list[7].id}, longer);
    EXPECT_EQ(std::vector<std::size_t>(few.places().begin(), few.places().end()),
              (std::vector<std::size_t>{7, 30}));
}
