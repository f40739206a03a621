#pragma once

#include <filesystem>

namespace FramewrightCore {

// Whether a Matroska or WebM file's sound runs on past its last picture, where its index of key frames (the
// pictures' alone) lists nothing: a demuxer's seek there starts at the last key frame listed and reads on
// from it, every sound packet up to the time asked (an hour of them under a short clip), and finds none at
// all where the muxer stored that sound ahead of the last pictures (an encoder that gave them out late).
// Reads from the last key frame listed until the sound passes the last picture, or to the end of the file.
struct SoundPastTheIndex {
    // False when the file cannot be read, holds no picture and sound, or lists no key frame.
    static bool found(const std::filesystem::path& file);
};

} // namespace FramewrightCore
