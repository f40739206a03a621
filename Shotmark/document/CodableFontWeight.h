/*
 * Defines the font weights and pairs each with the text that stands for it, independent of the
 * enumerator's numeric value.
 */
#pragma once

#include "Shotmark/document/RawValueEnum.h"

namespace Shotmark {

enum class CodableFontWeight { regular, medium, semibold, bold, heavy };

template <> struct RawValues<CodableFontWeight> {
    // The array's size follows from the pairs, so a new weight needs its own line here.
    static constexpr std::array cases{
        std::pair{CodableFontWeight::regular, std::string_view("regular")},
        std::pair{CodableFontWeight::medium, std::string_view("medium")},
        std::pair{CodableFontWeight::semibold, std::string_view("semibold")},
        std::pair{CodableFontWeight::bold, std::string_view("bold")},
        std::pair{CodableFontWeight::heavy, std::string_view("heavy")},
    };
};

} // namespace Shotmark
