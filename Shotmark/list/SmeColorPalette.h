#pragma once

#include "Shotmark/document/CodableColor.h"

#include <array>
#include <string_view>

namespace Shotmark {

// The six text colours offered to subtitles for the deaf and hard of hearing, in menu order; the
// names are shown as they stand.
struct SmeColor {
    std::string_view name;
    CodableColor color;
};

inline constexpr std::array<SmeColor, 6> smeColorPalette{{
    {"White", {1, 1, 1, 1}},
    {"Yellow", {1, 1, 0, 1}},
    {"Cyan", {0, 1, 1, 1}},
    {"Green", {0, 1, 0, 1}},
    {"Magenta", {1, 0, 1, 1}},
    {"Red", {1, 0, 0, 1}},
}};

} // namespace Shotmark
