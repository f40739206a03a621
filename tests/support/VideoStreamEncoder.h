#pragma once

#include "tests/support/FramePainter.h"
#include "tests/support/StreamEncoder.h"

struct SwsContext;

namespace TestMedia {

// The video stream of a VideoSpec: painted RGB pictures converted to the encoder's pixel format.
class VideoStreamEncoder : public StreamEncoder {
public:
    VideoStreamEncoder(AVFormatContext* muxer, const VideoSpec& spec);
    ~VideoStreamEncoder() override;

protected:
    bool fillNextFrame(std::int64_t& following) override;

private:
    void configure();
    void tagForContainer(AVFormatContext* muxer);
    void addRotation();

    const VideoSpec& spec_;
    FramePainter painter_;
    SwsContext* converter_ = nullptr;
    int nextFrame_ = 0;
};

} // namespace TestMedia
