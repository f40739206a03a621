/*
 * Walks EBML elements by decoding a header, then jumping over the content to the next one. Every
 * read goes through bytesAt, which keeps one window of the file and refills it when a request
 * falls outside. The const methods therefore change shared state, and a pointer from bytesAt must
 * be used up before the next read.
 */
#include "FramewrightCore/EbmlReader.h"

#include <algorithm>
#include <bit>
#include <unistd.h>

namespace FramewrightCore {

const unsigned char* EbmlReader::bytesAt(std::uint64_t offset, std::size_t length,
                                         std::size_t& available) const {
    length = std::min(length, windowSize);
    const bool inWindow = offset >= windowStart_ && offset + length <= windowStart_ + windowLength_;
    if (!inWindow) {
        // The new window starts at the offset asked for, so nearby elements after it need no
        // further read. A failed read leaves it empty and gives 0 available bytes.
        const ssize_t got =
            ::pread(file_.descriptor(), window_.data(), windowSize, static_cast<off_t>(offset));
        windowStart_ = offset;
        windowLength_ = got > 0 ? static_cast<std::size_t>(got) : 0;
    }
    const std::size_t skipped = static_cast<std::size_t>(offset - windowStart_);
    available = std::min(length, windowLength_ - skipped);
    return window_.data() + skipped;
}

std::optional<EbmlElement> EbmlReader::elementAt(std::uint64_t offset) const {
    std::size_t available = 0;
    // Twelve bytes hold the longest header: four of id and eight of size.
    const unsigned char* bytes = bytesAt(offset, 12, available);
    if (available == 0) return std::nullopt;
    // The leading zero bits give the length: 0x1A has three, so the id takes four bytes. The id
    // keeps its marker bit, as the constants in segment() do.
    const int idLength = std::countl_zero(bytes[0]) + 1;
    if (idLength > 4 || static_cast<std::size_t>(idLength) >= available) return std::nullopt;
    EbmlElement element;
    for (int i = 0; i < idLength; ++i)
        element.id = (element.id << 8) | bytes[i];
    const unsigned char first = bytes[idLength];
    const int sizeLength = std::countl_zero(first) + 1;
    if (sizeLength > 8 || static_cast<std::size_t>(idLength + sizeLength) > available) return std::nullopt;
    // The size drops its marker bit: 0x40 0x02 is two bytes long and gives 2. A size with all
    // value bits set, such as 0xFF, means unknown.
    std::uint64_t size = first & (0xFF >> sizeLength);
    bool allOnes = size == (0xFFu >> sizeLength);
    for (int i = 1; i < sizeLength; ++i) {
        size = (size << 8) | bytes[idLength + i];
        allOnes = allOnes && bytes[idLength + i] == 0xFF;
    }
    element.payload = offset + static_cast<std::uint64_t>(idLength + sizeLength);
    if (!allOnes) element.size = size;
    return element;
}

std::optional<std::uint64_t> EbmlReader::unsignedValue(const EbmlElement& element) const {
    // A length of 0 is accepted and gives the value 0.
    if (!element.size || *element.size > 8) return std::nullopt;
    const auto length = static_cast<std::size_t>(*element.size);
    std::size_t available = 0;
    const unsigned char* bytes = bytesAt(element.payload, length, available);
    if (available != length) return std::nullopt;
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < length; ++i)
        value = (value << 8) | bytes[i];
    return value;
}

std::optional<EbmlElement> EbmlReader::findChild(std::uint64_t from, std::uint64_t end, std::uint32_t id,
                                                 int& budget) const {
    // The budget is the caller's and falls with each header tried, so it limits the work over
    // several searches together.
    while (from < end && budget-- > 0) {
        const auto element = elementAt(from);
        if (!element) return std::nullopt;
        // Tested before the size, so a match of unknown size is still returned; only stepping past
        // an element needs its size.
        if (element->id == id) return element;
        if (!element->size) return std::nullopt;
        from = element->payload + *element->size;
    }
    return std::nullopt;
}

std::uint64_t EbmlReader::endOf(const EbmlElement& element, std::uint64_t parentEnd) const {
    return element.size ? std::min(element.payload + *element.size, parentEnd) : parentEnd;
}

std::optional<EbmlElement> EbmlReader::segment(int& budget) const {
    constexpr std::uint32_t ebmlHeaderId = 0x1A45DFA3;
    constexpr std::uint32_t segmentId = 0x18538067;
    const auto header = elementAt(0);
    if (!header || header->id != ebmlHeaderId || !header->size) return std::nullopt;
    return findChild(header->payload + *header->size, file_.size(), segmentId, budget);
}

} // namespace FramewrightCore
