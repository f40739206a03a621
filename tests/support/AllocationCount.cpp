/*
 * Counts operator new calls per thread by replacing the global allocation functions. A living
 * counter registers itself in the thread-local pointer, and each scalar new passes through
 * countAllocation, which adds to that counter or does nothing when there is none.
 */
#include "tests/support/AllocationCount.h"

#include <cstdlib>
#include <new>

namespace TestSupport {

namespace {

thread_local AllocationCount* current = nullptr;

} // namespace

void countAllocation() {
    if (current) ++current->count_;
}

AllocationCount::AllocationCount() {
    current = this;
}

// Clears the pointer instead of restoring an earlier one, so counting on this thread stops here.
AllocationCount::~AllocationCount() {
    current = nullptr;
}

} // namespace TestSupport

// The replaced global allocation functions: malloc and free underneath, as the library's own.
void* operator new(std::size_t size) {
    TestSupport::countAllocation();
    // malloc(0) may return null, which would read as exhausted memory, so an empty request asks
    // for one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    return ::operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    TestSupport::countAllocation();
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
