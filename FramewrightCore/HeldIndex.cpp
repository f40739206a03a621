/*
 * Walks a stream's index back from its last entry to the last one that ends within the file's
 * size; the time queries and the seek then work from that position.
 */
#include "FramewrightCore/HeldIndex.h"

#include <algorithm>

namespace FramewrightCore {

HeldIndex::HeldIndex(AVStream& stream, std::int64_t fileSize)
    : stream_(&stream), count_(avformat_index_get_entries_count(&stream)), held_(count_ - 1) {
    while (held_ >= 0 && !holds(held_, fileSize))
        --held_;
}

void HeldIndex::seekBeforeTheLastHeld(AVFormatContext& context) const {
    // With entry 9 the last held, reading starts from entry 8; with entry 0 it starts from 0
    // itself.
    const AVIndexEntry* start = avformat_index_get_entry(stream_, std::max(held_ - 1, 0));
    av_seek_frame(&context, stream_->index, start->timestamp, AVSEEK_FLAG_BACKWARD);
}

bool HeldIndex::holds(int entry, std::int64_t fileSize) const {
    const AVIndexEntry* indexed = avformat_index_get_entry(stream_, entry);
    return fileSize < 0 || indexed->pos + indexed->size <= fileSize;
}

double HeldIndex::timeOf(int entry) const {
    return static_cast<double>(avformat_index_get_entry(stream_, entry)->timestamp) *
           av_q2d(stream_->time_base);
}

} // namespace FramewrightCore
