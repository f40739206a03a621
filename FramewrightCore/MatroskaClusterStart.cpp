#include "FramewrightCore/MatroskaClusterStart.h"

#include "Platform/ReadableFile.h"

#include <bit>
#include <cstdint>
#include <unistd.h>

namespace FramewrightCore {

namespace {

constexpr std::uint32_t ebmlHeaderId = 0x1A45DFA3;
constexpr std::uint32_t segmentId = 0x18538067;
constexpr std::uint32_t infoId = 0x1549A966;
constexpr std::uint32_t timestampScaleId = 0x2AD7B1;
constexpr std::uint32_t clusterId = 0x1F43B675;
constexpr std::uint32_t clusterTimestampId = 0xE7;
constexpr std::uint64_t nanosecondsPerSecond = 1'000'000'000;
// A real file reaches its first cluster after a handful of elements; the bound keeps a hostile file
// (thousands of tiny void elements) from costing more than a few reads.
constexpr int mostElements = 4096;

struct Element {
    std::uint32_t id = 0;
    std::uint64_t payload = 0;         // where the content starts
    std::optional<std::uint64_t> size; // none: unknown, up to the end of the parent
};

class EbmlReader {
public:
    explicit EbmlReader(const Platform::ReadableFile& file) : file_(file) {}

    // The element that starts at `offset`; none past the end or on a malformed header.
    std::optional<Element> elementAt(std::uint64_t offset) const {
        unsigned char bytes[12];
        const ssize_t got = ::pread(file_.descriptor(), bytes, sizeof bytes, static_cast<off_t>(offset));
        if (got <= 0) return std::nullopt;
        const auto available = static_cast<std::size_t>(got);
        const int idLength = std::countl_zero(bytes[0]) + 1;
        if (idLength > 4 || static_cast<std::size_t>(idLength) >= available) return std::nullopt;
        Element element;
        for (int i = 0; i < idLength; ++i)
            element.id = (element.id << 8) | bytes[i];
        const unsigned char first = bytes[idLength];
        const int sizeLength = std::countl_zero(first) + 1;
        if (sizeLength > 8 || static_cast<std::size_t>(idLength + sizeLength) > available)
            return std::nullopt;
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

    // An unsigned integer element's value (at most eight bytes).
    std::optional<std::uint64_t> unsignedValue(const Element& element) const {
        if (!element.size || *element.size > 8) return std::nullopt;
        unsigned char bytes[8];
        const auto length = static_cast<std::size_t>(*element.size);
        if (::pread(file_.descriptor(), bytes, length, static_cast<off_t>(element.payload)) !=
            static_cast<ssize_t>(length))
            return std::nullopt;
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < length; ++i)
            value = (value << 8) | bytes[i];
        return value;
    }

    // The first child of `parent` with `id`, looking from `from` on; none when a child before it has
    // no known size.
    std::optional<Element> findChild(std::uint64_t from, std::uint64_t end, std::uint32_t id,
                                     int& budget) const {
        while (from < end && budget-- > 0) {
            const auto element = elementAt(from);
            if (!element) return std::nullopt;
            if (element->id == id) return element;
            if (!element->size) return std::nullopt;
            from = element->payload + *element->size;
        }
        return std::nullopt;
    }

    std::uint64_t endOf(const Element& element, std::uint64_t parentEnd) const {
        return element.size ? std::min(element.payload + *element.size, parentEnd) : parentEnd;
    }

private:
    const Platform::ReadableFile& file_;
};

} // namespace

std::optional<double> MatroskaClusterStart::read(const std::filesystem::path& path) {
    const auto file = Platform::ReadableFile::open(path);
    if (!file) return std::nullopt;
    const EbmlReader reader(*file);
    const std::uint64_t fileEnd = file->size();
    const auto header = reader.elementAt(0);
    if (!header || header->id != ebmlHeaderId || !header->size) return std::nullopt;
    int budget = mostElements;
    const auto segment = reader.findChild(header->payload + *header->size, fileEnd, segmentId, budget);
    if (!segment) return std::nullopt;
    const std::uint64_t segmentEnd = reader.endOf(*segment, fileEnd);

    // The scale comes before the clusters; without it, ticks are nanoseconds.
    std::uint64_t scale = 1'000'000;
    std::uint64_t from = segment->payload;
    while (from < segmentEnd && budget-- > 0) {
        const auto element = reader.elementAt(from);
        if (!element) return std::nullopt;
        if (element->id == infoId) {
            int infoBudget = mostElements;
            const auto scaleElement = reader.findChild(element->payload, reader.endOf(*element, segmentEnd),
                                                       timestampScaleId, infoBudget);
            if (const auto value = scaleElement ? reader.unsignedValue(*scaleElement) : std::nullopt)
                scale = *value;
        } else if (element->id == clusterId) {
            int clusterBudget = mostElements;
            const auto time = reader.findChild(element->payload, reader.endOf(*element, segmentEnd),
                                               clusterTimestampId, clusterBudget);
            const auto ticks = time ? reader.unsignedValue(*time) : std::nullopt;
            if (!ticks) return std::nullopt;
            return static_cast<double>(*ticks) * static_cast<double>(scale) / nanosecondsPerSecond;
        }
        if (!element->size) return std::nullopt;
        from = element->payload + *element->size;
    }
    return std::nullopt;
}

} // namespace FramewrightCore
