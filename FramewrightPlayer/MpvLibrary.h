#pragma once

#include "Platform/LazyLibrary.h"

// libmpv, opened on first use: the program links it not, so that it starts without loading libmpv
// and the many libraries behind it. MpvImports.cpp lists the functions the program calls; a new call
// needs its line there, or the link fails.
namespace FramewrightPlayer {

extern Platform::LazyLibrary mpvLibrary;

} // namespace FramewrightPlayer
