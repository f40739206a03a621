#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace Platform {

// Bytes in one heap block that is not cleared when it is made: only what is written is ever
// touched. The room past `size` up to `capacity` is there for readers that look ahead.
class ByteBuffer {
public:
    ByteBuffer() = default;
    explicit ByteBuffer(std::size_t capacity)
        : bytes_(std::make_unique_for_overwrite<char[]>(capacity)), capacity_(capacity) {}

    char* data() { return bytes_.get(); }
    const char* data() const { return bytes_.get(); }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    // The first `size` bytes are the content; `size` must not exceed the capacity.
    void setSize(std::size_t size) { size_ = size; }
    std::string_view view() const { return {bytes_.get(), size_}; }

private:
    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace Platform
