/*
 * Walks the segment's elements in stored order, learns the first video track's number from the
 * tracks element, then collects a time for each of that track's blocks in the clusters. The scan
 * object carries the track number and the times between these steps. The tracks must come before
 * the first cluster, or the scan gives up. A refusal at any depth passes up as false or none and
 * drops the times gathered so far, so a caller never gets a partial list.
 */
#include "FramewrightCore/MatroskaBlockTimes.h"

#include "FramewrightCore/EbmlReader.h"
#include "FramewrightCore/MatroskaId.h"

#include <bit>

namespace FramewrightCore {

namespace {

constexpr std::uint64_t videoTrackType = 1;
// The segment and a group's block come after a few elements; the bound keeps a hostile file cheap.
constexpr int mostElementsBefore = 64;

// The children of a segment: a cluster of unknown size (a live recording's) ends where one of them starts.
bool isSegmentChild(std::uint32_t id) {
    for (const std::uint32_t child :
         {MatroskaId::seekHead, MatroskaId::info, MatroskaId::tracks, MatroskaId::cluster, MatroskaId::cues,
          MatroskaId::attachments, MatroskaId::chapters, MatroskaId::tags})
        if (id == child) return true;
    return false;
}

class BlockScan {
public:
    BlockScan(const EbmlReader& reader, std::uint64_t fileEnd) : reader_(reader), fileEnd_(fileEnd) {}

    // False where the headers alone may not tell the times.
    bool readSegment(const EbmlElement& segment) {
        const std::uint64_t end = reader_.endOf(segment, fileEnd_);
        std::uint64_t from = segment.payload;
        while (from < end) {
            const auto element = reader_.elementAt(from);
            if (!element) return false;
            if (element->id == MatroskaId::cluster) {
                // The cluster reader returns where to go on, since a cluster may state no size to
                // skip by.
                const auto next = track_ ? readCluster(*element, end) : std::nullopt;
                if (!next) return false;
                from = *next;
                continue;
            }
            // An element other than a cluster must state its size, or the start of the next one is
            // unknown.
            if (!element->size || (element->id == MatroskaId::tracks && !readTracks(*element, end)))
                return false;
            from = element->payload + *element->size;
        }
        return true;
    }

    std::vector<std::int64_t> ticks;

private:
    // The first video track, where its times are its blocks' own: no scale of its own and no delay.
    bool readTracks(const EbmlElement& tracks, std::uint64_t parentEnd) {
        const std::uint64_t end = reader_.endOf(tracks, parentEnd);
        // Stops at the first video track, so later entries are neither read nor able to cause a
        // refusal.
        for (std::uint64_t from = tracks.payload; from < end && !track_;) {
            const auto entry = reader_.elementAt(from);
            if (!entry || !entry->size) return false;
            if (entry->id == MatroskaId::trackEntry && !readTrackEntry(*entry, end)) return false;
            from = entry->payload + *entry->size;
        }
        return track_.has_value();
    }

    bool readTrackEntry(const EbmlElement& entry, std::uint64_t parentEnd) {
        const std::uint64_t end = reader_.endOf(entry, parentEnd);
        std::optional<std::uint64_t> number;
        std::optional<std::uint64_t> type;
        bool timedItsOwnWay = false;
        for (std::uint64_t from = entry.payload; from < end;) {
            const auto child = reader_.elementAt(from);
            if (!child || !child->size) return false;
            if (child->id == MatroskaId::trackNumber) number = reader_.unsignedValue(*child);
            if (child->id == MatroskaId::trackType) type = reader_.unsignedValue(*child);
            // A delay of zero moves nothing and is accepted; one that cannot be read counts as
            // non-zero.
            if (child->id == MatroskaId::codecDelay)
                timedItsOwnWay |= reader_.unsignedValue(*child).value_or(1) != 0;
            // The element's presence alone is enough to refuse the track, whatever scale it
            // states.
            timedItsOwnWay |= child->id == MatroskaId::trackTimestampScale;
            from = child->payload + *child->size;
        }
        // Another kind of track, or one with no type, is passed over with `track_` still unset, so
        // the search goes on; its own scale or delay does not matter.
        if (type != videoTrackType) return true;
        track_ = number;
        return number && !timedItsOwnWay;
    }

    // Where the element after the cluster starts; none where a block cannot be timed.
    std::optional<std::uint64_t> readCluster(const EbmlElement& cluster, std::uint64_t segmentEnd) {
        const std::uint64_t end = reader_.endOf(cluster, segmentEnd);
        std::optional<std::uint64_t> clusterTime;
        std::uint64_t from = cluster.payload;
        while (from < end) {
            const auto element = reader_.elementAt(from);
            if (!element) return std::nullopt;
            // The position returned is that of the segment child itself, so the segment loop reads
            // it next.
            if (!cluster.size && isSegmentChild(element->id)) return from;
            if (!element->size || element->payload + *element->size > fileEnd_) return std::nullopt;
            // The cluster's time must be stored ahead of its blocks: a block of the track met
            // before it is refused.
            if (element->id == MatroskaId::clusterTimestamp) clusterTime = reader_.unsignedValue(*element);
            if (element->id == MatroskaId::simpleBlock && !readBlock(*element, clusterTime))
                return std::nullopt;
            if (element->id == MatroskaId::blockGroup && !readBlockGroup(*element, clusterTime))
                return std::nullopt;
            from = element->payload + *element->size;
        }
        return end;
    }

    bool readBlockGroup(const EbmlElement& group, std::optional<std::uint64_t> clusterTime) {
        int budget = mostElementsBefore;
        const auto block =
            reader_.findChild(group.payload, reader_.endOf(group, fileEnd_), MatroskaId::block, budget);
        // A group with no block found within the budget is refused rather than skipped, as a time
        // would be missing from the list.
        return block && readBlock(*block, clusterTime);
    }

    // A block's header: its track (a variable-length number), its time from the cluster's (16 bits, signed)
    // and its flags, lacing among them.
    bool readBlock(const EbmlElement& block, std::optional<std::uint64_t> clusterTime) {
        std::size_t available = 0;
        // 11 bytes cover the longest header: 8 for the track number, 2 for the time and 1 for the
        // flags.
        const unsigned char* bytes = reader_.bytesAt(block.payload, 11, available);
        if (available == 0 || !block.size) return false;
        // The zero bits ahead of the first set bit give the number's length. 0x81 has none, so it
        // is one byte long and masking off the marker bit leaves track 1; 0x40 0x02 has one, so it
        // is two bytes long and gives track 2. A first byte of zero would give 9 and is refused.
        const int numberLength = std::countl_zero(bytes[0]) + 1;
        const auto headerLength = static_cast<std::size_t>(numberLength + 3);
        if (numberLength > 8 || available < headerLength || *block.size < headerLength) return false;
        std::uint64_t number = bytes[0] & (0xFF >> numberLength);
        for (int i = 1; i < numberLength; ++i)
            number = (number << 8) | bytes[i];
        // Other tracks' blocks are passed over before the lacing test, so laced sound does not
        // spoil the scan.
        if (number != track_) return true;
        // The cast makes the offset signed: bytes 0xFF 0xFE mean -2, which in a cluster at 1000
        // gives 998.
        const auto relative = static_cast<std::int16_t>((bytes[numberLength] << 8) | bytes[numberLength + 1]);
        const bool laced = (bytes[numberLength + 2] & 0x06) != 0;
        if (!clusterTime || laced || *clusterTime > static_cast<std::uint64_t>(INT64_MAX)) return false;
        const std::int64_t time = static_cast<std::int64_t>(*clusterTime) + relative;
        if (time < 0) return false;
        ticks.push_back(time);
        return true;
    }

    const EbmlReader& reader_;
    const std::uint64_t fileEnd_;
    std::optional<std::uint64_t> track_;
};

} // namespace

std::optional<std::vector<std::int64_t>>
MatroskaBlockTimes::ofTheFirstVideoTrack(const std::filesystem::path& path) {
    const auto file = Platform::ReadableFile::open(path);
    if (!file) return std::nullopt;
    const EbmlReader reader(*file);
    int budget = mostElementsBefore;
    const auto segment = reader.segment(budget);
    if (!segment) return std::nullopt;
    BlockScan scan(reader, file->size());
    if (!scan.readSegment(*segment)) return std::nullopt;
    // A member is not moved implicitly on return; without the move the whole list would be copied.
    return std::move(scan.ticks);
}

} // namespace FramewrightCore
