#include "Platform/ByteBuffer.h"

#include <new>
#include <sys/mman.h>

namespace Platform {

namespace {

// Below this a block comes from the heap: a mapping of its own would cost more than it saves.
constexpr std::size_t smallestMapped = std::size_t(4) << 20;

} // namespace

ByteBuffer::ByteBuffer(std::size_t capacity) : capacity_(capacity) {
    if (capacity < smallestMapped) {
        bytes_ = std::unique_ptr<char[], Release>(new char[capacity], Release());
        return;
    }
    void* mapped = ::mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    // Only a hint: without huge pages the block works the same, page by page.
    (void)::madvise(mapped, capacity, MADV_HUGEPAGE);
    bytes_ =
        std::unique_ptr<char[], Release>(static_cast<char*>(mapped), Release(capacity));
}

void ByteBuffer::Release::operator()(char* bytes) const {
    if (mappedBytes_ == 0)
        delete[] bytes;
    else
        ::munmap(bytes, mappedBytes_);
}

} // namespace Platform
