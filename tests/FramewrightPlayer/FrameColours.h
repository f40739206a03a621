#pragma once

#include "tests/support/TestMedia.h"

#include <QString>

#include <array>
#include <cmath>

// Every frame of a clip in a colour of its own, read back from the picture: six levels a channel, far
// enough apart to survive the encoder, tell 216 frames apart.
namespace FrameColours {

// A longer clip repeats them.
constexpr int distinctColours = 216;

inline int level(int step) {
    return 20 + 42 * step;
}

inline TestMedia::Rgb colourOfFrame(int index) {
    return {static_cast<std::uint8_t>(level(index % 6)), static_cast<std::uint8_t>(level(index / 6 % 6)),
            static_cast<std::uint8_t>(level(index / 36 % 6))};
}

inline int frameOfColour(const std::array<unsigned char, 3>& pixel) {
    const auto step = [](unsigned char value) { return static_cast<int>(std::lround((value - 20) / 42.0)); };
    return step(pixel[0]) + 6 * step(pixel[1]) + 36 * step(pixel[2]);
}

// The same colours as an ffmpeg filter over RGB pictures, frame n in colourOfFrame(n).
inline QString colourOfFrameFilter() {
    return "geq=r='20+42*mod(N,6)':g='20+42*mod(floor(N/6),6)':b='20+42*mod(floor(N/36),6)'";
}

} // namespace FrameColours
