#pragma once

#include "Platform/ReadableFile.h"

#include <array>
#include <cstdint>
#include <optional>

namespace FramewrightCore {

// One element of an EBML file (Matroska, WebM): its id, where its content starts and how long it is.
struct EbmlElement {
    std::uint32_t id = 0;
    std::uint64_t payload = 0;         // where the content starts
    std::optional<std::uint64_t> size; // none: unknown, up to the end of the parent
};

// Reads EBML element headers and small values at any offset of a file, through a small window of the
// file's bytes: elements close together cost one read, a large element's content is never read.
class EbmlReader {
public:
    explicit EbmlReader(const Platform::ReadableFile& file) : file_(file) {}

    // The element that starts at `offset`; none past the end or on a malformed header.
    std::optional<EbmlElement> elementAt(std::uint64_t offset) const;
    // An unsigned integer element's value (at most eight bytes).
    std::optional<std::uint64_t> unsignedValue(const EbmlElement& element) const;
    // The first child with `id` from `from` up to `end`; none when a child before it has no known size,
    // or after `budget` children.
    std::optional<EbmlElement> findChild(std::uint64_t from, std::uint64_t end, std::uint32_t id,
                                         int& budget) const;
    std::uint64_t endOf(const EbmlElement& element, std::uint64_t parentEnd) const;
    // The Segment that follows the file's EBML header: what a Matroska file holds. None in any other file.
    std::optional<EbmlElement> segment(int& budget) const;
    // Up to `length` bytes at `offset` (at most the window's size), valid until the next read; how many
    // there are is in `available`.
    const unsigned char* bytesAt(std::uint64_t offset, std::size_t length, std::size_t& available) const;

private:
    static constexpr std::size_t windowSize = 4096;

    const Platform::ReadableFile& file_;
    mutable std::array<unsigned char, windowSize> window_{};
    mutable std::uint64_t windowStart_ = 0;
    mutable std::size_t windowLength_ = 0;
};

} // namespace FramewrightCore
