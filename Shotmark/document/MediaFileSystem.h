#pragma once

#include "Platform/Error.h"
#include "Platform/Result.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stop_token>
#include <string_view>

namespace Shotmark {

// File operations on media that never replace an existing file. Safe on any thread.
class MediaFileSystem {
public:
    // Bytes copied so far and in all; called on the copying thread before the first chunk and after
    // each one.
    using Progress = std::function<void(std::uint64_t done, std::uint64_t total)>;

    // One plain file name: not empty, not "." or "..", no "/", "\", NUL or control character.
    static bool isPlainFileName(std::string_view name);
    // Copies to a temporary name in the destination folder, then renames it into place without
    // replacing; fails with "error.alreadyExists %@" when the destination appeared meanwhile and with
    // "error.cancelled" on a stop request. A source that changes meanwhile (grows, shrinks or is written
    // to) fails with "error.sourceChangedWhileCopying %@". Nothing is left behind on failure.
    static Platform::Result<void, Platform::Error>
    copyWithoutReplacing(const std::filesystem::path& source, const std::filesystem::path& destination,
                         const Progress& progress = {}, std::stop_token stop = {});
    // Renames in place; fails with "error.alreadyExists %@" when the destination exists.
    static Platform::Result<void, Platform::Error>
    moveWithoutReplacing(const std::filesystem::path& source, const std::filesystem::path& destination);
    // The same file, or two files with the same bytes.
    static bool sameContents(const std::filesystem::path& a, const std::filesystem::path& b);
};

} // namespace Shotmark
