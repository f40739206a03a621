#pragma once

#include "Platform/Error.h"
#include "Platform/FileIdentity.h"
#include "Platform/Result.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Platform {

// Whole-file reads and atomic writes: a temporary file in the same folder, flushed and synced,
// then renamed over the target, so a failed write leaves the old file as it was.
class AtomicFile {
public:
    static Result<void, Error> write(const std::filesystem::path& path, std::string_view bytes);
    // The same with the bytes in parts, written one after the other.
    static Result<void, Error> write(const std::filesystem::path& path,
                                     std::span<const std::string_view> parts);
    // The file a write may replace: the one last seen at its path, or none at all.
    struct ExpectedFile {
        std::optional<FileIdentity> identity;
    };
    // The refusal of a write whose path no longer holds the expected file; nothing is written.
    static constexpr std::string_view changedOnDiskKey = "error.fileChangedOnDisk";
    // Writes as `write` does, giving the identity of the file written as the rename left it at `path`,
    // taken from the file itself: another file renamed over it a moment later is not mistaken for it.
    // With `expected`, the file at `path` is replaced only when it is that one, looked at last
    // before the rename.
    static Result<FileIdentity, Error>
    writeIdentified(const std::filesystem::path& path, std::span<const std::string_view> parts,
                    const std::optional<ExpectedFile>& expected = std::nullopt);
    // Reads the whole file; refuses one larger than `maxBytes` ("error.fileTooLarge").
    static Result<std::string, Error> read(const std::filesystem::path& path,
                                           std::size_t maxBytes = std::size_t(1) << 31);
    // The mark of the temporary files of `write`.
    static constexpr std::string_view temporaryMark = ".tmp-";

    // A hidden name beside `target` for a file still being written, ".<name><mark><digits>", within
    // the file system's 255 bytes however long the target's name is. `removeStaleTemporaries` knows
    // those with `temporaryMark` by their extension.
    static std::filesystem::path temporaryPath(const std::filesystem::path& target,
                                               std::string_view mark = temporaryMark);
    // Removes the temporary files that interrupted writes left in `folder` for targets whose name
    // ends in `suffix`; only those untouched for `staleAfter`, so a write under way is left alone.
    static void removeStaleTemporaries(const std::filesystem::path& folder, std::string_view suffix,
                                       std::chrono::seconds staleAfter = std::chrono::minutes(10));
};

} // namespace Platform
