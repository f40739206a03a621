#pragma once

#include <cstdint>

namespace Shotmark {

// Rows of a picture in premultiplied BGRA (the byte order of 32-bit ARGB on little-endian machines),
// owned elsewhere. `firstRow` is where they lie in the whole frame.
struct BgraPicture {
    std::uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
    int firstRow = 0;
};

} // namespace Shotmark
