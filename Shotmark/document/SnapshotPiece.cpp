#include "Shotmark/document/SnapshotPiece.h"

#include "Shotmark/document/ProjectFileLimits.h"
#include "Shotmark/document/ProjectFileWriter.h"

#include "Platform/JsonWriter.h"
#include "Platform/PiecewiseDeflate.h"

#include <algorithm>
#include <exception>
#include <future>
#include <thread>

namespace Shotmark {

namespace {

// Saves run in the background: a few threads make the first save of a large project quick without
// taking the whole machine.
constexpr std::size_t mostThreads = 4;

// The text of a snapshot goes to the compressor in parts this large, while it is written: it never
// stands whole in memory, and each part is still in the processor's cache when it is compressed.
constexpr std::size_t textPartBytes = std::size_t(64) << 10;

SnapshotPiece writePiece(const ProjectSnapshot& snapshot, Platform::PiecewiseDeflate& deflate) {
    SnapshotPiece piece;
    Platform::JsonWriter out(textPartBytes, [&](std::string_view part) {
        piece.textBytes += part.size();
        piece.structureMarks += ProjectFileLimits::structureCount(part);
        deflate.add(part);
    });
    ProjectFileWriter::writeSnapshot(out, snapshot);
    out.finish();
    piece.compressed = deflate.endPiece();
    return piece;
}

} // namespace

std::vector<std::shared_ptr<const SnapshotPiece>>
SnapshotPiece::writeSideBySide(const std::vector<const ProjectSnapshot*>& snapshots) {
    std::vector<std::shared_ptr<const SnapshotPiece>> pieces(snapshots.size());
    std::vector<std::exception_ptr> failures(snapshots.size());
    const std::size_t shares = std::min(
        {snapshots.size(), mostThreads, std::max<std::size_t>(std::thread::hardware_concurrency(), 1)});
    // A share stops at its first failure: every snapshot before it in the share is written, so the
    // first failure of all is among those recorded.
    const auto writeShare = [&](std::size_t first) {
        Platform::PiecewiseDeflate deflate;
        for (std::size_t i = first; i < snapshots.size(); i += shares) {
            try {
                pieces[i] = std::make_shared<const SnapshotPiece>(writePiece(*snapshots[i], deflate));
            } catch (...) {
                failures[i] = std::current_exception();
                return;
            }
        }
    };
    std::vector<std::future<void>> others;
    for (std::size_t first = 1; first < shares; ++first)
        others.push_back(std::async(std::launch::async, writeShare, first));
    if (shares > 0) writeShare(0);
    for (auto& other : others)
        other.get();
    for (const auto& failure : failures)
        if (failure) std::rethrow_exception(failure);
    return pieces;
}

} // namespace Shotmark
