#pragma once

#include "Shotmark/document/ProjectFile.h"
#include "Shotmark/document/ProjectFileWriter.h"
#include "Shotmark/document/SnapshotPieceCache.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Shotmark {

// A project file's text in the pieces that it is compressed in: the text around the snapshots,
// written afresh at every save, and each snapshot's piece, taken from the cache when the last save
// wrote it and made otherwise. Most of a large file is snapshots, so a later save compresses little.
class ProjectFilePieces {
public:
    // New snapshots are made side by side while the rest is written. Throws what ProjectFileWriter
    // throws, a snapshot's failure in its place in the file.
    static ProjectFilePieces write(const ProjectFile& file, const SnapshotPieceCache& cache);

    // What ProjectFileLimits counts of the whole text.
    std::size_t textBytes() const;
    std::size_t structureMarks() const;
    // Compresses the text around the snapshots into pieces of its own, between theirs.
    void compress();
    // Once compressed: the file's bytes, one raw DEFLATE stream of the whole text, in the order they
    // go, as long as this lives.
    std::vector<std::string_view> compressedParts() const;
    void keepSnapshotsIn(SnapshotPieceCache& cache) const;

private:
    std::vector<SnapshotPieceCache::Snapshot> snapshots_;
    std::vector<SnapshotPieceCache::Piece> pieces_;
    ProjectFileWriter::Frame frame_;
    // One more than the snapshots: before each, and the end.
    std::vector<std::string> around_;
};

} // namespace Shotmark
