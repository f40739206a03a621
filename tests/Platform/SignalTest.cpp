/*
 * Checks how long an observer stays attached to a Signal: connect hands back a Connection, and the
 * observer is called only until that object is destroyed or reset.
 */
#include "Platform/Signal.h"

#include <gtest/gtest.h>

#include <optional>

using Platform::Connection;
using Platform::Signal;

TEST(Signal, callsObserversUntilTheirConnectionEnds) {
    Signal<int> signal;
    int received = 0;
    {
        auto connection = signal.connect([&](int value) { received += value; });
        signal.emit(2);
        EXPECT_EQ(received, 2);
    }
    signal.emit(5);
    EXPECT_EQ(received, 2);
    EXPECT_EQ(signal.observerCount(), 0u);
}

TEST(Signal, observerRemovedDuringEmitIsNotCalledAfterwards) {
    Signal<> signal;
    std::optional<Connection> second;
    int firstCalls = 0, secondCalls = 0;
    auto first = signal.connect([&] {
        ++firstCalls;
        // Ends the second connection in the middle of the emit that would reach it next, so emit
        // has to notice removals while it is still going through its observers.
        second.reset();
    });
    second = signal.connect([&] { ++secondCalls; });
    signal.emit();
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0);
}

TEST(Signal, connectionOutlivingTheSignalIsHarmless) {
    Connection connection;
    {
        Signal<> signal;
        connection = signal.connect([] {});
    }
    // The signal is already destroyed, so this reset must not reach back into it.
    connection.reset();
    EXPECT_FALSE(connection.connected());
}
