#pragma once

#include "Shotmark/document/RawValueEnum.h"

#include <optional>

namespace Shotmark {

// The text white levels offered for subtitles: graphic white, broadcast and cinema greys, or any other
// colour.
enum class WhiteLevelPreset { graphic, broadcast, cinema, custom };

template <> struct RawValues<WhiteLevelPreset> {
    static constexpr std::array cases{
        std::pair{WhiteLevelPreset::graphic, std::string_view("graphic")},
        std::pair{WhiteLevelPreset::broadcast, std::string_view("broadcast")},
        std::pair{WhiteLevelPreset::cinema, std::string_view("cinema")},
        std::pair{WhiteLevelPreset::custom, std::string_view("custom")},
    };
};

// The grey level of a preset; none for `custom`.
std::optional<double> greyLevel(WhiteLevelPreset preset);
// The preset whose grey the colour is (within 0.005 per component); opacity plays no part.
WhiteLevelPreset detectWhiteLevel(double red, double green, double blue);

} // namespace Shotmark
