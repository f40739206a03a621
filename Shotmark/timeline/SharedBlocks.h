#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace Shotmark {

// An array of fixed length kept in blocks that copies share: a copy costs a pointer per block, and a
// write into one copy first duplicates the block it lands in when another copy still holds it. So a
// new version of a long array that differs in a few places costs those places' blocks.
template <class T> class SharedBlocks {
public:
    static constexpr std::size_t blockShift = 10;
    static constexpr std::size_t blockSize = std::size_t{1} << blockShift;

    SharedBlocks() = default;
    SharedBlocks(std::size_t size, const T& value) : size_(size) {
        blocks_.reserve((size + blockSize - 1) / blockSize);
        for (std::size_t begin = 0; begin < size; begin += blockSize)
            blocks_.push_back(std::make_shared<Block>(std::min(blockSize, size - begin), value));
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const T& operator[](std::size_t index) const { return (*blocks_[index >> blockShift])[index & lowBits]; }
    const T& back() const { return (*this)[size_ - 1]; }

    // The element to write at `index`, in a block of this copy's own.
    T& writable(std::size_t index) {
        auto& block = blocks_[index >> blockShift];
        if (block.use_count() > 1)
            block = std::make_shared<Block>(*block);
        else
            // Another holder, maybe on another thread, let go before the count dropped.
            std::atomic_thread_fence(std::memory_order_acquire);
        return (*block)[index & lowBits];
    }

    // The first index at or after `from` whose element is not less than `value`, over ascending
    // elements.
    std::size_t lowerBound(std::size_t from, const T& value) const {
        std::size_t low = std::min(from, size_);
        std::size_t high = size_;
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if ((*this)[middle] < value)
                low = middle + 1;
            else
                high = middle;
        }
        return low;
    }

private:
    using Block = std::vector<T>;
    static constexpr std::size_t lowBits = blockSize - 1;

    std::vector<std::shared_ptr<Block>> blocks_;
    std::size_t size_ = 0;
};

} // namespace Shotmark
