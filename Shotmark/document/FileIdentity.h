#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace Shotmark {

// A file as the system knows it, its device and inode, whatever path spells it: through a link, with
// `..`, or under another name.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    // The regular file `path` leads to, links followed; nothing for anything else or a missing file.
    static std::optional<FileIdentity> of(const std::filesystem::path& path);
    // What stands at `path` itself, a link not followed: a regular file, else nothing.
    static std::optional<FileIdentity> at(const std::filesystem::path& path);

    auto operator<=>(const FileIdentity&) const = default;
};

} // namespace Shotmark
