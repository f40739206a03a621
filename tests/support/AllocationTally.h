#pragma once

#include <cstddef>
#include <limits>

namespace Shotmark::Testing {

// Counts what operator new hands out on this thread while the tally lives, and can play a memory
// that runs out: an allocation larger than `largestGranted` throws std::bad_alloc as a full memory
// would. Only for test programs that link the allocation tally library, which replaces operator new.
class AllocationTally {
public:
    explicit AllocationTally(std::size_t largestGranted = std::numeric_limits<std::size_t>::max());
    ~AllocationTally();
    AllocationTally(const AllocationTally&) = delete;
    AllocationTally& operator=(const AllocationTally&) = delete;

    std::size_t bytes() const { return bytes_; }
    std::size_t allocations() const { return allocations_; }
    std::size_t refusals() const { return refusals_; }

    // Called by operator new: false when the allocation must fail.
    static bool grant(std::size_t size);

private:
    AllocationTally* outer_;
    std::size_t largestGranted_;
    std::size_t bytes_ = 0;
    std::size_t allocations_ = 0;
    std::size_t refusals_ = 0;
};

} // namespace Shotmark::Testing
