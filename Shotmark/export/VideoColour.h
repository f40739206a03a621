#pragma once

#include <filesystem>

extern "C" {
#include <libavutil/pixfmt.h>
}

struct AVFrame;

namespace Shotmark {

// The colour description of pictures: how their values are read (matrix and range) and what a movie made
// of them is tagged with.
struct VideoColour {
    AVColorPrimaries primaries = AVCOL_PRI_BT709;
    AVColorTransferCharacteristic transfer = AVCOL_TRC_BT709;
    AVColorSpace matrix = AVCOL_SPC_BT709;
    bool fullRange = false;

    // A decoded picture as the player reads it: its own tags, a JPEG-range pixel format as full range, and
    // for each tag it leaves out, the player's guess from the picture's size.
    static VideoColour of(const AVFrame& picture);
    // The colour a copy of a file's pictures is written in: the matrix, primaries and transfer of its first
    // picture as the player reads them (as its stream states them when no picture decodes), at limited
    // range, the only one ProRes holds and the usual one of H.264 and HEVC.
    static VideoColour forCopyOf(const std::filesystem::path& source);
    static VideoColour bt709() { return {}; }

    // Whether pictures of both descriptions hold the same values for the same colours.
    bool readsAs(const VideoColour& other) const;

    bool operator==(const VideoColour&) const = default;
};

} // namespace Shotmark
