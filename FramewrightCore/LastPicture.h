#pragma once

#include <filesystem>
#include <optional>

namespace FramewrightCore {

// Where a file's video stops showing, read from the file's own last packets through the decoder: the last
// picture the decoder gives out, at its own time (a picture given none, as a program stream's last often
// is, shows one frame after the picture before it), plus one frame. A container that times its packets by
// a clock states no end of its own: its estimate and its sound may both fall short of the pictures.
class LastPicture {
public:
    // On the file's own clock; `estimatedEnd` is where the container guesses the file ends, and decoding
    // starts at the key frame before it. None when the video cannot be read or decoded.
    static std::optional<double> endOf(const std::filesystem::path& file, double estimatedEnd);
};

} // namespace FramewrightCore
