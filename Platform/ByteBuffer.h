#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace Platform {

// Bytes in one block that is not cleared when it is made: only what is written is ever touched. The
// room past `size` up to `capacity` is there for readers that look ahead. A large block is mapped on
// its own and asks for huge pages, so that filling it costs one page fault per 2 MB instead of one
// per 4 KB (an inflated project file is tens of megabytes).
class ByteBuffer {
public:
    ByteBuffer() = default;
    explicit ByteBuffer(std::size_t capacity);

    char* data() { return bytes_.get(); }
    const char* data() const { return bytes_.get(); }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    // The first `size` bytes are the content; `size` must not exceed the capacity.
    void setSize(std::size_t size) { size_ = size; }
    std::string_view view() const { return {bytes_.get(), size_}; }

private:
    // Gives the block back the way it was taken.
    class Release {
    public:
        Release() : mappedBytes_(0) {}
        explicit Release(std::size_t mappedBytes) : mappedBytes_(mappedBytes) {}
        void operator()(char* bytes) const;

    private:
        std::size_t mappedBytes_; // 0: from the heap
    };

    std::unique_ptr<char[], Release> bytes_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace Platform
