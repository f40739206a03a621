#pragma once

#include "Shotmark/document/RawValueEnum.h"

namespace Shotmark {

enum class SubtitleHAlignment { left, center, right };

template <> struct RawValues<SubtitleHAlignment> {
    static constexpr std::array cases{
        std::pair{SubtitleHAlignment::left, std::string_view("left")},
        std::pair{SubtitleHAlignment::center, std::string_view("center")},
        std::pair{SubtitleHAlignment::right, std::string_view("right")},
    };
};

// Localisation key of the alignment's title: "alignment." followed by the raw value.
inline std::string titleKey(SubtitleHAlignment alignment) {
    return "alignment." + std::string(rawValue(alignment));
}

} // namespace Shotmark
