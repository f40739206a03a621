/*
 * Opens a media file on a background task and posts its duration to the callback.
 */
#include "Shotmark/project/DurationProbe.h"

#include "FramewrightCore/MediaFile.h"

namespace Shotmark {

void DurationProbe::start(const std::filesystem::path& file, Found found) {
    task_.start([file, found = std::move(found)](std::stop_token stop, const ResultGate::Ticket& ticket) {
        const auto media = FramewrightCore::MediaFile::open(file, FramewrightCore::MediaFile::Use::probing);
        // Tested after the open, which can take long enough for a stop to arrive.
        if (!media || stop.stop_requested()) return;
        ticket.post([found, seconds = media->duration()] { found(seconds); });
    });
}

} // namespace Shotmark
