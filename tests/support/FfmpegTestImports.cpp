// The FFmpeg functions that only the media fixtures call, opened like the program's own
// (FramewrightCore/FfmpegImports.cpp): a test program cannot link the libraries themselves beside
// the program's stand-ins.
#include "FramewrightCore/FfmpegLibraries.h"

#include "Platform/LazyImport.h"

#include <cstdint>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libavutil/log.h>
#include <libavutil/mathematics.h>
#include <libavutil/opt.h>
#include <libavutil/samplefmt.h>
#include <libswscale/swscale.h>
}

namespace Ffmpeg = FramewrightCore::FfmpegLibraries;

// libavcodec
PLATFORM_LAZY_IMPORT(Ffmpeg::avcodec, avcodec_parameters_copy)

// libavformat
PLATFORM_LAZY_IMPORT(Ffmpeg::avformat, av_find_best_stream)
PLATFORM_LAZY_IMPORT(Ffmpeg::avformat, av_stream_new_side_data)
PLATFORM_LAZY_IMPORT(Ffmpeg::avformat, avio_open)

// libavutil
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_compare_ts)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_display_rotation_set)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_get_packed_sample_fmt)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_log_set_level)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_opt_set)

// libswscale
PLATFORM_LAZY_IMPORT(Ffmpeg::swscale, sws_getContext)
