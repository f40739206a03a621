// The libmpv functions that only the tests call, opened like the program's own
// (FramewrightPlayer/MpvImports.cpp): a test program cannot link libmpv itself beside them.
#include "FramewrightPlayer/MpvLibrary.h"

#include "Platform/LazyImport.h"

#include <mpv/client.h>

using FramewrightPlayer::mpvLibrary;

PLATFORM_LAZY_IMPORT(mpvLibrary, mpv_free)
PLATFORM_LAZY_IMPORT(mpvLibrary, mpv_get_property_string)
