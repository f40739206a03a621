/*
 * Checks two values the command context works out from the project, the player, the tracked entry
 * and the selection.
 */
#include "tests/Shotmark/commands/CommandFixture.h"

#include <cmath>

namespace Shotmark::Testing {
namespace {

using CommandContextTest = CommandFixture;

TEST_F(CommandContextTest, EffectiveDurationIsTheLongerOfTheMediaAndTheLastSubtitlePlusTenSeconds) {
    EXPECT_EQ(context.effectiveDuration(), 10.0);
    setEntries({subtitle(1, 5)});
    // No media yet, so the last end decides: 5 + 10 = 15.
    EXPECT_EQ(context.effectiveDuration(), 15.0);
    player.mediaDuration = 60;
    setEntries({subtitle(50, 55)});
    EXPECT_EQ(context.effectiveDuration(), 65.0);
    setEntries({subtitle(5, 6)});
    // 6 + 10 is 16, so the 60-second media wins.
    EXPECT_EQ(context.effectiveDuration(), 60.0);
}

TEST_F(CommandContextTest, TheCurrentSubtitleIsTheEarliestSelectedElseTheOneUnderThePlayhead) {
    setEntries({subtitle(1, 2), subtitle(3, 4), subtitle(5, 6), subtitle(7, 8)});
    EXPECT_FALSE(context.currentIndex());

    activeTracker.setId(at(3).id);
    EXPECT_EQ(context.currentIndex(), 3u);

    select({2, 1});
    // Selected as 2, 1 but returned in ascending order.
    EXPECT_EQ(context.selectedIndices(), (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(context.currentIndex(), 1u);
}

} // namespace
} // namespace Shotmark::Testing
