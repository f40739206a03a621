#pragma once

#include <cstdint>
#include <optional>
#include <string>

extern "C" {
#include <libavcodec/codec_par.h>
}

namespace FramewrightCore {

// The four-character code (first character in the most significant byte) by which desktop media
// frameworks name a stream's codec: "avc1", "hvc1", "apch", "aac ", "lpcm", ... Video keeps the
// container's own sample-entry code where it names the same codec (avc3, hev1, a ProRes flavour);
// audio is named by codec, whatever the container's tag (every PCM is "lpcm"). Other codecs give the
// container's code when it has one, else nothing.
std::optional<std::uint32_t> codecFourCC(const AVCodecParameters& parameters);

// FFmpeg's short name of the stream's codec ("opus", "vp9"), for codecs without a code.
std::string ffmpegCodecName(const AVCodecParameters& parameters);

} // namespace FramewrightCore
