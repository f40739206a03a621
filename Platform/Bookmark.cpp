/*
 * Records which file a path named and finds it again later. Creating, resolving at the old path
 * and searching the folder all start from the same stat call, whose results are compared with the
 * stored fields in two halves: which file it is, and whether its content seems unchanged. The JSON
 * functions carry those fields through storage.
 */
#include "Platform/Bookmark.h"

#include "Platform/Json.h"

#include <sys/stat.h>

namespace Platform {

namespace {

// stat follows symbolic links, so a link to a regular file passes, while a folder or a dangling
// link gives nothing.
std::optional<struct stat> regularFileStatus(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return status;
}

// Whole seconds and the rest in one number: 2 s and 5 ns become 2'000'000'005.
std::int64_t modificationNanoseconds(const struct stat& status) {
    return static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
}

bool sameIdentity(const struct stat& status, const Bookmark& bookmark) {
    return static_cast<std::uint64_t>(status.st_dev) == bookmark.device &&
           static_cast<std::uint64_t>(status.st_ino) == bookmark.inode;
}

bool sameVersion(const struct stat& status, const Bookmark& bookmark) {
    return static_cast<std::uintmax_t>(status.st_size) == bookmark.size &&
           modificationNanoseconds(status) == bookmark.modified;
}

} // namespace

std::optional<Bookmark> Bookmark::create(const std::filesystem::path& file) {
    const auto status = regularFileStatus(file);
    // A relative path would name another file once the working directory changes, so it gets no
    // bookmark.
    if (!status || !file.is_absolute()) return std::nullopt;
    return Bookmark{file, static_cast<std::uintmax_t>(status->st_size), modificationNanoseconds(*status),
                    static_cast<std::uint64_t>(status->st_dev), static_cast<std::uint64_t>(status->st_ino)};
}

std::optional<Bookmark::Resolution> Bookmark::resolve() const {
    if (const auto status = regularFileStatus(path)) {
        // The path wins over the identity: a different regular file now at this path is still
        // returned, only marked stale.
        return Resolution{path, !(sameIdentity(*status, *this) && sameVersion(*status, *this))};
    }
    // A freed inode number goes to the next file made, so the number alone does not tell the file:
    // a renamed file still has the size and time it had.
    std::error_code error;
    // Looks at the folder's own entries, not at subfolders. A folder that cannot be opened sets
    // `error` and leaves the loop empty.
    for (const auto& candidate : std::filesystem::directory_iterator(path.parent_path(), error)) {
        const auto status = regularFileStatus(candidate.path());
        if (status && sameIdentity(*status, *this) && sameVersion(*status, *this))
            return Resolution{candidate.path(), true};
    }
    return std::nullopt;
}

void to_json(nlohmann::ordered_json& json, const Bookmark& bookmark) {
    json = nlohmann::ordered_json{{"path", bookmark.path.string()},
                                  {"size", bookmark.size},
                                  {"modified", bookmark.modified},
                                  {"device", bookmark.device},
                                  {"inode", bookmark.inode}};
}

// Reads the keys that to_json writes; a key renamed in one of the two alone breaks the round trip.
void from_json(const nlohmann::json& json, Bookmark& bookmark) {
    bookmark.path = Json::required<std::string>(json, "path");
    bookmark.size = static_cast<std::uintmax_t>(Json::required<std::int64_t>(json, "size"));
    bookmark.modified = Json::required<std::int64_t>(json, "modified");
    bookmark.device = static_cast<std::uint64_t>(Json::required<std::int64_t>(json, "device"));
    bookmark.inode = static_cast<std::uint64_t>(Json::required<std::int64_t>(json, "inode"));
}

} // namespace Platform
