#include "Shotmark/windowmodel/SubtitleSelection.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <set>
#include <unordered_set>
#include <vector>

using Platform::Uuid;
using Shotmark::SubtitleSelection;

namespace {

Uuid numbered(std::uint8_t number) {
    std::array<std::uint8_t, 16> bytes{};
    bytes[15] = number;
    return Uuid(bytes);
}

} // namespace

// Made from ids in any order and from the sets the commands and views keep, a selection holds each
// id once, in id order, as a set would.
TEST(SubtitleSelection, HoldsEachIdOnceInIdOrderWhateverItWasMadeFrom) {
    const std::set<Uuid> expected{numbered(1), numbered(2), numbered(3)};
    const std::vector<Uuid> shuffled{numbered(3), numbered(1), numbered(3), numbered(2)};
    for (const SubtitleSelection& selection :
         {SubtitleSelection{numbered(2), numbered(3), numbered(1), numbered(2)}, SubtitleSelection(shuffled),
          SubtitleSelection(expected),
          SubtitleSelection(std::unordered_set<Uuid>(expected.begin(), expected.end())),
          SubtitleSelection(shuffled.begin(), shuffled.end())}) {
        EXPECT_EQ(std::vector<Uuid>(selection.begin(), selection.end()),
                  std::vector<Uuid>(expected.begin(), expected.end()));
        EXPECT_EQ(selection, expected);
        EXPECT_EQ(std::set<Uuid>(selection), expected);
        EXPECT_TRUE(selection.contains(numbered(2)));
        EXPECT_FALSE(selection.contains(numbered(4)));
    }
    // Ids that differ in every byte keep the ids' own order.
    std::vector<Uuid> random;
    for (int i = 0; i < 64; ++i)
        random.push_back(Uuid::random());
    const SubtitleSelection mixed(random);
    const std::set<Uuid> sorted(random.begin(), random.end());
    EXPECT_EQ(std::vector<Uuid>(mixed.begin(), mixed.end()), std::vector<Uuid>(sorted.begin(), sorted.end()));
    for (const Uuid& id : random)
        EXPECT_TRUE(mixed.contains(id));
    const SubtitleSelection none;
    EXPECT_TRUE(none.empty());
    EXPECT_FALSE(none.contains(Uuid()));
    EXPECT_EQ(none, SubtitleSelection(std::vector<Uuid>{}));
    EXPECT_NE(none, SubtitleSelection{numbered(1)});
    EXPECT_NE((SubtitleSelection{numbered(1), numbered(2)}), SubtitleSelection{numbered(1)});
}

// A copy shares its ids: the list and the timeline hold the window's selection without copying it.
TEST(SubtitleSelection, ACopySharesTheIdsOfItsSelection) {
    std::vector<Uuid> many;
    for (std::uint8_t number = 0; number < 200; ++number)
        many.push_back(numbered(number));
    const SubtitleSelection selection(many);
    const SubtitleSelection copy = selection;
    EXPECT_EQ(copy.begin(), selection.begin());
    EXPECT_EQ(copy, selection);
    EXPECT_NE(SubtitleSelection(many).begin(), selection.begin()) << "made anew, not shared";
}

// A large selection is looked up by hash: ids that differ in one byte only, at either end, are
// found exactly, and ids next to them are not.
TEST(SubtitleSelection, ALargeSelectionFindsExactlyItsIds) {
    auto idWith = [](std::size_t byte, int value) {
        std::array<std::uint8_t, 16> bytes{};
        const std::size_t next = byte == 0 ? 1 : byte - 1;
        bytes[byte] = static_cast<std::uint8_t>(value);
        bytes[next] = static_cast<std::uint8_t>(value >> 8);
        bytes[byte == 0 ? 7 : 8] = 1;
        return Uuid(bytes);
    };
    std::vector<Uuid> chosen;
    for (int value = 0; value < 1000; value += 2) {
        chosen.push_back(idWith(0, value));
        chosen.push_back(idWith(15, value));
    }
    for (int i = 0; i < 300; ++i)
        chosen.push_back(Uuid::random());
    const SubtitleSelection selection(chosen);
    EXPECT_EQ(selection.size(), std::set<Uuid>(chosen.begin(), chosen.end()).size());
    for (const Uuid& id : chosen)
        EXPECT_TRUE(selection.contains(id));
    for (int value = 1; value < 1000; value += 2) {
        EXPECT_FALSE(selection.contains(idWith(0, value)));
        EXPECT_FALSE(selection.contains(idWith(15, value)));
    }
    EXPECT_FALSE(selection.contains(Uuid::random()));

    // Read in list order, a batch at a time, over a list that ends mid-batch.
    struct Row {
        Uuid id;
    };
    std::vector<Row> list;
    std::vector<std::size_t> expected;
    for (int value = 0; value < 1000; ++value) {
        if (value % 2 == 0) expected.push_back(list.size());
        list.push_back({idWith(0, value)});
    }
    std::vector<std::size_t> visited;
    selection.forEachPlaceIn(
        list, [](const Uuid&) { return std::optional<std::size_t>(); },
        [&](std::size_t place) { visited.push_back(place); });
    EXPECT_EQ(visited, expected);
}
