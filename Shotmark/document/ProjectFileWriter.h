#pragma once

#include "Shotmark/document/ProjectFile.h"

#include "Platform/JsonWriter.h"

#include <string>

namespace Shotmark {

// Writes a project file's JSON text straight from its records, keys in the record's order. A
// number that is not finite throws Platform::JsonWriter::NonFinite naming where it is.
class ProjectFileWriter {
public:
    static std::string write(const ProjectFile& file);

    static void writeEntry(Platform::JsonWriter& out, const SubtitleEntry& entry);
    static void writeSnapshot(Platform::JsonWriter& out, const ProjectSnapshot& snapshot);
};

} // namespace Shotmark
