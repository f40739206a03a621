#include "Platform/AtomicFile.h"
#include "Platform/ReadableFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

namespace {

Error ioError(const std::string& key, const std::filesystem::path& path, int code) {
    return Error{key, {path.string()}, path.string() + ": " + std::strerror(code)};
}

bool writeAll(int fd, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

constexpr std::string_view temporaryMark = ".tmp-";

std::filesystem::path temporarySibling(const std::filesystem::path& path) {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    auto name = "." + path.filename().string() + std::string(temporaryMark) +
                std::to_string(random() % 1000000000ULL);
    return path.parent_path() / name;
}

// ".<name><suffix>.tmp-<digits>", as temporarySibling makes them.
bool isTemporaryName(std::string_view name, std::string_view suffix) {
    const auto mark = name.rfind(temporaryMark);
    if (!name.starts_with('.') || mark == std::string_view::npos) return false;
    const auto digits = name.substr(mark + temporaryMark.size());
    const auto target = name.substr(1, mark - 1);
    return !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos &&
           target.size() > suffix.size() && target.ends_with(suffix);
}

} // namespace

Result<void, Error> AtomicFile::write(const std::filesystem::path& path, std::string_view bytes) {
    const auto target = path.parent_path().empty() ? std::filesystem::path(".") / path : path;
    const auto temporary = temporarySibling(target);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return fail(ioError("error.writeFailed", target, errno));

    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) ::fchmod(fd, existing.st_mode & 07777);

    const bool complete = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const int savedErrno = errno;
    if (::close(fd) != 0 || !complete) {
        ::unlink(temporary.c_str());
        return fail(ioError("error.writeFailed", target, complete ? errno : savedErrno));
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int renameErrno = errno;
        ::unlink(temporary.c_str());
        return fail(ioError("error.writeFailed", target, renameErrno));
    }
    // Make the rename itself durable.
    const int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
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
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        if (!isTemporaryName(item.path().filename().string(), suffix)) continue;
        if (!item.is_regular_file(error) || item.is_symlink(error)) continue;
        const auto written = item.last_write_time(error);
        if (!error && now - written > staleAfter) std::filesystem::remove(item.path(), error);
    }
}

} // namespace Platform
