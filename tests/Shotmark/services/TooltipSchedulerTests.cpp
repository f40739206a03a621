#include "Shotmark/services/TooltipScheduler.h"

#include "Platform/Clock.h"
#include "Platform/Defaults.h"
#include "Platform/Scheduler.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Shotmark::TooltipScheduler;

namespace {

class TooltipSchedulerTest : public ::testing::Test {
protected:
    TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    TooltipScheduler tooltips{defaults, scheduler, clock};
    std::vector<std::string> shown;
    int a = 0, b = 0;

    void rest(const void* owner, std::string name) {
        tooltips.show(owner, [this, name] { shown.push_back(name); });
    }
};

TEST_F(TooltipSchedulerTest, ShowsAfterTwoSecondsThenOneWhenWarm) {
    rest(&a, "a");
    scheduler.advance(1.99);
    EXPECT_TRUE(shown.empty());
    scheduler.advance(0.01);
    EXPECT_EQ(shown, std::vector<std::string>{"a"});

    tooltips.hide(&a);
    scheduler.advance(0.2);
    rest(&b, "b");
    scheduler.advance(1.0);
    EXPECT_EQ(shown.back(), "b") << "within 0.45 s of the last one";

    tooltips.hide(&b);
    scheduler.advance(0.45);
    rest(&a, "a2");
    scheduler.advance(1.0);
    EXPECT_EQ(shown.back(), "b");
    scheduler.advance(1.0);
    EXPECT_EQ(shown.back(), "a2");
}

TEST_F(TooltipSchedulerTest, LeavingBeforeTheDelayShowsNothingButLeavingAnotherViewKeepsIt) {
    rest(&a, "a");
    tooltips.hide(&b);
    scheduler.advance(2.0);
    EXPECT_EQ(shown.size(), 1u);

    tooltips.hideNow();
    scheduler.advance(1.0);
    rest(&b, "b");
    tooltips.hide(&b);
    scheduler.advance(5.0);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(TooltipSchedulerTest, FollowsTheSettingOnlyAStoredFalseTurnsThemOff) {
    defaults.set(TooltipScheduler::enabledKey, false);
    rest(&a, "a");
    scheduler.advance(3.0);
    EXPECT_TRUE(shown.empty());
    defaults.set(TooltipScheduler::enabledKey, "no");
    rest(&a, "a");
    scheduler.advance(3.0);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(TooltipSchedulerTest, AClickHidesTheShownTooltip) {
    int hidden = 0;
    tooltips.setOnHide([&] { ++hidden; });
    rest(&a, "a");
    scheduler.advance(2.0);
    ASSERT_TRUE(tooltips.isVisible());
    tooltips.hideNow();
    EXPECT_FALSE(tooltips.isVisible());
    EXPECT_EQ(hidden, 1);
}

} // namespace
