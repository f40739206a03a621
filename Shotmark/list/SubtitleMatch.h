#pragma once

#include "Shotmark/list/MatchField.h"

#include "Platform/Uuid.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Shotmark {

// One match of a search in one line of one subtitle. Identified by `id` alone: every search makes
// new ids, so a list of matches compares equal only to itself.
struct SubtitleMatch {
    // Byte offsets into the line's UTF-8 text as it was searched.
    struct ByteRange {
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    Platform::Uuid id = Platform::Uuid::random();
    Platform::Uuid entryID;
    std::int64_t entryIndex = 0;
    MatchField field = MatchField::line1();
    ByteRange range;
    std::string matchedText;
    // In user-perceived characters (grapheme clusters).
    std::int64_t characterOffset = 0;
    std::int64_t characterLength = 0;

    bool operator==(const SubtitleMatch& other) const { return id == other.id; }
};

} // namespace Shotmark
