#pragma once

#include "Shotmark/document/RawValueEnum.h"

namespace Shotmark {

// The four formats of a burned-in movie; the raw value is also the label shown to the user.
enum class ExportPreset { h264High, hevcHigh, prores422, prores4444 };

template <> struct RawValues<ExportPreset> {
    static constexpr std::array cases{
        std::pair{ExportPreset::h264High, std::string_view("H.264 (MP4)")},
        std::pair{ExportPreset::hevcHigh, std::string_view("H.265 / HEVC (MP4)")},
        std::pair{ExportPreset::prores422, std::string_view("ProRes 422 (MOV)")},
        std::pair{ExportPreset::prores4444, std::string_view("ProRes 4444 (MOV)")},
    };
};

} // namespace Shotmark
