/*
 * Measures a project, as a filled record or as JSON text, against fixed ceilings and answers with
 * an error or nothing. The record check adds up what the main list and the snapshots hold; the
 * text checks need only the byte size and what a scan of the bytes finds, the structure marks and
 * the nesting depth. Nothing here parses JSON, so malformed text still gets a number and no
 * complaint. A count equal to its limit passes.
 */
#include "Shotmark/document/ProjectFileLimits.h"

#include "Shotmark/document/ProjectFileOutline.h"

#include <algorithm>

namespace Shotmark {

namespace {

// Where a scan stands between two blocks of text.
struct ScanState {
    bool inString = false;
    bool escaped = false;
};

// Calls `outside` with every byte that stands outside strings, quotes excluded.
template <class Outside>
void scanOutsideStrings(const unsigned char* bytes, std::size_t size, ScanState& state, Outside&& outside) {
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned char c = bytes[i];
        if (state.inString) {
            if (state.escaped)
                state.escaped = false;
            else if (c == '\\')
                state.escaped = true;
            else if (c == '"')
                state.inString = false;
        } else if (c == '"') {
            state.inString = true;
        } else {
            outside(c);
        }
    }
}

// The limit goes along as the error's one argument; the keys used here hold one %lld.
Platform::Error tooLarge(const char* key, std::size_t limit, const std::string& detail) {
    return Platform::Error{key, {std::to_string(limit)}, "project file: " + detail};
}

} // namespace

std::size_t ProjectFileLimits::structureCount(std::string_view json) {
    return ProjectFileOutline::structureCount(json);
}

// Depth rises before it is compared, so {"a":[1,{"b":2}]} gives 3 and a bare number 0. A closing
// mark with nothing open is passed over, which keeps the unsigned depth from wrapping round;
// bracket kinds are not matched.
std::size_t ProjectFileLimits::nestingDepth(std::string_view json) {
    std::size_t depth = 0, deepest = 0;
    ScanState state;
    scanOutsideStrings(reinterpret_cast<const unsigned char*>(json.data()), json.size(), state,
                       [&](unsigned char c) {
                           if (c == '[' || c == '{')
                               deepest = std::max(deepest, ++depth);
                           else if ((c == ']' || c == '}') && depth > 0)
                               --depth;
                       });
    return deepest;
}

std::optional<Platform::Error> ProjectFileLimits::countsExceeded(const ProjectFile& file) {
    std::size_t subtitles = file.entries.size();
    std::size_t cutPoints = file.cutPoints ? file.cutPoints->size() : 0;
    const std::size_t snapshots = file.snapshots ? file.snapshots->size() : 0;
    // Tested before the loop below, which then visits at most maxSnapshots of them.
    if (snapshots > maxSnapshots)
        return tooLarge("error.projectTooManySnapshots %lld", maxSnapshots, "too many snapshots");
    if (file.snapshots)
        for (const auto& snapshot : *file.snapshots) {
            // The pointers are followed without a test, so the list must hold no null.
            subtitles += snapshot->entries.size();
            cutPoints += snapshot->cutPoints.size();
        }
    if (subtitles > maxSubtitles)
        return tooLarge("error.projectTooManySubtitles %lld", maxSubtitles, "too many subtitles");
    if (cutPoints > maxCutPoints)
        return tooLarge("error.projectTooManyCutPoints %lld", maxCutPoints, "too many cut points");
    if (file.workSections && file.workSections->size() > maxWorkSections)
        return tooLarge("error.projectTooManySections %lld", maxWorkSections, "too many sections");
    return std::nullopt;
}

std::optional<Platform::Error> ProjectFileLimits::textExceeded(std::string_view json) {
    // A text too large is refused without a scan.
    return textExceeded(json.size(), json.size() > maxJsonBytes ? 0 : structureCount(json));
}

std::optional<Platform::Error> ProjectFileLimits::textExceeded(std::size_t bytes,
                                                               std::size_t structureMarks) {
    if (bytes > maxJsonBytes || structureMarks > maxStructure)
        return Platform::Error{"error.projectTooLarge", {}, "project file: JSON text too large"};
    return std::nullopt;
}

// Marks stand in for values here, and the depth scan runs only when their count fits.
bool ProjectFileLimits::recordFits(std::string_view json) {
    return structureCount(json) <= maxValuesPerRecord && nestingDepth(json) <= maxNesting;
}

} // namespace Shotmark
