/*
 * Turns failures into exceptions with a common prefix; non-negative FFmpeg results pass through
 * unchanged, since some calls return a count or an index.
 */
#include "tests/support/FfmpegCheck.h"

#include <stdexcept>

extern "C" {
#include <libavutil/error.h>
}

namespace TestMedia {

void throwMediaError(const std::string& message) {
    throw std::runtime_error("TestMedia: " + message);
}

int checkFfmpeg(int result, const std::string& step) {
    if (result < 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(result, text, sizeof text);
        throwMediaError(step + ": " + text);
    }
    return result;
}

} // namespace TestMedia
