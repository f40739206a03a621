/*
 * Chooses a pixel aspect for a stream or a decoded picture, then lengthens one side of the coded
 * size by it.
 */
#include "FramewrightCore/DisplayedPictureSize.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace FramewrightCore {

namespace {

// FFmpeg writes an unknown aspect as 0/1, which fails here and lets pixelAspect try the next
// source, down to square pixels.
bool isAspect(AVRational aspect) {
    return aspect.num > 0 && aspect.den > 0;
}

AVRational pixelAspect(const AVStream& stream, AVRational coded) {
    if (isAspect(stream.sample_aspect_ratio)) return stream.sample_aspect_ratio;
    if (isAspect(coded)) return coded;
    return AVRational{1, 1};
}

int stretched(int length, std::int64_t numerator, std::int64_t denominator) {
    // The 64-bit numerator makes the product 64-bit before the division, which drops any fraction:
    // 720 * 64 / 45 = 1024.
    const std::int64_t scaled = length * numerator / denominator;
    return static_cast<int>(std::clamp<std::int64_t>(scaled, 1, std::numeric_limits<int>::max()));
}

// Only one side grows, as the player scales it; the picture never shrinks.
DisplayedPictureSize shown(int width, int height, AVRational aspect) {
    if (width <= 0 || height <= 0) return {};
    if (aspect.num > aspect.den) return {stretched(width, aspect.num, aspect.den), height};
    // The ratio is turned over so that the height grows: 720x480 at 8:9 gives 480 * 9 / 8 = 540.
    if (aspect.den > aspect.num) return {width, stretched(height, aspect.den, aspect.num)};
    return {width, height};
}

} // namespace

DisplayedPictureSize DisplayedPictureSize::of(const AVStream& stream) {
    const AVCodecParameters& codec = *stream.codecpar;
    return shown(codec.width, codec.height, pixelAspect(stream, codec.sample_aspect_ratio));
}

DisplayedPictureSize DisplayedPictureSize::of(const AVStream& stream, const AVFrame& picture) {
    return shown(picture.width, picture.height, pixelAspect(stream, picture.sample_aspect_ratio));
}

} // namespace FramewrightCore
