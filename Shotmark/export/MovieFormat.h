#pragma once

#include "Shotmark/export/ExportPreset.h"

#include <string>
#include <utility>
#include <vector>

extern "C" {
#include <libavutil/pixfmt.h>
}

namespace Shotmark {

// How one kind of movie is encoded: container, video encoder and its settings, and the sound.
struct MovieFormat {
    std::string container{};     // muxer name: "mp4" or "mov"
    std::string fileExtension{}; // "mp4" or "mov"
    std::string videoEncoder{};
    AVPixelFormat pixelFormat = AV_PIX_FMT_NONE;
    std::string codecTag{}; // four characters, or empty for the muxer's own
    std::vector<std::pair<std::string, std::string>> encoderOptions{};
    std::string audioEncoder{}; // empty: the movie has no sound
    int audioBitRate = 0;       // bits per second for compressed sound
    bool fastStart = false;     // index at the front, for playback while downloading

    static MovieFormat forPreset(ExportPreset preset);
    // ProRes 4444 with alpha.
    static MovieFormat proResOverlay();
    // QuickTime Animation with alpha: lossless and small when most of the picture is transparent.
    static MovieFormat animationOverlay();
};

} // namespace Shotmark
