#include "FramewrightCore/MatroskaClusterStart.h"

#include "FramewrightCore/EbmlReader.h"

#include <cstdint>

namespace FramewrightCore {

namespace {

constexpr std::uint32_t infoId = 0x1549A966;
constexpr std::uint32_t timestampScaleId = 0x2AD7B1;
constexpr std::uint32_t clusterId = 0x1F43B675;
constexpr std::uint32_t clusterTimestampId = 0xE7;
constexpr std::uint64_t nanosecondsPerSecond = 1'000'000'000;
// A real file reaches its first cluster after a handful of elements; the bound keeps a hostile file
// (thousands of tiny void elements) from costing more than a few reads.
constexpr int mostElements = 4096;

} // namespace

std::optional<double> MatroskaClusterStart::read(const std::filesystem::path& path) {
    const auto file = Platform::ReadableFile::open(path);
    if (!file) return std::nullopt;
    const EbmlReader reader(*file);
    const std::uint64_t fileEnd = file->size();
    int budget = mostElements;
    const auto segment = reader.segment(budget);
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
