#pragma once

#include "Shotmark/export/VideoColour.h"

extern "C" {
#include <libavutil/pixfmt.h>
}

struct SwsContext;

namespace Shotmark {

// A swscale context for one conversion of pictures (sizes, pixel formats and each side's colour), made
// again when any of them changes. The ranges are given before the context is made: swscale leaves a
// range set afterwards out when it copies pictures of one format and size.
class ColourScaler {
public:
    struct Side {
        int width = 0;
        int height = 0;
        AVPixelFormat format = AV_PIX_FMT_NONE;
        VideoColour colour{};
        bool operator==(const Side&) const = default;
    };

    ColourScaler() = default;
    ~ColourScaler();
    ColourScaler(const ColourScaler&) = delete;
    ColourScaler& operator=(const ColourScaler&) = delete;

    // The context that converts `from` to `to`; nullptr when swscale cannot make it.
    SwsContext* prepare(const Side& from, const Side& to);

private:
    SwsContext* context_ = nullptr;
    Side from_;
    Side to_;
};

} // namespace Shotmark
