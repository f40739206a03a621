/*
 * Checks that posted work waits until the main thread drains it, or goes to a dispatcher once one
 * is set.
 */
#include "Platform/MainQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using Platform::MainQueue;

TEST(MainQueue, workPostedFromAWorkerRunsOnTheDrainingThread) {
    MainQueue::markMainThread();
    std::atomic<bool> ranOnMain = false;
    std::thread worker([&] {
        MainQueue::post([&] { ranOnMain = MainQueue::isMainThread(); });
    });
    // The ten seconds bound the wait, so lost work fails the test instead of hanging it.
    EXPECT_TRUE(MainQueue::drainUntil([&] { return ranOnMain.load(); }, 10.0));
    worker.join();
}

TEST(MainQueue, dispatcherTakesOverWaitingWork) {
    int ran = 0;
    MainQueue::post([&] { ++ran; });
    std::vector<std::function<void()>> handed;
    MainQueue::setDispatcher([&](std::function<void()> work) { handed.push_back(std::move(work)); });
    MainQueue::post([&] { ++ran; });
    // The dispatcher is shared by the process and refers to a local list, so it must be taken out
    // before the test ends.
    MainQueue::setDispatcher({});
    EXPECT_EQ(ran, 0);
    ASSERT_EQ(handed.size(), 2u);
    for (auto& work : handed) work();
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(MainQueue::drain(), 0u);
}
