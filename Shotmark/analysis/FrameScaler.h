#pragma once

#include <cstdint>
#include <memory>

extern "C" {
#include <libavutil/pixfmt.h>
}

struct AVFrame;
struct SwsContext;

namespace Shotmark {

// Converts decoded frames to one packed pixel format and size, honouring the source's colour range
// and matrix; grey output is full range (black is 0, never 16).
class FrameScaler {
public:
    struct Image {
        const std::uint8_t* data = nullptr;
        int width = 0;
        int height = 0;
        int stride = 0;
    };

    // A width or height of 0 keeps the source's size.
    FrameScaler(int width, int height, AVPixelFormat format, int swsFlags);
    ~FrameScaler();
    FrameScaler(const FrameScaler&) = delete;
    FrameScaler& operator=(const FrameScaler&) = delete;

    // The result stays valid until the next call; an empty Image when the frame cannot be converted.
    Image convert(const AVFrame& frame);

private:
    struct Source {
        int width = 0;
        int height = 0;
        int format = -1;
        int colorspace = -1;
        bool fullRange = false;
        bool operator==(const Source&) const = default;
    };
    bool prepare(const Source& source);

    int width_;
    int height_;
    AVPixelFormat format_;
    int flags_;
    Source source_;
    SwsContext* context_ = nullptr;
    Image image_;
    std::unique_ptr<std::uint8_t, void (*)(void*)> buffer_;
};

} // namespace Shotmark
