#include "tests/support/AllocationTally.h"

#include <cstdlib>
#include <new>

namespace Shotmark::Testing {

namespace {

thread_local AllocationTally* active = nullptr;

} // namespace

AllocationTally::AllocationTally(std::size_t largestGranted)
    : outer_(active), largestGranted_(largestGranted) {
    active = this;
}

AllocationTally::~AllocationTally() {
    active = outer_;
}

bool AllocationTally::grant(std::size_t size) {
    auto* tally = active;
    if (!tally) return true;
    if (size > tally->largestGranted_) {
        ++tally->refusals_;
        return false;
    }
    tally->bytes_ += size;
    ++tally->allocations_;
    return true;
}

} // namespace Shotmark::Testing

// The library's other forms of new and delete (arrays, sized, nothrow) come down to these two.
void* operator new(std::size_t size) {
    if (!Shotmark::Testing::AllocationTally::grant(size)) throw std::bad_alloc();
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
