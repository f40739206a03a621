#pragma once

#include "Shotmark/document/ProjectSnapshot.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Shotmark {

// One snapshot's JSON text compressed as a piece of a project file's stream (Platform::PiecewiseDeflate),
// with what the file's limits count of that text. A snapshot never changes, so neither does its piece.
struct SnapshotPiece {
    std::string compressed;
    std::size_t textBytes = 0;
    std::size_t structureMarks = 0;

    // The pieces of several snapshots, made side by side on a few threads. Throws what the first of
    // them to fail throws, in their order (see ProjectFileWriter::writeSnapshot).
    static std::vector<std::shared_ptr<const SnapshotPiece>>
    writeSideBySide(const std::vector<const ProjectSnapshot*>& snapshots);
};

} // namespace Shotmark
