/*
 * Copies, moves and compares media files through Linux calls. A copy reads from an open source
 * into a temporary file, checks that the source did not change, flushes the data to disk and only
 * then gives the file its final name. Moves share that last step, which refuses a name already
 * taken. The calls report failures as error results, built from errno or from RelocateError, and
 * the copy's temporary is cleaned up in one place, by copyWithoutReplacing.
 */
#include "Shotmark/document/MediaFileSystem.h"

#include "Shotmark/document/RelocateError.h"

#include "Platform/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Shotmark {

namespace {

using Path = std::filesystem::path;
using Outcome = Platform::Result<void, Platform::Error>;

// Large enough to copy at disk speed, small enough to answer a stop request at once.
constexpr std::size_t chunkBytes = 8 << 20;

// The code is a parameter so that callers can save errno before another call changes it.
Platform::Error fileSystemError(const std::string& key, const Path& path, int code) {
    return Platform::Error{key, {path.string()}, path.string() + ": " + std::strerror(code)};
}

// A file descriptor closed when it goes.
class OpenFile {
public:
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    ~OpenFile() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    explicit operator bool() const { return descriptor_ >= 0; }
    int get() const { return descriptor_; }
    // Closes now, so that a failing close (a full disk on a network file system) is seen.
    int close() {
        const int result = ::close(descriptor_);
        // Forgotten even when close fails: Linux has released the number by then, and a second
        // close from the destructor could hit a file opened since on another thread.
        descriptor_ = -1;
        return result;
    }

private:
    int descriptor_;
};

// Kernel copy where the file systems allow it, else through a buffer; -1 with errno on failure.
ssize_t copyChunk(int in, int out, std::size_t bytes, bool& kernelCopy) {
    if (kernelCopy) {
        // Null offsets make the call use and advance both file positions, so the buffered copy can
        // carry on from the same place if the kernel copy stops being possible later.
        const ssize_t copied = ::copy_file_range(in, nullptr, out, nullptr, bytes, 0);
        if (copied >= 0 || (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP))
            return copied;
        // The caller's flag stays off for the rest of this copy, so the refused call is not tried
        // again for each chunk.
        kernelCopy = false;
    }
    static thread_local std::vector<char> buffer(1 << 20);
    const ssize_t read = ::read(in, buffer.data(), std::min(bytes, buffer.size()));
    if (read <= 0) return read;
    // A write may take fewer bytes than offered, so the rest is offered again until the whole read
    // is out.
    for (ssize_t written = 0; written < read;) {
        const ssize_t step = ::write(out, buffer.data() + written, static_cast<std::size_t>(read - written));
        if (step < 0) return -1;
        written += step;
    }
    return read;
}

// The same size and modification time: the bytes were not changed in between.
bool sameVersion(const struct stat& before, const struct stat& after) {
    return before.st_size == after.st_size && before.st_mtim.tv_sec == after.st_mtim.tv_sec &&
           before.st_mtim.tv_nsec == after.st_mtim.tv_nsec;
}

// Copies the source as it was examined (`info`); a source that ends early, grows or is written to
// meanwhile fails the copy, which would match neither version.
Outcome copyBytes(int in, const struct stat& info, int out, const Path& source, const Path& destination,
                  const MediaFileSystem::Progress& progress, const std::stop_token& stop) {
    const auto total = static_cast<std::uint64_t>(info.st_size);
    bool kernelCopy = true;
    std::uint64_t done = 0;
    if (progress) progress(0, total);
    while (done < total) {
        if (stop.stop_requested()) return Platform::fail(RelocateError::cancelled());
        // The last chunk is cut to what remains: 20 MiB goes in steps of at most 8, 8 and 4. Bytes
        // appended to the source meanwhile are therefore never copied; the check after the loop
        // notices them.
        const ssize_t copied =
            copyChunk(in, out, std::min<std::uint64_t>(chunkBytes, total - done), kernelCopy);
        if (copied < 0) {
            if (errno == EINTR) continue;
            return Platform::fail(fileSystemError("error.writeFailed", destination, errno));
        }
        // No bytes before the total is reached means that the source has become shorter.
        if (copied == 0) return Platform::fail(RelocateError::sourceChanged(source.filename().string()));
        done += static_cast<std::uint64_t>(copied);
        if (progress) progress(done, total);
    }
    struct stat after {};
    if (::fstat(in, &after) != 0) return Platform::fail(fileSystemError("error.readFailed", source, errno));
    if (!sameVersion(info, after))
        return Platform::fail(RelocateError::sourceChanged(source.filename().string()));
    return {};
}

// The finished file takes its name only if no file has it: a copy never replaces anything.
Outcome placeWithoutReplacing(const Path& from, const Path& to, const std::string& failureKey) {
    // The kernel checks the name and renames in one step, so a file created by another program in
    // between cannot be overwritten, as it could after a separate existence check.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    int code = errno;
    if (code == EEXIST) return Platform::fail(RelocateError::alreadyExists(to.filename().string()));
    if (code != EINVAL && code != ENOSYS) return Platform::fail(fileSystemError(failureKey, from, code));
    // File systems without the no-replace flag: a hard link refuses an existing name too.
    if (::link(from.c_str(), to.c_str()) != 0) {
        code = errno;
        if (code == EEXIST) return Platform::fail(RelocateError::alreadyExists(to.filename().string()));
        return Platform::fail(fileSystemError(failureKey, to, code));
    }
    // Until this succeeds, both names lead to the same file.
    if (::unlink(from.c_str()) != 0) return Platform::fail(fileSystemError(failureKey, from, errno));
    return {};
}

Outcome copyThroughTemporary(int in, const struct stat& info, const Path& source, const Path& destination,
                             const Path& temporary, const MediaFileSystem::Progress& progress,
                             const std::stop_token& stop) {
    // O_EXCL refuses a temporary name already in use. The copy asks for the source's permissions
    // plus owner write, so a source with mode 0444 asks for 0644, less the umask.
    OpenFile out(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, (info.st_mode & 0777) | S_IWUSR));
    if (!out) return Platform::fail(fileSystemError("error.writeFailed", destination, errno));
    auto copied = copyBytes(in, info, out.get(), source, destination, progress, stop);
    if (!copied) return copied;
    // Flushed and closed before the rename, so that a write error reported late still fails the
    // copy while the final name is unused.
    if (::fsync(out.get()) != 0 || out.close() != 0)
        return Platform::fail(fileSystemError("error.writeFailed", destination, errno));
    return placeWithoutReplacing(temporary, destination, "error.writeFailed");
}

} // namespace

bool MediaFileSystem::isPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // Read as unsigned, so that bytes of UTF-8 letters from 0x80 up do not turn negative and pass
    // for control characters.
    for (const unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
    return true;
}

Outcome MediaFileSystem::copyWithoutReplacing(const Path& source, const Path& destination,
                                              const Progress& progress, std::stop_token stop) {
    OpenFile in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (!in) return Platform::fail(fileSystemError("error.readFailed", source, errno));
    struct stat info {};
    // Examines the open descriptor, not the path, so the size and times belong to the very file
    // being read.
    if (::fstat(in.get(), &info) != 0)
        return Platform::fail(fileSystemError("error.readFailed", source, errno));
    if (!S_ISREG(info.st_mode)) return Platform::fail(fileSystemError("error.readFailed", source, EISDIR));
    const Path temporary = Platform::AtomicFile::temporaryPath(destination, ".copy-");
    auto copied = copyThroughTemporary(in.get(), info, source, destination, temporary, progress, stop);
    // A finished copy has already given up its temporary name, so only a failure needs this.
    if (!copied) ::unlink(temporary.c_str());
    return copied;
}

Outcome MediaFileSystem::moveWithoutReplacing(const Path& source, const Path& destination) {
    // A rename cannot cross file systems; such a move fails with this key and is not turned into a
    // copy.
    return placeWithoutReplacing(source, destination, "error.moveFailed");
}

bool MediaFileSystem::sameContents(const Path& a, const Path& b) {
    std::error_code error;
    if (std::filesystem::equivalent(a, b, error)) return true;
    // When both sizes fail they compare equal, and the error test catches that; when one fails,
    // the sizes differ.
    if (std::filesystem::file_size(a, error) != std::filesystem::file_size(b, error) || error) return false;
    std::ifstream first(a, std::ios::binary);
    std::ifstream second(b, std::ios::binary);
    std::vector<char> bufferA(1 << 16);
    std::vector<char> bufferB(1 << 16);
    // The final read is usually short and ends the loop, yet its bytes are still compared by
    // count. A file of exactly 65536 bytes takes one more read, of nothing, to reach its end.
    while (first && second) {
        first.read(bufferA.data(), static_cast<std::streamsize>(bufferA.size()));
        second.read(bufferB.data(), static_cast<std::streamsize>(bufferB.size()));
        if (first.gcount() != second.gcount() ||
            std::memcmp(bufferA.data(), bufferB.data(), static_cast<std::size_t>(first.gcount())) != 0)
            return false;
    }
    // A file that could not be opened or read stops the loop without reaching its end, and so
    // counts as different.
    return first.eof() && second.eof();
}

} // namespace Shotmark
