#include "tests/support/TestMedia.h"

#include "tests/support/AudioStreamEncoder.h"
#include "tests/support/FfmpegCheck.h"
#include "tests/support/VideoStreamEncoder.h"

#include <memory>
#include <vector>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

namespace TestMedia {

namespace {

// Closes the output file and frees the container however writing ends.
struct MuxerDeleter {
    void operator()(AVFormatContext* context) const {
        avio_closep(&context->pb);
        avformat_free_context(context);
    }
};
using MuxerPointer = std::unique_ptr<AVFormatContext, MuxerDeleter>;

MuxerPointer openMuxer(const std::filesystem::path& path) {
    AVFormatContext* context = nullptr;
    checkFfmpeg(avformat_alloc_output_context2(&context, nullptr, nullptr, path.c_str()),
                "choosing a container for " + path.string());
    MuxerPointer muxer(context);
    checkFfmpeg(avio_open(&muxer->pb, path.c_str(), AVIO_FLAG_WRITE), "creating " + path.string());
    return muxer;
}

using Encoders = std::vector<std::unique_ptr<StreamEncoder>>;

Encoders makeEncoders(AVFormatContext* muxer, const MediaSpec& spec) {
    Encoders encoders;
    if (spec.video) encoders.push_back(std::make_unique<VideoStreamEncoder>(muxer, *spec.video));
    for (const AudioSpec& audio : spec.audioTracks)
        encoders.push_back(std::make_unique<AudioStreamEncoder>(muxer, audio));
    if (encoders.empty()) throwMediaError("a media spec needs video or at least one audio track");
    return encoders;
}

// The unfinished stream whose next frame comes first, so the muxer receives packets in time order.
StreamEncoder* earliestUnfinished(const Encoders& encoders) {
    StreamEncoder* earliest = nullptr;
    for (const auto& encoder : encoders) {
        if (encoder->finished()) continue;
        if (!earliest || av_compare_ts(encoder->nextTimestamp(), encoder->timeBase(),
                                       earliest->nextTimestamp(), earliest->timeBase()) < 0)
            earliest = encoder.get();
    }
    return earliest;
}

} // namespace

void writeMedia(const std::filesystem::path& path, const MediaSpec& spec) {
    av_log_set_level(AV_LOG_ERROR);
    const MuxerPointer muxer = openMuxer(path);
    const Encoders encoders = makeEncoders(muxer.get(), spec);
    checkFfmpeg(avformat_write_header(muxer.get(), nullptr), "writing the header of " + path.string());
    while (StreamEncoder* encoder = earliestUnfinished(encoders))
        encoder->encodeNext();
    checkFfmpeg(av_write_trailer(muxer.get()), "finishing " + path.string());
}

} // namespace TestMedia

// libx265 keeps a few small buffers after its encoder is closed; sanitizer builds must not fail on
// that library's own leak. Linked into every test that writes media.
extern "C" const char* __lsan_default_suppressions() { return "leak:libx265.so\n"; }
