#pragma once

#include <cstddef>

namespace TestSupport {

// Counts the allocations that operator new makes on the constructing thread while the counter
// lives: how a test bounds the copies a step makes, whatever the machine's speed. Other threads are
// not counted. Counters do not nest.
class AllocationCount {
public:
    AllocationCount();
    ~AllocationCount();
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

    std::size_t count() const { return count_; }

private:
    friend void countAllocation();
    std::size_t count_ = 0;
};

} // namespace TestSupport
