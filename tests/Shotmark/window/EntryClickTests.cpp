#include "Shotmark/window/EntryClick.h"

#include <gtest/gtest.h>

using Shotmark::EntryClick;

namespace {

std::vector<Shotmark::SubtitleEntry> tenSubtitles() {
    std::vector<Shotmark::SubtitleEntry> entries(10);
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].timeStart = static_cast<double>(i);
    return entries;
}

TEST(EntryClickTest, ShiftExtendsFromTheAnchorCommandTogglesAPlainClickSelectsOne) {
    const auto entries = tenSubtitles();
    auto ids = [&](std::initializer_list<int> rows) {
        std::set<Platform::Uuid> set;
        for (int row : rows)
            set.insert(entries[static_cast<std::size_t>(row)].id);
        return set;
    };
    // Shift from the anchor 7 to row 3, then to row 9: the anchor stays.
    EntryClick click = EntryClick::apply(entries, ids({7}), 7, 3, true, false);
    EXPECT_EQ(click.selectedIDs, ids({3, 4, 5, 6, 7}));
    EXPECT_EQ(click.lastClickedIndex, 7);
    EXPECT_FALSE(click.isPlainClick);
    click = EntryClick::apply(entries, click.selectedIDs, click.lastClickedIndex, 9, true, false);
    EXPECT_EQ(click.selectedIDs, ids({3, 4, 5, 6, 7, 8, 9}));

    // Command on a selected row deselects it and moves the anchor there.
    click = EntryClick::apply(entries, ids({2, 4}), 2, 4, false, true);
    EXPECT_EQ(click.selectedIDs, ids({2}));
    EXPECT_EQ(click.lastClickedIndex, 4);
    // Shift and command without an anchor toggle; with one they select the range.
    EXPECT_EQ(EntryClick::apply(entries, ids({1}), std::nullopt, 5, true, true).selectedIDs, ids({1, 5}));
    EXPECT_EQ(EntryClick::apply(entries, {}, 1, 3, true, true).selectedIDs, ids({1, 2, 3}));
    // A first shift-click, or one whose anchor fell off a shorter list, is a plain click.
    for (std::optional<std::int64_t> anchor :
         {std::optional<std::int64_t>{}, std::optional<std::int64_t>{42}}) {
        click = EntryClick::apply(entries, ids({1, 2}), anchor, 6, true, false);
        EXPECT_EQ(click.selectedIDs, ids({6}));
        EXPECT_EQ(click.lastClickedIndex, 6);
        EXPECT_TRUE(click.isPlainClick);
    }
    // A row outside the list changes nothing.
    EXPECT_EQ(EntryClick::apply(entries, ids({1}), 1, 10, false, false).selectedIDs, ids({1}));
}

} // namespace
