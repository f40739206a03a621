#include "FramewrightCore/LastPicture.h"

#include "FramewrightCore/FfmpegOwners.h"
#include "FramewrightCore/KeyFrameIndex.h"
#include "FramewrightCore/MediaFile.h"
#include "FramewrightCore/PictureClock.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace FramewrightCore {

namespace {

// Only the pictures' times are wanted: the costly parts of their pixels are skipped.
CodecPointer openDecoder(const AVStream& stream) {
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    if (!codec) return nullptr;
    CodecPointer decoder(avcodec_alloc_context3(codec));
    if (!decoder || avcodec_parameters_to_context(decoder.get(), stream.codecpar) < 0) return nullptr;
    decoder->pkt_timebase = stream.time_base;
    decoder->skip_loop_filter = AVDISCARD_ALL;
    decoder->skip_idct = AVDISCARD_ALL;
    if (avcodec_open2(decoder.get(), codec, nullptr) < 0) return nullptr;
    return decoder;
}

// The latest time among the pictures decoded from here on, on the file's clock, each timed as the player
// shows it (PictureClock).
class LatestPicture {
public:
    LatestPicture(const MediaFile& media, const AVStream& stream)
        : clock_(media, stream), origin_(media.startTime()), frame_(PictureClock::statedFrame(stream)) {
        clock_.restart();
    }

    void take(const AVFrame& picture, int heldBack) {
        if (const auto time = clock_.timeOf(picture, heldBack))
            latest_ = std::max(latest_.value_or(*time), *time);
    }

    std::optional<double> end() const {
        return latest_ ? std::optional(*latest_ + origin_ + frame_) : std::nullopt;
    }

private:
    PictureClock clock_;
    double origin_;
    double frame_;
    std::optional<double> latest_;
};

void receiveAll(AVCodecContext& decoder, AVFrame& picture, LatestPicture& latest) {
    while (avcodec_receive_frame(&decoder, &picture) == 0) {
        latest.take(picture, decoder.has_b_frames);
        av_frame_unref(&picture);
    }
}

// Decodes the video from the packet decoded at `start` through the file's end.
std::optional<double> decodedEnd(const MediaFile& media, double start) {
    AVStream* video = media.firstStream(AVMEDIA_TYPE_VIDEO);
    CodecPointer decoder = video ? openDecoder(*video) : nullptr;
    FramePointer picture(av_frame_alloc());
    PacketPointer packet(av_packet_alloc());
    if (!decoder || !picture || !packet) return std::nullopt;
    media.discardAllBut(*video);
    AVFormatContext* context = media.context();
    const auto target = static_cast<std::int64_t>(std::floor(start / av_q2d(video->time_base)));
    if (av_seek_frame(context, video->index, target, AVSEEK_FLAG_BACKWARD) < 0) return std::nullopt;
    LatestPicture latest(media, *video);
    while (av_read_frame(context, packet.get()) >= 0) {
        // A damaged packet is dropped; the decoder resynchronises on the next one.
        if (packet->stream_index == video->index) avcodec_send_packet(decoder.get(), packet.get());
        av_packet_unref(packet.get());
        receiveAll(*decoder, *picture, latest);
    }
    avcodec_send_packet(decoder.get(), nullptr);
    receiveAll(*decoder, *picture, latest);
    return latest.end();
}

} // namespace

std::optional<double> LastPicture::endOf(const std::filesystem::path& file, double estimatedEnd) {
    const auto start = KeyFrameIndex(file).decodingStartFor(estimatedEnd);
    if (!start) return std::nullopt;
    const auto media = MediaFile::open(file);
    return media ? decodedEnd(*media, *start) : std::nullopt;
}

} // namespace FramewrightCore
