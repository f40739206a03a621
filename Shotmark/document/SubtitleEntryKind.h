#pragma once

#include "Shotmark/document/RawValueEnum.h"

namespace Shotmark {

enum class SubtitleEntryKind { dialogue, soundEffect, music, narrator };

template <> struct RawValues<SubtitleEntryKind> {
    static constexpr std::array cases{
        std::pair{SubtitleEntryKind::dialogue, std::string_view("dialogue")},
        std::pair{SubtitleEntryKind::soundEffect, std::string_view("soundEffect")},
        std::pair{SubtitleEntryKind::music, std::string_view("music")},
        std::pair{SubtitleEntryKind::narrator, std::string_view("narrator")},
    };
};

// Localisation key of the kind's display name: "kind." followed by the raw value.
inline std::string displayNameKey(SubtitleEntryKind kind) {
    return "kind." + std::string(rawValue(kind));
}

} // namespace Shotmark
