/*
 * Builds tightly packed grey pictures and turns them in quarter steps, returning a new picture and
 * leaving the source as it was.
 */
#include "Shotmark/analysis/GrayImage.h"

#include <algorithm>
#include <cstring>

namespace Shotmark {

GrayImage::GrayImage(int width, int height, std::uint8_t fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

GrayImage GrayImage::copy(const std::uint8_t* data, int width, int height, int stride) {
    GrayImage image(width, height);
    for (int y = 0; y < height; ++y)
        std::memcpy(&image.at(0, y), data + static_cast<std::ptrdiff_t>(y) * stride,
                    static_cast<std::size_t>(width));
    return image;
}

GrayImage GrayImage::rotatedClockwise(int quarterTurns) const {
    // Brings negative counts into 0 to 3: -1 becomes 3, as one turn back equals three forward.
    const int turns = ((quarterTurns % 4) + 4) % 4;
    if (turns == 0) return *this;
    if (turns == 2) {
        GrayImage result = *this;
        // Reversing row-major bytes flips both axes, which is a half turn.
        std::reverse(result.pixels.begin(), result.pixels.end());
        return result;
    }
    // Width and height swap. The top-left pixel goes to the top right for one turn and to the
    // bottom left for three.
    GrayImage result(height, width);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (turns == 1)
                result.at(height - 1 - y, x) = at(x, y);
            else
                result.at(y, width - 1 - x) = at(x, y);
        }
    }
    return result;
}

} // namespace Shotmark
