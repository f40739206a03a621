#pragma once

#include <filesystem>

namespace FramewrightCore {

// Whether a demuxer sent to the first picture's key frame starts the sound past it. An encoder that holds
// a still back until its end (a cover under a song, slides) leaves the muxer to write the sound first: in
// Matroska the picture's key frame then lies in a cluster whose sound starts seconds (or the whole song)
// later, and a seek led by the file's index of pictures starts the sound there. Reads a few packets.
struct LateStoredPictures {
    // False when the file cannot be read or holds no picture and sound.
    static bool found(const std::filesystem::path& file);
};

} // namespace FramewrightCore
