#pragma once

#include "Platform/Error.h"

#include <filesystem>
#include <string>

namespace Shotmark {

// An analysis failure for the user: the key names what failed, the detail carries FFmpeg's own text.
Platform::Error mediaError(const std::string& key, const std::filesystem::path& path, int averror);

} // namespace Shotmark
