/*
 * Replaces files whole by writing a temporary file beside the target, flushing it and renaming it
 * over the target, so a reader finds either the old content or the new. Each failure before the
 * rename removes the temporary file and leaves the target as it was. Leftovers of interrupted
 * writes are recognised by their name and removed by age. Reading is capped at a size given by the
 * caller.
 */
#include "Platform/AtomicFile.h"
#include "Platform/RandomSource.h"
#include "Platform/ReadableFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

namespace {

// The code is passed in because cleanup calls made before the report may overwrite errno.
Error ioError(const std::string& key, const std::filesystem::path& path, int code) {
    return Error{key, {path.string()}, path.string() + ": " + std::strerror(code)};
}

bool writeAll(int fd, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        // write() may take fewer bytes than asked, so the loop goes on from where it stopped; a
        // call interrupted by a signal is repeated.
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// File systems take names of at most this many bytes.
constexpr std::size_t longestName = 255;

// The longest start of `text` within `bytes`, not cutting a UTF-8 sequence in two.
std::string_view utf8Prefix(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    // text[bytes] is the first byte to be dropped. If it continues a sequence, the cut moves left:
    // "aé" is 3 bytes, and a limit of 2 would split the é, so only "a" is kept.
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80)
        --bytes;
    return text.substr(0, bytes);
}

// ".<name><suffix>.tmp-<digits>", as temporaryPath makes them.
bool isTemporaryName(std::string_view name, std::string_view suffix) {
    // The last mark counts, so a target whose own name contains the mark is still taken apart
    // correctly.
    const auto mark = name.rfind(AtomicFile::temporaryMark);
    if (!name.starts_with('.') || mark == std::string_view::npos) return false;
    const auto digits = name.substr(mark + AtomicFile::temporaryMark.size());
    const auto target = name.substr(1, mark - 1);
    return !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos &&
           target.size() > suffix.size() && target.ends_with(suffix);
}

// Writes `parts` to the new file `temporary`, with the mode of `target`, flushed to the disk; on a
// failure the temporary file is gone.
Result<FileIdentity, Error> writeTemporary(const std::filesystem::path& temporary,
                                           const std::filesystem::path& target,
                                           std::span<const std::string_view> parts) {
    // O_EXCL makes a clash with an existing name an error instead of overwriting that file.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return fail(ioError("error.writeFailed", target, errno));

    struct stat existing {};
    // The rename puts a new inode in place of the target, so the target's permissions have to be
    // copied over first. Without a target, 0644 less the umask stays.
    if (::stat(target.c_str(), &existing) == 0) ::fchmod(fd, existing.st_mode & 07777);

    struct stat written {};
    // The chain stops at the first failure. fstat comes last so that the identity describes the
    // file with all its bytes written.
    const bool complete =
        std::all_of(parts.begin(), parts.end(), [fd](std::string_view part) { return writeAll(fd, part); }) &&
        ::fsync(fd) == 0 && ::fstat(fd, &written) == 0;
    // Saved because close() may overwrite errno. close() stands first in the condition below so
    // that the descriptor is released on both paths.
    const int savedErrno = errno;
    if (::close(fd) != 0 || !complete) {
        ::unlink(temporary.c_str());
        return fail(ioError("error.writeFailed", target, complete ? errno : savedErrno));
    }
    return FileIdentity::of(written);
}

// Makes a rename in `folder` durable.
void syncFolder(const std::filesystem::path& folder) {
    // A folder that cannot be opened is passed over without an error, as the rename has already
    // happened.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace

// A name too long for the mark loses the end of its stem, never its extension.
std::filesystem::path AtomicFile::temporaryPath(const std::filesystem::path& target, std::string_view mark) {
    const std::string digits = std::to_string(RandomSource::next() % 1000000000ULL);
    const std::string name = target.filename().string();
    const std::string extension = target.extension().string();
    // The 1 is for the leading dot. With a mark of 5 bytes and 9 digits, 240 bytes remain: a
    // 251-byte name ending in ".srt" keeps 236 bytes of stem plus the extension, 255 in all. The
    // subtraction is unsigned, so the mark must stay well below 255 bytes.
    const std::size_t room = longestName - 1 - mark.size() - digits.size();
    std::string kept(name);
    if (kept.size() > room) {
        const std::string_view stem = std::string_view(name).substr(0, name.size() - extension.size());
        kept = std::string(utf8Prefix(stem, room > extension.size() ? room - extension.size() : 0)) +
               (extension.size() < room ? extension : std::string());
    }
    // The temporary file shares the target's folder because rename() cannot cross file systems.
    return target.parent_path() / ("." + kept + std::string(mark) + digits);
}

Result<void, Error> AtomicFile::write(const std::filesystem::path& path, std::string_view bytes) {
    return write(path, std::span(&bytes, 1));
}

Result<void, Error> AtomicFile::write(const std::filesystem::path& path,
                                      std::span<const std::string_view> parts) {
    auto written = writeIdentified(path, parts);
    if (!written) return fail(written.error());
    return {};
}

// A rename keeps the file's inode, size and modification time: what fstat sees before it is what
// the target holds after it.
Result<FileIdentity, Error> AtomicFile::writeIdentified(const std::filesystem::path& path,
                                                        std::span<const std::string_view> parts,
                                                        const std::optional<ExpectedFile>& expected) {
    // A bare file name has an empty parent path, which syncFolder() could not open; "./" gives it
    // one.
    const auto target = path.parent_path().empty() ? std::filesystem::path(".") / path : path;
    const auto temporary = temporaryPath(target);
    auto written = writeTemporary(temporary, target, parts);
    if (!written) return written;
    // Compared only after the new bytes are on disk, so that a change made during the slow write
    // is noticed too.
    if (expected && FileIdentity::of(target) != expected->identity) {
        ::unlink(temporary.c_str());
        return fail(Error{std::string(changedOnDiskKey),
                          {target.string()},
                          target.string() + ": changed on disk since it was last read or written"});
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int renameErrno = errno;
        ::unlink(temporary.c_str());
        return fail(ioError("error.writeFailed", target, renameErrno));
    }
    syncFolder(target.parent_path());
    return written;
}

Result<std::string, Error> AtomicFile::read(const std::filesystem::path& path, std::size_t maxBytes) {
    auto file = ReadableFile::open(path);
    if (!file) return fail(file.error());
    if (file->size() > maxBytes)
        return fail(Error{"error.fileTooLarge", {path.string()}, path.string() + ": file too large"});
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(file->size()));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(file->descriptor(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(ioError("error.readFailed", path, errno));
        }
        if (n == 0) break;
        // The size is checked again while reading because the file may grow after it was opened.
        // Exactly maxBytes is still accepted.
        if (bytes.size() + static_cast<std::size_t>(n) > maxBytes)
            return fail(Error{"error.fileTooLarge", {path.string()}, path.string() + ": file too large"});
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

void AtomicFile::removeStaleTemporaries(const std::filesystem::path& folder, std::string_view suffix,
                                        std::chrono::seconds staleAfter) {
    std::error_code error;
    const auto now = std::filesystem::file_time_type::clock::now();
    // With the error code passed in, a folder that cannot be opened gives an empty loop instead of
    // an exception.
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        if (!isTemporaryName(item.path().filename().string(), suffix)) continue;
        // is_regular_file() follows links, so symbolic links need a test of their own.
        if (!item.is_regular_file(error) || item.is_symlink(error)) continue;
        const auto written = item.last_write_time(error);
        // The age limit spares files that a write still under way is using: with a limit of 3600
        // s, one written 600 s ago stays.
        if (!error && now - written > staleAfter) std::filesystem::remove(item.path(), error);
    }
}

} // namespace Platform
