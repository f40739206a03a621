#pragma once

#include "Shotmark/document/RawValueEnum.h"

namespace Shotmark {

// Writing direction of a subtitle's lines. `automatic` is the case stored as "auto".
enum class TextDirection { automatic, ltr, rtl };

template <> struct RawValues<TextDirection> {
    static constexpr std::array cases{
        std::pair{TextDirection::automatic, std::string_view("auto")},
        std::pair{TextDirection::ltr, std::string_view("ltr")},
        std::pair{TextDirection::rtl, std::string_view("rtl")},
    };
};

} // namespace Shotmark
