#pragma once

#include "Shotmark/document/ProjectFile.h"

#include "Platform/JsonWriter.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Shotmark {

// Writes a project file's JSON text straight from its records, keys in the record's order. A
// number that is not finite throws Platform::JsonWriter::NonFinite naming where it is. The caller
// checks the counts and the finished text against ProjectFileLimits.
class ProjectFileWriter {
public:
    // A small record beyond what the reader takes (ProjectFileLimits); names its key.
    class RecordTooLarge : public std::runtime_error {
    public:
        explicit RecordTooLarge(const std::string& key) : std::runtime_error(key) {}
    };

    // A file's text without the texts of its snapshots, which are written apart and joined in at
    // their places (offsets into the whole text), in order. The text stands in parts, each cut
    // between two values: a large list is written once, never copied into a larger buffer.
    struct Frame {
        std::vector<std::string> parts;
        std::vector<std::size_t> snapshotPlaces;
        std::size_t textBytes = 0;
        std::size_t structureMarks = 0;
    };

    // `atSnapshots` runs where the snapshots stand (only if there are some), so that what it throws
    // comes before the failures of the records after them, in the file's order.
    static Frame writeFrame(const ProjectFile& file, const std::function<void()>& atSnapshots);

    static void writeEntry(Platform::JsonWriter& out, const SubtitleEntry& entry);
    // Subtitles as the file's array of them.
    static void writeEntries(Platform::JsonWriter& out, const std::vector<SubtitleEntry>& entries);
    static void writeSnapshot(Platform::JsonWriter& out, const ProjectSnapshot& snapshot);
};

} // namespace Shotmark
