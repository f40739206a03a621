// Every FFmpeg function the program calls, defined here as a stand-in that opens its library on the
// first call (FfmpegLibraries.h). The compiler checks each against the library's header.
#include "FramewrightCore/FfmpegLibraries.h"

#include "Platform/LazyImport.h"

#include <cstdint>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/avstring.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
#include <libavutil/display.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libavutil/mem.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
#include <libavutil/rational.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace Ffmpeg = FramewrightCore::FfmpegLibraries;

// libavformat
PLATFORM_LAZY_IMPORT(Ffmpeg::avformat, av_interleaved_write_frame)
PLATFORM_LAZY_IMPORT(Ffmpeg::avformat, av_read_frame)
PLATFORM_LAZY_IMPORT(Ffmpeg::avformat, av_seek_frame)
PLATFORM_LAZY_IMPORT(Ffmpeg::avformat, av_stream_get_side_data)
PLATFORM_LAZY_IMPORT(Ffmpeg::avformat, av_write_trailer)
PLATFORM_LAZY_IMPORT(Ffmpeg::avformat, avformat_alloc_output_context2)
PLATFORM_LAZY_IMPORT(Ffmpeg::avformat, avformat_close_input)
PLATFORM_LAZY_IMPORT(Ffmpeg::avformat, avformat_find_stream_info)
PLATFORM_LAZY_IMPORT(Ffmpeg::avformat, avformat_free_context)
PLATFORM_LAZY_IMPORT(Ffmpeg::avformat, avformat_index_get_entries_count)
PLATFORM_LAZY_IMPORT(Ffmpeg::avformat, avformat_index_get_entry)
PLATFORM_LAZY_IMPORT(Ffmpeg::avformat, avformat_new_stream)
PLATFORM_LAZY_IMPORT(Ffmpeg::avformat, avformat_open_input)
PLATFORM_LAZY_IMPORT(Ffmpeg::avformat, avformat_write_header)
PLATFORM_LAZY_IMPORT(Ffmpeg::avformat, avio_closep)
PLATFORM_LAZY_IMPORT(Ffmpeg::avformat, avio_open2)
PLATFORM_LAZY_IMPORT(Ffmpeg::avformat, avio_seek)
PLATFORM_LAZY_IMPORT(Ffmpeg::avformat, avio_size)

// libavcodec
PLATFORM_LAZY_IMPORT(Ffmpeg::avcodec, av_get_bits_per_sample)
PLATFORM_LAZY_IMPORT(Ffmpeg::avcodec, av_packet_alloc)
PLATFORM_LAZY_IMPORT(Ffmpeg::avcodec, av_packet_free)
PLATFORM_LAZY_IMPORT(Ffmpeg::avcodec, av_packet_rescale_ts)
PLATFORM_LAZY_IMPORT(Ffmpeg::avcodec, av_packet_unref)
PLATFORM_LAZY_IMPORT(Ffmpeg::avcodec, avcodec_alloc_context3)
PLATFORM_LAZY_IMPORT(Ffmpeg::avcodec, avcodec_descriptor_get)
PLATFORM_LAZY_IMPORT(Ffmpeg::avcodec, avcodec_find_decoder)
PLATFORM_LAZY_IMPORT(Ffmpeg::avcodec, avcodec_find_encoder_by_name)
PLATFORM_LAZY_IMPORT(Ffmpeg::avcodec, avcodec_flush_buffers)
PLATFORM_LAZY_IMPORT(Ffmpeg::avcodec, avcodec_free_context)
PLATFORM_LAZY_IMPORT(Ffmpeg::avcodec, avcodec_get_name)
PLATFORM_LAZY_IMPORT(Ffmpeg::avcodec, avcodec_open2)
PLATFORM_LAZY_IMPORT(Ffmpeg::avcodec, avcodec_parameters_from_context)
PLATFORM_LAZY_IMPORT(Ffmpeg::avcodec, avcodec_parameters_to_context)
PLATFORM_LAZY_IMPORT(Ffmpeg::avcodec, avcodec_receive_frame)
PLATFORM_LAZY_IMPORT(Ffmpeg::avcodec, avcodec_receive_packet)
PLATFORM_LAZY_IMPORT(Ffmpeg::avcodec, avcodec_send_frame)
PLATFORM_LAZY_IMPORT(Ffmpeg::avcodec, avcodec_send_packet)

// libavutil
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_audio_fifo_alloc)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_audio_fifo_free)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_audio_fifo_read)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_audio_fifo_size)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_audio_fifo_write)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_channel_layout_copy)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_channel_layout_default)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_channel_layout_uninit)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_d2q)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_dict_free)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_dict_get)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_dict_set)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_dict_set_int)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_display_rotation_get)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_frame_alloc)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_frame_clone)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_frame_copy)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_frame_copy_props)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_frame_free)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_frame_get_buffer)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_frame_make_writable)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_frame_move_ref)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_frame_ref)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_frame_unref)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_free)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_freep)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_get_bytes_per_sample)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_image_fill_black)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_image_fill_max_pixsteps)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_image_get_linesize)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_malloc)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_match_name)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_opt_set_double)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_opt_set_int)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_pix_fmt_desc_get)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_sample_fmt_is_planar)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_samples_alloc_array_and_samples)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_samples_set_silence)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_strdup)
PLATFORM_LAZY_IMPORT(Ffmpeg::avutil, av_strerror)

// libswscale
PLATFORM_LAZY_IMPORT(Ffmpeg::swscale, sws_alloc_context)
PLATFORM_LAZY_IMPORT(Ffmpeg::swscale, sws_freeContext)
PLATFORM_LAZY_IMPORT(Ffmpeg::swscale, sws_getCachedContext)
PLATFORM_LAZY_IMPORT(Ffmpeg::swscale, sws_getCoefficients)
PLATFORM_LAZY_IMPORT(Ffmpeg::swscale, sws_init_context)
PLATFORM_LAZY_IMPORT(Ffmpeg::swscale, sws_scale)
PLATFORM_LAZY_IMPORT(Ffmpeg::swscale, sws_setColorspaceDetails)

// libswresample
PLATFORM_LAZY_IMPORT(Ffmpeg::swresample, swr_alloc_set_opts2)
PLATFORM_LAZY_IMPORT(Ffmpeg::swresample, swr_convert)
PLATFORM_LAZY_IMPORT(Ffmpeg::swresample, swr_free)
PLATFORM_LAZY_IMPORT(Ffmpeg::swresample, swr_get_delay)
PLATFORM_LAZY_IMPORT(Ffmpeg::swresample, swr_get_out_samples)
PLATFORM_LAZY_IMPORT(Ffmpeg::swresample, swr_init)
PLATFORM_LAZY_IMPORT(Ffmpeg::swresample, swr_next_pts)
