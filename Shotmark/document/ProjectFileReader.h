#pragma once

#include "Shotmark/document/ProjectFile.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Shotmark {

// Reads the JSON text of a project file straight into its records, without a document tree in
// between. Strict where the format is (required keys, types, enumeration values), lenient where it
// says so (optional keys, null, older keys, unknown keys). What one file may cost is bounded, so
// that a small file cannot inflate into an unbounded number of values. Every failure throws
// Platform::Json::DecodeError.
class ProjectFileReader {
public:
    // Far above a real project (20,000 subtitles with 20 snapshots is 420,000 subtitles).
    static constexpr std::size_t maxSubtitles = 1'000'000;
    static constexpr std::size_t maxCutPoints = 1'000'000;
    // Records read through the general JSON reader (profile, view state, review results...).
    static constexpr std::size_t maxValuesPerRecord = 1'000'000;
    static constexpr std::size_t maxNesting = 64;
    // Punctuation marks (",:[]{}") in the whole text: the parser indexes every value before reading
    // any, so a text of countless tiny values is refused before it is indexed.
    static constexpr std::size_t maxPunctuation = 24'000'000;

    // `json` is read in place when its spare capacity holds the parser's padding, else copied once.
    static ProjectFile read(const std::string& json);

    // One subtitle or snapshot object on its own.
    static SubtitleEntry readEntry(std::string_view json);
    static ProjectSnapshot readSnapshot(std::string_view json);
};

} // namespace Shotmark
