#include "Platform/ReadableFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

Result<ReadableFile, Error> ReadableFile::open(const std::filesystem::path& path) {
    // Non-blocking, so that opening a named pipe cannot hang; the descriptor is checked before any read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return fail(Error{"error.readFailed", {path.string()}, path.string() + ": " + std::strerror(errno)});
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(Error{"error.notRegularFile", {path.string()}, path.string() + ": not a regular file"});
    }
    return ReadableFile(fd, static_cast<std::uint64_t>(info.st_size));
}

ReadableFile::~ReadableFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

} // namespace Platform
