/*
 * Joins the file name and FFmpeg's text for the code into the detail, next to the key and the full
 * path.
 */
#include "Shotmark/analysis/MediaError.h"

extern "C" {
#include <libavutil/error.h>
}

namespace Shotmark {

Platform::Error mediaError(const std::string& key, const std::filesystem::path& path, int averror) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(averror, text, sizeof text);
    return Platform::Error{key, {path.string()}, path.filename().string() + ": " + text};
}

} // namespace Shotmark
