#include "Shotmark/windowmodel/SubtitleSelection.h"

#include <gtest/gtest.h>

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
