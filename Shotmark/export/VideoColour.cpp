#include "Shotmark/export/VideoColour.h"

#include "Shotmark/analysis/StreamDecoder.h"

extern "C" {
#include <libavcodec/codec_par.h>
#include <libavutil/frame.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <algorithm>

namespace Shotmark {

namespace {

// What a picture or its stream states of its colour; "unspecified" where it says nothing.
struct StatedColour {
    AVColorPrimaries primaries;
    AVColorTransferCharacteristic transfer;
    AVColorSpace matrix;
    AVColorRange range;
    AVPixelFormat format;
    int width;
    int height;
};

bool isRgb(AVPixelFormat format) {
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(format);
    return descriptor && (descriptor->flags & AV_PIX_FMT_FLAG_RGB);
}

// The deprecated "J" formats state full range by their name.
bool isJpegRange(AVPixelFormat format) {
    switch (format) {
    case AV_PIX_FMT_YUVJ411P:
    case AV_PIX_FMT_YUVJ420P:
    case AV_PIX_FMT_YUVJ422P:
    case AV_PIX_FMT_YUVJ440P:
    case AV_PIX_FMT_YUVJ444P:
        return true;
    default:
        return false;
    }
}

bool isHighDefinition(const StatedColour& stated) {
    return stated.width >= 1280 || stated.height > 576;
}

// The player takes a picture that names no matrix for BT.709 when it is high definition, else BT.601.
AVColorSpace matrixOf(const StatedColour& stated) {
    const bool named = stated.matrix != AVCOL_SPC_UNSPECIFIED && stated.matrix != AVCOL_SPC_RESERVED &&
                       stated.matrix != AVCOL_SPC_RGB;
    if (named) return stated.matrix;
    return isHighDefinition(stated) ? AVCOL_SPC_BT709 : AVCOL_SPC_BT470BG;
}

// Primaries that are not named follow the matrix where it tells them, else the picture's size as the
// player guesses them: NTSC's for 480 and 486 lines, PAL's for 576, BT.709 otherwise.
AVColorPrimaries primariesOf(const StatedColour& stated, AVColorSpace matrix) {
    if (stated.primaries != AVCOL_PRI_UNSPECIFIED && stated.primaries != AVCOL_PRI_RESERVED &&
        stated.primaries != AVCOL_PRI_RESERVED0)
        return stated.primaries;
    if (matrix == AVCOL_SPC_BT2020_NCL || matrix == AVCOL_SPC_BT2020_CL) return AVCOL_PRI_BT2020;
    if (matrix == AVCOL_SPC_BT709 || isHighDefinition(stated)) return AVCOL_PRI_BT709;
    if (stated.height == 576) return AVCOL_PRI_BT470BG;
    if (stated.height == 480 || stated.height == 486) return AVCOL_PRI_SMPTE170M;
    return AVCOL_PRI_BT709;
}

VideoColour read(const StatedColour& stated) {
    VideoColour colour;
    colour.matrix = matrixOf(stated);
    colour.primaries = primariesOf(stated, colour.matrix);
    if (stated.transfer != AVCOL_TRC_UNSPECIFIED && stated.transfer != AVCOL_TRC_RESERVED &&
        stated.transfer != AVCOL_TRC_RESERVED0)
        colour.transfer = stated.transfer;
    colour.fullRange = isRgb(stated.format) || isJpegRange(stated.format) || stated.range == AVCOL_RANGE_JPEG;
    return colour;
}

// What a stream's parameters state, for a stream whose pictures cannot be decoded.
VideoColour ofStream(const AVCodecParameters& stream) {
    return read({stream.color_primaries, stream.color_trc, stream.color_space, stream.color_range,
                 static_cast<AVPixelFormat>(stream.format), stream.width, stream.height});
}

} // namespace

VideoColour VideoColour::of(const AVFrame& picture) {
    return read({picture.color_primaries, picture.color_trc, picture.colorspace, picture.color_range,
                 static_cast<AVPixelFormat>(picture.format), picture.width, picture.height});
}

// A container may leave out what the decoder states (MJPEG in MOV states its range and matrix in its
// pictures alone), so the first picture is decoded.
VideoColour VideoColour::forCopyOf(const std::filesystem::path& source) {
    VideoColour colour;
    if (auto input = FramewrightCore::MediaFile::open(source)) {
        if (auto decoder = StreamDecoder::open(*input, AVMEDIA_TYPE_VIDEO, 1)) {
            const AVFrame* first = (*decoder)->receive();
            colour = first ? of(*first) : ofStream(*(*decoder)->stream().codecpar);
        }
    }
    colour.fullRange = false;
    return colour;
}

// Matrices of other names may share their coefficients (BT.601 has three names).
bool VideoColour::readsAs(const VideoColour& other) const {
    const int* ours = sws_getCoefficients(matrix);
    return fullRange == other.fullRange && std::equal(ours, ours + 4, sws_getCoefficients(other.matrix));
}

} // namespace Shotmark
