#pragma once

#include "Shotmark/document/ProjectFile.h"
#include "Shotmark/document/SnapshotTextCache.h"

#include "Platform/JsonWriter.h"

#include <stdexcept>
#include <string>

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

    // With a cache, the snapshots of the file it keeps are copied from it, not written again (the text
    // is the same), and it is told where each snapshot lies in the new text.
    static std::string write(const ProjectFile& file, SnapshotTextCache* cache = nullptr);

    static void writeEntry(Platform::JsonWriter& out, const SubtitleEntry& entry);
    static void writeSnapshot(Platform::JsonWriter& out, const ProjectSnapshot& snapshot);
};

} // namespace Shotmark
