#pragma once

#include "Platform/Error.h"
#include "Platform/Result.h"

#include <chrono>
#include <filesystem>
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
