/*
 * Checks delayed calls without real waiting: advancing a ManualScheduler moves the clock it was
 * built on and runs what falls due on the way. A OneShotTimer sits on the same scheduler, so
 * advancing that drives the timer too.
 */
#include "Platform/Clock.h"
#include "Platform/OneShotTimer.h"
#include "Platform/Scheduler.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Platform;

TEST(ManualScheduler, runsTasksInDueOrderAtTheirTimes) {
    ManualClock clock;
    ManualScheduler scheduler(clock);
    std::vector<std::pair<int, double>> ran;
    scheduler.schedule(0.5, [&] { ran.push_back({2, clock.now()}); });
    scheduler.schedule(0.2, [&] { ran.push_back({1, clock.now()}); });
    const auto cancelled = scheduler.schedule(0.3, [&] { ran.push_back({99, clock.now()}); });
    scheduler.cancel(cancelled);

    // The cancelled task would be due exactly here, so one entry shows both that it was dropped
    // and that the task at 0.5 still waits.
    scheduler.advance(0.3);
    ASSERT_EQ(ran.size(), 1u);
    // During a task the clock reads the task's due time, 0.2, not the 0.3 that the advance is
    // heading for.
    EXPECT_DOUBLE_EQ(ran[0].second, 0.2);
    scheduler.advance(1.0);
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_EQ(ran[1].first, 2);
    EXPECT_DOUBLE_EQ(ran[1].second, 0.5);
    EXPECT_DOUBLE_EQ(clock.now(), 1.3);
}

TEST(ManualScheduler, taskScheduledByATaskRunsWithinTheSameAdvanceWhenDue) {
    ManualClock clock;
    ManualScheduler scheduler(clock);
    int runs = 0;
    scheduler.schedule(0.1, [&] {
        ++runs;
        scheduler.schedule(0.1, [&] { ++runs; });
    });
    // The inner delay counts from the outer task's due time: 0.1 + 0.1 = 0.2, inside this advance.
    // Counted from its end it would be 0.35 and runs would stay 1.
    scheduler.advance(0.25);
    EXPECT_EQ(runs, 2);
}

TEST(OneShotTimer, restartDropsThePendingCallAndDestructionCancels) {
    ManualClock clock;
    ManualScheduler scheduler(clock);
    int fired = 0;
    {
        OneShotTimer timer(scheduler);
        timer.start(1.0, [&] { ++fired; });
        scheduler.advance(0.9);
        timer.start(1.0, [&] { ++fired; });
        // The time is now 1.8, past the first call's 1.0 but short of the restarted one's 0.9 +
        // 1.0 = 1.9.
        scheduler.advance(0.9);
        EXPECT_EQ(fired, 0);
        EXPECT_TRUE(timer.isActive());
        scheduler.advance(0.2);
        EXPECT_EQ(fired, 1);
        EXPECT_FALSE(timer.isActive());
        // Left pending on purpose, so that the end of the scope destroys the timer with a call
        // outstanding.
        timer.start(1.0, [&] { ++fired; });
    }
    scheduler.advance(5.0);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}
