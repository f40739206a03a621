// Every libmpv function the program calls, defined here as a stand-in that opens libmpv on the first
// call (MpvLibrary.h, Platform/LazyImport.h). The compiler checks each against mpv's header.
#include "FramewrightPlayer/MpvLibrary.h"

#include "Platform/LazyImport.h"

#include <mpv/client.h>
#include <mpv/render.h>

namespace FramewrightPlayer {

// The library's name carries the major version of its client API.
static_assert(MPV_CLIENT_API_VERSION >> 16 == 2, "the library name below follows the client API");
constinit Platform::LazyLibrary mpvLibrary{"libmpv.so.2"};

} // namespace FramewrightPlayer

using FramewrightPlayer::mpvLibrary;

PLATFORM_LAZY_IMPORT(mpvLibrary, mpv_command_async)
PLATFORM_LAZY_IMPORT(mpvLibrary, mpv_command_node)
PLATFORM_LAZY_IMPORT(mpvLibrary, mpv_command_string)
PLATFORM_LAZY_IMPORT(mpvLibrary, mpv_create)
PLATFORM_LAZY_IMPORT(mpvLibrary, mpv_error_string)
PLATFORM_LAZY_IMPORT(mpvLibrary, mpv_free_node_contents)
PLATFORM_LAZY_IMPORT(mpvLibrary, mpv_get_property)
PLATFORM_LAZY_IMPORT(mpvLibrary, mpv_initialize)
PLATFORM_LAZY_IMPORT(mpvLibrary, mpv_observe_property)
PLATFORM_LAZY_IMPORT(mpvLibrary, mpv_render_context_create)
PLATFORM_LAZY_IMPORT(mpvLibrary, mpv_render_context_free)
PLATFORM_LAZY_IMPORT(mpvLibrary, mpv_render_context_render)
PLATFORM_LAZY_IMPORT(mpvLibrary, mpv_render_context_set_update_callback)
PLATFORM_LAZY_IMPORT(mpvLibrary, mpv_render_context_update)
PLATFORM_LAZY_IMPORT(mpvLibrary, mpv_set_option_string)
PLATFORM_LAZY_IMPORT(mpvLibrary, mpv_set_property)
PLATFORM_LAZY_IMPORT(mpvLibrary, mpv_set_property_string)
PLATFORM_LAZY_IMPORT(mpvLibrary, mpv_set_wakeup_callback)
PLATFORM_LAZY_IMPORT(mpvLibrary, mpv_terminate_destroy)
PLATFORM_LAZY_IMPORT(mpvLibrary, mpv_wait_event)
