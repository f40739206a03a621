#pragma once

#include <cstdint>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace TestMedia {

// One encoded stream of a file being written: a subclass configures `context()` and calls open(), then
// fills each frame; the base sends frames to the encoder and writes its packets to the muxer.
class StreamEncoder {
public:
    StreamEncoder(AVFormatContext* muxer, const char* encoderName);
    virtual ~StreamEncoder();
    StreamEncoder(const StreamEncoder&) = delete;
    StreamEncoder& operator=(const StreamEncoder&) = delete;

    bool finished() const { return finished_; }
    // Presentation time of the next frame, in `timeBase()`; the writer encodes the earliest stream next.
    std::int64_t nextTimestamp() const { return nextTimestamp_; }
    AVRational timeBase() const { return context_->time_base; }
    // Encodes the next frame, or drains the encoder once the subclass has no frame left.
    void encodeNext();

protected:
    AVCodecContext* context() const { return context_; }
    AVStream* stream() { return stream_; }
    AVFrame* frame() { return frame_; }
    // After configuring the context: opens the encoder, copies its parameters to the stream and sets
    // the frame's format; then the subclass calls allocateFrameBuffers (audio: once nb_samples is set).
    void open(AVDictionary** options = nullptr);
    void allocateFrameBuffers();
    // The stream's first frame comes at `timestamp` (in timeBase()) instead of 0.
    void startAt(std::int64_t timestamp) { nextTimestamp_ = timestamp; }
    // Every packet is presented this much later, counted in the stream's own time base, so that a
    // delay that is no whole number of the encoder's ticks is kept exactly.
    void delayPresentation(double seconds) { presentationDelaySeconds_ = seconds; }
    // Fills frame() (made writable) with the frame at nextTimestamp() and returns the timestamp that
    // follows it, or returns false when the stream has no frame left.
    virtual bool fillNextFrame(std::int64_t& following) = 0;

private:
    void send(const AVFrame* frameOrFlush);
    void writePendingPackets();
    void delay(AVPacket& packet) const;

    AVFormatContext* muxer_;
    AVCodecContext* context_ = nullptr;
    AVStream* stream_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    std::string name_;
    std::int64_t nextTimestamp_ = 0;
    double presentationDelaySeconds_ = 0;
    bool finished_ = false;
};

} // namespace TestMedia
