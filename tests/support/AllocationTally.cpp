/*
 * Tallies and limits operator new per thread by replacing the global allocation functions. Each
 * scalar new asks grant before it reaches malloc, and the array forms forward to the scalar ones,
 * so a request is judged once. Tallies form a stack through outer_, and only the innermost is
 * charged.
 */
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

// Reinstates the enclosing tally, so tallies must end in the reverse order of their construction,
// on the thread that built them.
AllocationTally::~AllocationTally() {
    active = outer_;
}

bool AllocationTally::grant(std::size_t size) {
    auto* tally = active;
    if (!tally) return true;
    // With a limit of 100, a request for 100 bytes passes and one for 101 adds to refusals_ alone,
    // leaving bytes_ and allocations_ unchanged.
    if (size > tally->largestGranted_) {
        ++tally->refusals_;
        return false;
    }
    tally->bytes_ += size;
    ++tally->allocations_;
    return true;
}

} // namespace Shotmark::Testing

// Every form of new and delete is replaced, so that none of them meets the sanitizer's own
// allocator: a block from malloc must go back through free.
void* operator new(std::size_t size) {
    if (!Shotmark::Testing::AllocationTally::grant(size)) throw std::bad_alloc();
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    return ::operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (!Shotmark::Testing::AllocationTally::grant(size)) return nullptr;
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return ::operator new(size, tag);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
