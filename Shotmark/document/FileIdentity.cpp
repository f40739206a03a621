/*
 * Turns a path into a device and inode pair, so that callers can compare files rather than
 * spellings. The two lookups differ in stat against lstat, and share the test that turns failures,
 * folders and other special files into nothing.
 */
#include "Shotmark/document/FileIdentity.h"

#include <sys/stat.h>

namespace Shotmark {

namespace {

std::optional<FileIdentity> regularFile(int outcome, const struct stat& status) {
    if (outcome != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

} // namespace

std::optional<FileIdentity> FileIdentity::of(const std::filesystem::path& path) {
    struct stat status {};
    const int outcome = ::stat(path.c_str(), &status);
    return regularFile(outcome, status);
}

std::optional<FileIdentity> FileIdentity::at(const std::filesystem::path& path) {
    struct stat status {};
    const int outcome = ::lstat(path.c_str(), &status);
    return regularFile(outcome, status);
}

} // namespace Shotmark
