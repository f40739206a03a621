#pragma once

#include "Shotmark/document/ProjectFile.h"

#include "Platform/Error.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

namespace Shotmark {

// What one project file may hold. The writer refuses to save beyond these limits and the reader
// refuses to open beyond them, so that every file that is saved opens again. They sit far above a
// real project (a feature film has about 1,500 subtitles) and keep a small hostile file from
// exhausting memory.
class ProjectFileLimits {
public:
    static constexpr std::size_t maxFileBytes = std::size_t(256) << 20;
    // The JSON text, as stored or once inflated.
    static constexpr std::size_t maxJsonBytes = std::size_t(256) << 20;
    // In the list and in every snapshot together.
    static constexpr std::size_t maxSubtitles = 1'000'000;
    static constexpr std::size_t maxSnapshots = 10'000;
    static constexpr std::size_t maxCutPoints = 1'000'000;
    static constexpr std::size_t maxWorkSections = 100'000;
    // Structure marks (",:[]{}" outside strings) of the whole text: the parser indexes every value
    // before reading any, so a text of countless tiny values is refused before it is indexed. A
    // subtitle takes about 35.
    static constexpr std::size_t maxStructure = 40'000'000;
    // One small record read through the general JSON reader (profile, view state, review results...).
    static constexpr std::size_t maxValuesPerRecord = 1'000'000;
    static constexpr std::size_t maxNesting = 64;
    // The JSON text that the project keeps its snapshots within: its compression, which adds at most
    // 1/4096 of the text and a few bytes a piece to it (zlib's bound), then stays within maxFileBytes.
    static constexpr std::size_t maxKeptTextBytes =
        std::min(maxJsonBytes, maxFileBytes - maxFileBytes / 1024);

    // The first limit that the record's counts exceed, as an error for the user.
    static std::optional<Platform::Error> countsExceeded(const ProjectFile& file);
    // The first limit that the JSON text of a whole file exceeds.
    static std::optional<Platform::Error> textExceeded(std::string_view json);
    // The same for a text known by its size and its structure marks.
    static std::optional<Platform::Error> textExceeded(std::size_t bytes, std::size_t structureMarks);
    // Whether the JSON text of one small record stays within its values and nesting.
    static bool recordFits(std::string_view json);

    static std::size_t structureCount(std::string_view json);
    static std::size_t nestingDepth(std::string_view json);
};

} // namespace Shotmark
