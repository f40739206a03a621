#pragma once

#include "Shotmark/document/ProjectFile.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Shotmark {

// Reads the JSON text of a project file straight into its records, without a document tree in
// between. Strict where the format is (required keys, types, enumeration values), lenient where it
// says so (optional keys, null, older keys, unknown keys). What one file may hold is bounded by
// ProjectFileLimits, so that a small file cannot inflate into an unbounded number of values. An id
// that a list repeats is renewed (RepeatedIds) and counted in the file's `renewedIds`. Every
// failure throws Platform::Json::DecodeError.
class ProjectFileReader {
public:
    // `json` is read in place when `capacity` (the bytes readable from its start) holds the parser's
    // padding, else copied once.
    static ProjectFile read(std::string_view json, std::size_t capacity);
    static ProjectFile read(const std::string& json) { return read(json, json.capacity()); }

    // One subtitle or snapshot object on its own.
    static SubtitleEntry readEntry(std::string_view json);
    static ProjectSnapshot readSnapshot(std::string_view json);
    // A JSON array of subtitle objects, as the clipboard carries them, within a file's limits.
    static std::vector<SubtitleEntry> readEntries(std::string_view json);
    // The same array under the required `key` of a JSON object, other keys ignored.
    static std::vector<SubtitleEntry> readEntries(std::string_view json, std::string_view key);
};

} // namespace Shotmark
