#include "Shotmark/document/MediaFileSystem.h"

#include "Shotmark/document/RelocateError.h"

#include "Platform/RandomSource.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

namespace Shotmark {

namespace {

Platform::Error fileSystemError(const std::string& key, const std::filesystem::path& path, int code) {
    return Platform::Error{key, {path.string()}, path.string() + ": " + std::strerror(code)};
}

std::filesystem::path temporarySibling(const std::filesystem::path& destination) {
    return destination.parent_path() /
           ("." + destination.filename().string() + ".copy-" + std::to_string(Platform::RandomSource::next() % 1000000000ULL));
}

// link() refuses an existing destination, so placing a finished copy never replaces a file.
Platform::Result<void, Platform::Error> linkIntoPlace(const std::filesystem::path& from,
                                                      const std::filesystem::path& to) {
    if (::link(from.c_str(), to.c_str()) == 0) return {};
    const int code = errno;
    if (code == EEXIST) return Platform::fail(RelocateError::alreadyExists(to.filename().string()));
    return Platform::fail(fileSystemError("error.writeFailed", to, code));
}

} // namespace

bool MediaFileSystem::isPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
    return true;
}

Platform::Result<void, Platform::Error>
MediaFileSystem::copyWithoutReplacing(const std::filesystem::path& source,
                                      const std::filesystem::path& destination) {
    const auto temporary = temporarySibling(destination);
    std::error_code error;
    if (!std::filesystem::copy_file(source, temporary, std::filesystem::copy_options::none, error)) {
        std::filesystem::remove(temporary, error);
        return Platform::fail(fileSystemError("error.writeFailed", destination, error ? error.value() : EIO));
    }
    auto placed = linkIntoPlace(temporary, destination);
    std::filesystem::remove(temporary, error);
    return placed;
}

Platform::Result<void, Platform::Error>
MediaFileSystem::moveWithoutReplacing(const std::filesystem::path& source,
                                      const std::filesystem::path& destination) {
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, destination.c_str(), RENAME_NOREPLACE) == 0)
        return {};
    const int code = errno;
    if (code == EEXIST) return Platform::fail(RelocateError::alreadyExists(destination.filename().string()));
    if (code != EINVAL && code != ENOSYS)
        return Platform::fail(fileSystemError("error.moveFailed", source, code));
    // File systems without the no-replace flag: a hard link refuses an existing name too.
    auto linked = linkIntoPlace(source, destination);
    if (!linked) return linked;
    if (::unlink(source.c_str()) != 0)
        return Platform::fail(fileSystemError("error.moveFailed", source, errno));
    return {};
}

bool MediaFileSystem::sameContents(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    if (std::filesystem::equivalent(a, b, error)) return true;
    if (std::filesystem::file_size(a, error) != std::filesystem::file_size(b, error) || error) return false;
    std::ifstream first(a, std::ios::binary);
    std::ifstream second(b, std::ios::binary);
    std::vector<char> bufferA(1 << 16);
    std::vector<char> bufferB(1 << 16);
    while (first && second) {
        first.read(bufferA.data(), static_cast<std::streamsize>(bufferA.size()));
        second.read(bufferB.data(), static_cast<std::streamsize>(bufferB.size()));
        if (first.gcount() != second.gcount() ||
            std::memcmp(bufferA.data(), bufferB.data(), static_cast<std::size_t>(first.gcount())) != 0)
            return false;
    }
    return first.eof() && second.eof();
}

} // namespace Shotmark
