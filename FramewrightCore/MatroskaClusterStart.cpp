#include "FramewrightCore/MatroskaClusterStart.h"

#include "FramewrightCore/EbmlReader.h"
#include "FramewrightCore/MatroskaId.h"

#include <cstdint>

namespace FramewrightCore {

namespace {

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
        if (element->id == MatroskaId::info) {
            int infoBudget = mostElements;
            const auto scaleElement = reader.findChild(element->payload, reader.endOf(*element, segmentEnd),
                                                       MatroskaId::timestampScale, infoBudget);
            if (const auto value = scaleElement ? reader.unsignedValue(*scaleElement) : std::nullopt)
                scale = *value;
        } else if (element->id == MatroskaId::cluster) {
            int clusterBudget = mostElements;
            const auto time = reader.findChild(element->payload, reader.endOf(*element, segmentEnd),
                                               MatroskaId::clusterTimestamp, clusterBudget);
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
