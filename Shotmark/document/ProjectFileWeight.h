#pragma once

#include "Shotmark/document/ProjectFile.h"
#include "Shotmark/document/ProjectSnapshot.h"
#include "Shotmark/document/SubtitleEntry.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace Shotmark {

// What a part of a project file weighs against ProjectFileLimits, reckoned without writing it and
// never less than the writer writes: every string as the writer escapes it, every number as wide as
// a number is ever written. It costs one look at each byte of the texts.
struct ProjectFileWeight {
    std::size_t subtitles = 0;
    std::size_t cutPoints = 0;
    std::size_t textBytes = 0;
    std::size_t structureMarks = 0;

    ProjectFileWeight& operator+=(const ProjectFileWeight& other);
    ProjectFileWeight& operator-=(const ProjectFileWeight& other);
    friend ProjectFileWeight operator+(ProjectFileWeight sum, const ProjectFileWeight& other) {
        return sum += other;
    }
    // The larger of each count.
    static ProjectFileWeight largest(const ProjectFileWeight& one, const ProjectFileWeight& other);

    // Subtitles as items of an array, their commas included.
    static ProjectFileWeight ofEntries(const std::vector<SubtitleEntry>& entries);
    // A snapshot as an item of the "snapshots" array, its comma included.
    static ProjectFileWeight ofSnapshot(const ProjectSnapshot& snapshot);
    // A record without subtitles, written as it stands (its "snapshots" array, when present, empty);
    // nothing when the writer refuses it.
    static std::optional<ProjectFileWeight> ofFrame(const ProjectFile& frame);

    // This weight, the bound (ofEntries) of `list`, to the byte: every value as it is written, read
    // without writing the texts; nothing when the writer refuses the list. For lists near the limits,
    // where the widest values of the bound, some 50 bytes a subtitle, tip the balance.
    std::optional<ProjectFileWeight> asWritten(const std::vector<SubtitleEntry>& list) const;

    // What `list` weighs as the subtitles of a file of this weight: its bound (ofEntries) or, where
    // the bound says the file could not hold it (kept within, or writable at all) but the width of
    // its numbers may be all that stands between, its weight as written (the bound still when the
    // writer refuses it).
    ProjectFileWeight listWeight(const std::vector<SubtitleEntry>& list) const;

    // Whether a file of this weight stays within the text that snapshots are kept within: what the
    // writer writes and the reader takes, however its text compresses.
    bool fitsInFile() const;
    // Whether the writer writes a file of this weight and the reader takes it, beyond the text that
    // snapshots are kept within too: a list alone may weigh that much, its compression permitting.
    bool writable() const;
    // Whether a file of this weight with `list` as its subtitles does, the list weighed to the byte
    // when its bounds say no.
    bool fitsInFileWith(const std::vector<SubtitleEntry>& list) const;

private:
    bool fitsWithin(std::size_t mostTextBytes) const;
};

} // namespace Shotmark
