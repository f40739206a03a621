/*
 * Turns a VideoSpec into an encoded video stream. The constructor rejects a bad spec before an
 * encoder is chosen, then configures and opens the encoder, sets the stream's tag, rotation and
 * delay, and builds the colour converter for the pixel format chosen on the way. After that, each
 * call of `fillNextFrame` paints one picture, converts it into the frame shared with the base
 * class and reports the following tick, until the frame count is reached.
 */
#include "tests/support/VideoStreamEncoder.h"

#include "tests/support/FfmpegCheck.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

extern "C" {
#include <libavutil/display.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace TestMedia {

namespace {

const char* encoderName(VideoCodec codec) {
    switch (codec) {
    case VideoCodec::H264:
        return "libx264";
    case VideoCodec::HEVC:
        return "libx265";
    case VideoCodec::MPEG4:
        return "mpeg4";
    case VideoCodec::ProRes:
        return "prores_ks";
    }
    return "";
}

// Profiles 4 and 5 are the 4444 variants and keep full colour resolution; the lower ones use
// 4:2:2. Both are 10-bit.
AVPixelFormat pixelFormat(const VideoSpec& spec) {
    if (spec.codec != VideoCodec::ProRes) return AV_PIX_FMT_YUV420P;
    return spec.proResProfile >= 4 ? AV_PIX_FMT_YUV444P10LE : AV_PIX_FMT_YUV422P10LE;
}

// Returns its argument so that the check can run inside the base class initialiser, ahead of
// everything else.
const VideoSpec& validated(const VideoSpec& spec) {
    if (spec.width <= 0 || spec.height <= 0 || spec.width % 2 || spec.height % 2)
        throwMediaError("video width and height must be positive even numbers");
    if (spec.frameRateNumerator <= 0 || spec.frameRateDenominator <= 0) throwMediaError("bad frame rate");
    // Equal neighbours count as not rising: {0, 1, 6, 11} passes for four frames, {0, 0} fails for
    // two.
    if (!spec.frameTicks.empty() &&
        (std::ssize(spec.frameTicks) != spec.frameCount || spec.frameTicks.front() != 0 ||
         std::adjacent_find(spec.frameTicks.begin(), spec.frameTicks.end(), std::greater_equal<>()) !=
             spec.frameTicks.end()))
        throwMediaError("frame ticks must rise from 0, one per frame");
    // The negated comparison also catches NaN, which compares false with everything.
    if (!(spec.startSeconds >= 0) || !std::isfinite(spec.startSeconds))
        throwMediaError("the first frame's time must be zero or later");
    return spec;
}

} // namespace

// Only a reference to `spec` is kept, so it must outlive the encoder.
VideoStreamEncoder::VideoStreamEncoder(AVFormatContext* muxer, const VideoSpec& spec)
    : StreamEncoder(muxer, encoderName(validated(spec).codec)), spec_(spec), painter_(spec) {
    configure();
    tagForContainer(muxer);
    if (spec.rotationDegrees) addRotation();
    delayPresentation(spec.startSeconds);
    // Must follow `configure`, which sets the pixel format read here.
    converter_ =
        checkNotNull(sws_getContext(spec.width, spec.height, AV_PIX_FMT_RGB24, spec.width, spec.height,
                                    context()->pix_fmt, SWS_POINT, nullptr, nullptr, nullptr),
                     "creating the colour converter");
}

VideoStreamEncoder::~VideoStreamEncoder() {
    sws_freeContext(converter_);
}

void VideoStreamEncoder::configure() {
    AVCodecContext* codec = context();
    codec->width = spec_.width;
    codec->height = spec_.height;
    codec->pix_fmt = pixelFormat(spec_);
    // One tick is one frame period, the inverse of the rate: 30000/1001 gives 1001/30000 s.
    codec->time_base = {spec_.frameRateDenominator, spec_.frameRateNumerator};
    codec->framerate = {spec_.frameRateNumerator, spec_.frameRateDenominator};
    codec->gop_size = 12;
    codec->thread_count = 1;
    if (spec_.codec == VideoCodec::H264) {
        av_opt_set(codec->priv_data, "preset", "ultrafast", 0);
        codec->max_b_frames = spec_.bFrames;
    }
    if (spec_.codec == VideoCodec::HEVC) {
        av_opt_set(codec->priv_data, "preset", "ultrafast", 0);
        av_opt_set(codec->priv_data, "x265-params", "log-level=error", 0);
    }
    if (spec_.codec == VideoCodec::ProRes)
        av_opt_set_int(codec->priv_data, "profile", spec_.proResProfile, 0);
    // The encoder reads its options when it opens, so all of them are set above this call.
    open();
    if (spec_.declareFrameRate) stream()->avg_frame_rate = codec->framerate;
    allocateFrameBuffers();
}

void VideoStreamEncoder::tagForContainer(AVFormatContext* muxer) {
    // MP4 and MOV readers on other platforms expect hvc1 rather than FFmpeg's default hev1.
    const bool isoFamily =
        std::strcmp(muxer->oformat->name, "mp4") == 0 || std::strcmp(muxer->oformat->name, "mov") == 0;
    if (spec_.codec == VideoCodec::HEVC && isoFamily)
        stream()->codecpar->codec_tag = MKTAG('h', 'v', 'c', '1');
}

void VideoStreamEncoder::addRotation() {
    // The display matrix is 3 by 3 32-bit integers.
    auto* matrix = reinterpret_cast<std::int32_t*>(
        checkNotNull(av_stream_new_side_data(stream(), AV_PKT_DATA_DISPLAYMATRIX, 9 * sizeof(std::int32_t)),
                     "adding the display matrix"));
    av_display_rotation_set(matrix, *spec_.rotationDegrees);
}

bool VideoStreamEncoder::fillNextFrame(std::int64_t& following) {
    const int index = nextFrame_;
    if (index >= spec_.frameCount) return false;
    const std::uint8_t* source[1] = {painter_.paint(index).data()};
    const int sourceStride[1] = {spec_.width * 3};
    sws_scale(converter_, source, sourceStride, 0, spec_.height, frame()->data, frame()->linesize);
    ++nextFrame_;
    // The last frame has no successor, so it is given one tick: ticks 0, 1, 6, 11 report 1, 6, 11,
    // 12, in line with `durationSeconds`.
    following = nextFrame_ < spec_.frameCount ? spec_.frameTick(nextFrame_) : spec_.frameTick(index) + 1;
    return true;
}

} // namespace TestMedia
