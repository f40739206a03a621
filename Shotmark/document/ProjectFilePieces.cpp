/*
 * Assembles a save from compressed snapshot pieces and the text around them. Snapshots missing
 * from the cache are made on another thread while the calling one writes the frame, then filled
 * into a list that runs parallel to the snapshots. The two counts can be asked for straight after
 * write, before any work goes into compress, which has to run before compressedParts.
 */
#include "Shotmark/document/ProjectFilePieces.h"

#include "Platform/PiecewiseDeflate.h"

#include <future>
#include <unordered_map>

namespace Shotmark {

ProjectFilePieces ProjectFilePieces::write(const ProjectFile& file, const SnapshotPieceCache& cache) {
    ProjectFilePieces written;
    if (file.snapshots) written.snapshots_ = *file.snapshots;
    const auto& snapshots = written.snapshots_;
    written.pieces_.resize(snapshots.size());
    // A snapshot that the file holds more than once is made once.
    std::vector<const ProjectSnapshot*> fresh;
    std::unordered_map<const ProjectSnapshot*, std::size_t> freshIndex;
    for (std::size_t i = 0; i < snapshots.size(); ++i) {
        written.pieces_[i] = cache.find(snapshots[i]);
        // Keyed by address, with the place in `fresh` as value: for A, B, A with none cached,
        // `fresh` holds A and B, and the third finds A's place 0 taken.
        if (!written.pieces_[i] && freshIndex.try_emplace(snapshots[i].get(), fresh.size()).second)
            fresh.push_back(snapshots[i].get());
    }
    // Should the rest fail first, the future waits for the pieces' threads before `fresh` goes.
    std::future<std::vector<SnapshotPieceCache::Piece>> made;
    if (!fresh.empty())
        made = std::async(std::launch::async, SnapshotPiece::writeSideBySide, std::cref(fresh));
    written.frame_ = ProjectFileWriter::writeFrame(file, [&] {
        // No future was started when the cache held every snapshot.
        if (!made.valid()) return;
        // Rethrows what the making threw, here inside writeFrame.
        const auto madePieces = made.get();
        for (std::size_t i = 0; i < snapshots.size(); ++i)
            if (!written.pieces_[i]) written.pieces_[i] = madePieces[freshIndex.at(snapshots[i].get())];
    });
    return written;
}

std::size_t ProjectFilePieces::textBytes() const {
    std::size_t bytes = frame_.textBytes;
    // A snapshot held twice counts twice, since its text stands in the file twice.
    for (const auto& piece : pieces_)
        bytes += piece->textBytes;
    return bytes;
}

std::size_t ProjectFilePieces::structureMarks() const {
    std::size_t marks = frame_.structureMarks;
    for (const auto& piece : pieces_)
        marks += piece->structureMarks;
    return marks;
}

// The frame's parts go to the compressor as they stand, a piece ending at each snapshot's place.
void ProjectFilePieces::compress() {
    Platform::PiecewiseDeflate deflate;
    around_.clear();
    auto place = frame_.snapshotPlaces.begin();
    std::size_t partStart = 0;
    for (const std::string_view part : frame_.parts) {
        std::size_t from = 0;
        // Places are offsets into the joined parts, in ascending order. With parts of 10 and 20
        // bytes, place 10 ends a piece at the end of the first part and place 25 falls 15 bytes
        // into the second.
        for (; place != frame_.snapshotPlaces.end() && *place - partStart <= part.size(); ++place) {
            deflate.add(part.substr(from, *place - partStart - from));
            around_.push_back(deflate.endPiece());
            from = *place - partStart;
        }
        // The rest stays in the open piece, which may run on into the next part.
        deflate.add(part.substr(from));
        partStart += part.size();
    }
    around_.push_back(deflate.endLastPiece());
}

std::vector<std::string_view> ProjectFilePieces::compressedParts() const {
    std::vector<std::string_view> parts;
    parts.reserve(around_.size() + pieces_.size());
    // Two snapshots give five parts: text, snapshot, text, snapshot, closing text.
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        parts.push_back(around_[i]);
        parts.push_back(pieces_[i]->compressed);
    }
    parts.push_back(around_.back());
    return parts;
}

// Both lists go together because a piece is matched to its snapshot by index.
void ProjectFilePieces::keepSnapshotsIn(SnapshotPieceCache& cache) const {
    cache.keep(snapshots_, pieces_);
}

} // namespace Shotmark
