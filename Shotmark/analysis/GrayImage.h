#pragma once

#include <cstdint>
#include <vector>

namespace Shotmark {

// An 8-bit grey picture, rows of exactly `width` bytes, the first row at the top.
struct GrayImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    GrayImage() = default;
    GrayImage(int width, int height, std::uint8_t fill = 0);

    std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint8_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }

    // Copies rows of `width` bytes out of a buffer whose rows are `stride` bytes apart.
    static GrayImage copy(const std::uint8_t* data, int width, int height, int stride);
    // The picture turned clockwise by that many quarter turns (any integer).
    GrayImage rotatedClockwise(int quarterTurns) const;

    bool operator==(const GrayImage&) const = default;
};

} // namespace Shotmark
