#pragma once

#include "FramewrightCore/MediaFile.h"
#include "FramewrightCore/PictureClock.h"

#include "Platform/Error.h"
#include "Platform/Result.h"

#include <cstdint>
#include <memory>
#include <optional>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;

namespace FramewrightCore {
class KeyFrameIndex;
}

namespace Shotmark {

// Decodes the first stream of one type of an input, reading only that stream's packets.
class StreamDecoder {
public:
    // Fails when the input has no such stream or no decoder for it. `threads` 0 lets FFmpeg choose.
    static Platform::Result<std::unique_ptr<StreamDecoder>, Platform::Error>
    open(const FramewrightCore::MediaFile& input, AVMediaType type, int threads);
    ~StreamDecoder();

    // The next decoded frame, valid until the next call; nullptr at the end or at a decoding error.
    AVFrame* receive();
    // Seconds from the player's zero of the frame `receive` gave: for a picture, when the player shows it
    // (PictureClock), always known; for sound, its own time, none when it carries none.
    std::optional<double> frameTime() const;
    // The frame's own time in ticks of the stream's time base, as the file stores it.
    std::optional<std::int64_t> frameTimestamp() const;
    // Sound: the next frame `receive` gives starts at or before `seconds` (or is the sound's first), found
    // by the stream's own packets where the demuxer cannot seek by time; false when no frame is found.
    // Pictures: the next one `receive` gives is the first shown at or after `seconds` (to half a tick of
    // the stream's clock), decoded from the key frame it needs, as the file's own packets tell; the
    // pictures before it, those without a time and those the decoder gives out broken are passed over.
    // Where no picture starts at or after `seconds`, it is the last one before, still shown then.
    // Pictures: false when the demuxer could not move: decoding goes on from where it was (pictures still
    // passed over up to `seconds`).
    bool seek(double seconds);

    const FramewrightCore::MediaFile& input() const { return input_; }
    const AVStream& stream() const { return stream_; }

private:
    StreamDecoder(const FramewrightCore::MediaFile& input, AVStream& stream);
    bool feed();
    bool moveDemuxerTo(double fileSeconds);
    // Sends the demuxer to `target` as av_seek_frame takes it for `streamIndex`; decoding starts afresh
    // there.
    bool moveDemuxer(int streamIndex, std::int64_t target, int flags);
    bool seekPicture(double seconds);
    bool seekSound(double seconds);
    bool moveSoundTo(double fileSeconds);
    bool moveByBytesTo(double fileSeconds);
    // On the file's clock, the time of the first packet of the stream with one, read from `byte` on; none
    // when none starts before `until`.
    std::optional<double> firstPacketFrom(std::int64_t byte, std::int64_t until);
    // How long a sound frame of the stream lasts, as far as the stream tells; a tick of its clock if not.
    double frameSeconds() const;
    // Where the stream's first packet is on the file's clock, as far as the file tells; in seconds and in
    // ticks of the stream's clock.
    double firstPacketTime() const;
    std::int64_t firstPacketTimestamp() const;
    // Whether the picture just decoded is the one a seek wanted or one after it.
    bool landed();
    // Keeps the whole picture just decoded, passed over by a seek, in case none comes after it.
    void keepAsShownBefore();
    // At the end of the stream, with a seek not landed: the last whole picture before its time, if any.
    AVFrame* shownBefore();

    const FramewrightCore::MediaFile& input_;
    AVStream& stream_;
    std::unique_ptr<AVCodecContext, void (*)(AVCodecContext*)> codec_;
    std::unique_ptr<AVFrame, void (*)(AVFrame*)> frame_;
    std::unique_ptr<AVPacket, void (*)(AVPacket*)> packet_;
    std::optional<FramewrightCore::PictureClock> pictureClock_;
    std::optional<double> pictureTime_;
    // Where a picture's decoding starts; made at the first seek.
    std::unique_ptr<FramewrightCore::KeyFrameIndex> keyFrames_;
    // The time of the picture a seek wants, until it has come.
    std::optional<double> wanted_;
    // The last whole picture a seek passed over, and its time.
    std::unique_ptr<AVFrame, void (*)(AVFrame*)> before_;
    std::optional<double> beforeTime_;
    // Whether `frame_` holds a frame decoded while seeking, that `receive` gives next.
    bool held_ = false;
    bool draining_ = false;
};

} // namespace Shotmark
