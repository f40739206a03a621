#include "Shotmark/export/VideoColour.h"

extern "C" {
#include <libavcodec/codec_par.h>
}

namespace Shotmark {

VideoColour VideoColour::of(const AVCodecParameters& source) {
    VideoColour colour;
    if (source.color_primaries != AVCOL_PRI_UNSPECIFIED && source.color_primaries != AVCOL_PRI_RESERVED &&
        source.color_primaries != AVCOL_PRI_RESERVED0)
        colour.primaries = source.color_primaries;
    if (source.color_trc != AVCOL_TRC_UNSPECIFIED && source.color_trc != AVCOL_TRC_RESERVED &&
        source.color_trc != AVCOL_TRC_RESERVED0)
        colour.transfer = source.color_trc;
    if (source.color_space != AVCOL_SPC_UNSPECIFIED && source.color_space != AVCOL_SPC_RESERVED &&
        source.color_space != AVCOL_SPC_RGB)
        colour.matrix = source.color_space;
    colour.fullRange = source.color_range == AVCOL_RANGE_JPEG;
    return colour;
}

} // namespace Shotmark
