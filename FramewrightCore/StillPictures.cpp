#include "FramewrightCore/StillPictures.h"

#include "FramewrightCore/FfmpegOwners.h"
#include "FramewrightCore/MediaFile.h"
#include "FramewrightCore/TimingRate.h"

#include <iterator>
#include <set>

namespace FramewrightCore {

namespace {

// Pictures this far apart, or farther, stand still.
constexpr double stillSpacing = 1.0 / TimingRate::slowestStill;

// Whether `time`, just taken in, lies closer to a neighbour than still pictures do. Packets come in
// decoding order, so the neighbours are those of the times sorted.
bool comesClose(const std::set<double>& times, std::set<double>::const_iterator time) {
    if (time != times.begin() && *time - *std::prev(time) < stillSpacing) return true;
    const auto next = std::next(time);
    return next != times.end() && *next - *time < stillSpacing;
}

} // namespace

std::optional<std::vector<double>> StillPictures::of(const std::filesystem::path& file, double mediaEnd) {
    const auto media = MediaFile::open(file);
    if (!media) return std::nullopt;
    const AVStream* stream = media->firstStream(AVMEDIA_TYPE_VIDEO);
    PacketPointer packet(av_packet_alloc());
    if (!stream || !packet) return std::nullopt;
    media->discardAllBut(*stream);
    std::set<double> times;
    while (av_read_frame(media->context(), packet.get()) >= 0) {
        const bool ours = packet->stream_index == stream->index;
        const std::int64_t pts = packet->pts;
        av_packet_unref(packet.get());
        if (!ours) continue;
        if (pts == AV_NOPTS_VALUE) return std::nullopt;
        const auto [time, added] = times.insert(static_cast<double>(pts) * av_q2d(stream->time_base));
        if (added && comesClose(times, time)) return std::nullopt;
    }
    std::vector<double> still(times.begin(), times.end());
    if (!standStill(still, mediaEnd)) return std::nullopt;
    return still;
}

bool StillPictures::standStill(const std::vector<double>& times, double mediaEnd) {
    if (times.empty()) return false;
    // A single picture stands still for as long as the media lasts from it.
    if (times.size() == 1) return mediaEnd - times.front() >= stillSpacing;
    for (std::size_t index = 1; index < times.size(); ++index)
        if (times[index] - times[index - 1] < stillSpacing) return false;
    return true;
}

} // namespace FramewrightCore
