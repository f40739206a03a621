/*
 * Checks that each Typography size is its base plus one shared offset, read from the Defaults
 * store passed in. Tests change the offset through that store or setUiSizeOffset and then ask for
 * sizes again, so a size kept from an earlier call would fail.
 */
#include "FramewrightCore/Typography.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace Typography = FramewrightCore::Typography;

namespace {

class TypographyTest : public testing::Test {
protected:
    // Must stay declared before defaults, whose file path is built from it; members are also
    // destroyed in reverse, so the folder outlives the store.
    TestSupport::TempDir directory;
    Platform::Defaults defaults{directory / "defaults.json"};
};

TEST_F(TypographyTest, StepsAddTheOffsetToTheirBase) {
    EXPECT_EQ(Typography::size10(defaults), 10);
    defaults.registerDefaults({{"uiSizeOffset", 1.0}});
    EXPECT_EQ(Typography::size10(defaults), 11);
    // A new offset replaces the registered 1 instead of adding to it: 10 - 1 = 9.
    Typography::setUiSizeOffset(-1, defaults);
    EXPECT_EQ(Typography::size10(defaults), 9);
    Typography::setUiSizeOffset(0.5, defaults);
    EXPECT_EQ(Typography::size12(defaults), 12.5);
}

TEST_F(TypographyTest, EveryStepReadsTheCurrentOffset) {
    Typography::setUiSizeOffset(3, defaults);
    EXPECT_EQ(Typography::size41(defaults), 44);
    const double steps[] = {
        Typography::size7(defaults),  Typography::size8(defaults),  Typography::size9(defaults),
        Typography::size10(defaults), Typography::size11(defaults), Typography::size12(defaults),
        Typography::size13(defaults), Typography::size15(defaults), Typography::size19(defaults),
        Typography::size27(defaults), Typography::size41(defaults)};
    // Must keep the order of steps above, as the two arrays are compared by index.
    const double bases[] = {7, 8, 9, 10, 11, 12, 13, 15, 19, 27, 41};
    for (std::size_t index = 0; index < std::size(bases); ++index)
        EXPECT_EQ(steps[index], bases[index] + 3);
}

TEST_F(TypographyTest, AnOffsetThatIsNoNumberReadsAsZero) {
    defaults.set("uiSizeOffset", "large");
    EXPECT_EQ(Typography::uiSizeOffset(defaults), 0);
    EXPECT_EQ(Typography::size13(defaults), 13);
}

} // namespace
