#pragma once

#include "Platform/Error.h"
#include "Platform/Result.h"

#include <filesystem>
#include <string_view>

namespace Shotmark {

// File operations on media that never replace an existing file.
class MediaFileSystem {
public:
    // One plain file name: not empty, not "." or "..", no "/", "\", NUL or control character.
    static bool isPlainFileName(std::string_view name);
    // Copies to a temporary name in the destination folder, then links it into place; fails with
    // "error.alreadyExists %@" when the destination appeared meanwhile. Nothing is left behind on failure.
    static Platform::Result<void, Platform::Error>
    copyWithoutReplacing(const std::filesystem::path& source, const std::filesystem::path& destination);
    // Renames in place; fails with "error.alreadyExists %@" when the destination exists.
    static Platform::Result<void, Platform::Error>
    moveWithoutReplacing(const std::filesystem::path& source, const std::filesystem::path& destination);
    // The same file, or two files with the same bytes.
    static bool sameContents(const std::filesystem::path& a, const std::filesystem::path& b);
};

} // namespace Shotmark
