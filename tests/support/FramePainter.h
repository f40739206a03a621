#pragma once

#include "tests/support/TestMedia.h"

#include <cstdint>
#include <vector>

namespace TestMedia {

// Paints the RGB24 pictures of a VideoSpec: the shot colour (blended during a dissolve), the black
// bars and the noise.
class FramePainter {
public:
    explicit FramePainter(const VideoSpec& spec);

    // Tightly packed RGB24 rows of frame `index`.
    const std::vector<std::uint8_t>& paint(int index);

private:
    Rgb shotColour(int index) const;
    void paintRow(int row, Rgb colour, std::uint32_t& noiseState);

    const VideoSpec& spec_;
    std::vector<std::uint8_t> pixels_;
};

} // namespace TestMedia
