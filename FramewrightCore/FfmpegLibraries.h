#pragma once

#include "Platform/LazyLibrary.h"

// The FFmpeg libraries, opened on first use: the program links none of them, so that it starts
// without loading them and the codec libraries behind them. FfmpegImports.cpp lists the functions
// the program calls; a new call needs its line there, or the link fails.
namespace FramewrightCore::FfmpegLibraries {

extern Platform::LazyLibrary avformat;
extern Platform::LazyLibrary avcodec;
extern Platform::LazyLibrary avutil;
extern Platform::LazyLibrary swscale;
extern Platform::LazyLibrary swresample;

} // namespace FramewrightCore::FfmpegLibraries
