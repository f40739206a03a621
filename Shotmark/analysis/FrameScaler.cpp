/*
 * Converts frames through a cached swscale context into a single buffer that the scaler owns and
 * hands out by pointer. convert describes the frame as a Source, and prepare rebuilds the context
 * when that description differs from the last one. The buffer is replaced when the output size
 * changes, so a run of alike frames costs one sws_scale call each.
 */
#include "Shotmark/analysis/FrameScaler.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libavutil/mem.h>
#include <libswscale/swscale.h>
}

namespace Shotmark {

namespace {

// The deprecated full-range "J" formats are their plain twins with the range flag set.
AVPixelFormat withoutRangeAlias(AVPixelFormat format) {
    switch (format) {
    case AV_PIX_FMT_YUVJ420P:
        return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P:
        return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P:
        return AV_PIX_FMT_YUV444P;
    case AV_PIX_FMT_YUVJ440P:
        return AV_PIX_FMT_YUV440P;
    case AV_PIX_FMT_YUVJ411P:
        return AV_PIX_FMT_YUV411P;
    default:
        return format;
    }
}

bool isRangeAlias(int format) {
    return withoutRangeAlias(static_cast<AVPixelFormat>(format)) != static_cast<AVPixelFormat>(format);
}

} // namespace

FrameScaler::FrameScaler(int width, int height, AVPixelFormat format, int swsFlags)
    : width_(width), height_(height), format_(format), flags_(swsFlags), buffer_(nullptr, av_free) {}

FrameScaler::~FrameScaler() {
    sws_freeContext(context_);
}

bool FrameScaler::prepare(const Source& source) {
    if (context_ && source == source_) return true;
    const int outWidth = width_ > 0 ? width_ : source.width;
    const int outHeight = height_ > 0 ? height_ : source.height;
    const auto sourceFormat = withoutRangeAlias(static_cast<AVPixelFormat>(source.format));
    // swscale may free the context passed in and return another or null, so the result must
    // replace the member at once.
    context_ = sws_getCachedContext(context_, source.width, source.height, sourceFormat, outWidth, outHeight,
                                    format_, flags_, nullptr, nullptr, nullptr);
    if (!context_) return false;
    const int* matrix = sws_getCoefficients(source.colorspace);
    // The source is read with its own matrix and range, while the 1 asks for full-range output.
    // Brightness 0 and 1 << 16, which is 1.0 in 16.16 fixed point, leave brightness, contrast and
    // saturation unchanged.
    sws_setColorspaceDetails(context_, matrix, source.fullRange ? 1 : 0, sws_getCoefficients(SWS_CS_DEFAULT),
                             1, 0, 1 << 16, 1 << 16);

    if (outWidth != image_.width || outHeight != image_.height || !buffer_) {
        const int stride = av_image_get_linesize(format_, outWidth, 0);
        // Rounds the row up to a multiple of 64 bytes: 100 BGRA pixels take 400 bytes, and (400 +
        // 63) & ~63 = 448.
        const int alignedStride = (stride + 63) & ~63;
        buffer_.reset(
            static_cast<std::uint8_t*>(av_malloc(static_cast<std::size_t>(alignedStride) * outHeight)));
        if (!buffer_) return false;
        image_ = Image{buffer_.get(), outWidth, outHeight, alignedStride};
    }
    source_ = source;
    return true;
}

FrameScaler::Image FrameScaler::convert(const AVFrame& frame) {
    // Full range may be stated by the frame's flag or by a "J" format alone. It is noted here
    // because prepare strips the "J" before swscale sees the format.
    const Source source{frame.width, frame.height, frame.format, frame.colorspace,
                        frame.color_range == AVCOL_RANGE_JPEG || isRangeAlias(frame.format)};
    if (source.width <= 0 || source.height <= 0 || !prepare(source)) return {};
    std::uint8_t* planes[4] = {buffer_.get(), nullptr, nullptr, nullptr};
    const int strides[4] = {image_.stride, 0, 0, 0};
    sws_scale(context_, frame.data, frame.linesize, 0, frame.height, planes, strides);
    return image_;
}

} // namespace Shotmark
