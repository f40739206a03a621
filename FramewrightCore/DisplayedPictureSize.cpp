#include "FramewrightCore/DisplayedPictureSize.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace FramewrightCore {

namespace {

bool isAspect(AVRational aspect) {
    return aspect.num > 0 && aspect.den > 0;
}

AVRational pixelAspect(const AVStream& stream) {
    if (isAspect(stream.sample_aspect_ratio)) return stream.sample_aspect_ratio;
    if (isAspect(stream.codecpar->sample_aspect_ratio)) return stream.codecpar->sample_aspect_ratio;
    return AVRational{1, 1};
}

int stretched(int length, std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t scaled = length * numerator / denominator;
    return static_cast<int>(std::clamp<std::int64_t>(scaled, 1, std::numeric_limits<int>::max()));
}

} // namespace

DisplayedPictureSize DisplayedPictureSize::of(const AVStream& stream) {
    const int width = stream.codecpar->width;
    const int height = stream.codecpar->height;
    if (width <= 0 || height <= 0) return {};
    const AVRational aspect = pixelAspect(stream);
    // Only one side grows, as the player scales it; the picture never shrinks.
    if (aspect.num > aspect.den) return {stretched(width, aspect.num, aspect.den), height};
    if (aspect.den > aspect.num) return {width, stretched(height, aspect.den, aspect.num)};
    return {width, height};
}

} // namespace FramewrightCore
