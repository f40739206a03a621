#pragma once

#include "Platform/Log.h"

#include <string_view>

namespace FramewrightPlayer {

// The player library's own log: subsystem "com.orvane.framewright", category "Player".
inline void logPlayerError(std::string_view message) {
    Platform::Log::write(Platform::Log::Level::error, "com.orvane.framewright", "Player", message);
}

} // namespace FramewrightPlayer
