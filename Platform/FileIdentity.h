#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

struct stat;

namespace Platform {

// Which file a path led to and in what state: another file renamed over it, or the same one written
// again, compares unequal. A file made where a deleted one was may reuse its inode number, so the
// size and the modification time (to the nanosecond) count too.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    bool operator==(const FileIdentity&) const = default;

    // The file at `path` (through symbolic links); nothing when there is none.
    static std::optional<FileIdentity> of(const std::filesystem::path& path);
    static FileIdentity of(const struct stat& status);
};

} // namespace Platform
