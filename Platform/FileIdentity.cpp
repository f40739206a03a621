/*
 * Turns the operating system's status record for a file into a plain comparable value; the path
 * form fetches the record and hands it to the other.
 */
#include "Platform/FileIdentity.h"

#include <sys/stat.h>

namespace Platform {

std::optional<FileIdentity> FileIdentity::of(const std::filesystem::path& path) {
    struct stat status {};
    // Any failure of stat counts, a refused directory as well.
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return of(status);
}

FileIdentity FileIdentity::of(const struct stat& status) {
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::uint64_t>(status.st_size), static_cast<std::int64_t>(status.st_mtim.tv_sec),
            static_cast<std::int64_t>(status.st_mtim.tv_nsec)};
}

} // namespace Platform
