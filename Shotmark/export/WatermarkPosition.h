#pragma once

#include "Shotmark/document/RawValueEnum.h"

namespace Shotmark {

// Where a watermark sits on the picture, in the order the user is offered them.
enum class WatermarkPosition { topLeft, topRight, bottomLeft, bottomRight, center, tiledDiagonal };

template <> struct RawValues<WatermarkPosition> {
    static constexpr std::array cases{
        std::pair{WatermarkPosition::topLeft, std::string_view("topLeft")},
        std::pair{WatermarkPosition::topRight, std::string_view("topRight")},
        std::pair{WatermarkPosition::bottomLeft, std::string_view("bottomLeft")},
        std::pair{WatermarkPosition::bottomRight, std::string_view("bottomRight")},
        std::pair{WatermarkPosition::center, std::string_view("center")},
        std::pair{WatermarkPosition::tiledDiagonal, std::string_view("tiledDiagonal")},
    };
};

} // namespace Shotmark
