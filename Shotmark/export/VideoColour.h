#pragma once

extern "C" {
#include <libavutil/pixfmt.h>
}

struct AVCodecParameters;

namespace Shotmark {

// The colour description of a movie: what its pictures are converted with and what it is tagged with.
struct VideoColour {
    AVColorPrimaries primaries = AVCOL_PRI_BT709;
    AVColorTransferCharacteristic transfer = AVCOL_TRC_BT709;
    AVColorSpace matrix = AVCOL_SPC_BT709;
    bool fullRange = false;

    // The source's own tags; each one it leaves out is BT.709, and the range is limited unless full.
    static VideoColour of(const AVCodecParameters& source);
    static VideoColour bt709() { return {}; }
};

} // namespace Shotmark
