#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>

namespace Platform {

// What finds a file again after a restart, in place of security-scoped bookmarks: its absolute path,
// size, modification time and file identity, so that a file renamed within its folder is found too.
struct Bookmark {
    struct Resolution {
        std::filesystem::path path;
        bool isStale = false; // the file moved or changed since the bookmark was made
    };

    std::filesystem::path path;
    std::uintmax_t size = 0;
    std::int64_t modified = 0; // nanoseconds since the epoch
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    // Nothing when the file cannot be examined.
    static std::optional<Bookmark> create(const std::filesystem::path& file);
    // The file at the bookmarked path, else the same file under another name in the same folder: the
    // same inode with the size and modification time it had. Nothing when neither is there.
    std::optional<Resolution> resolve() const;

    bool operator==(const Bookmark&) const = default;
};

void to_json(nlohmann::ordered_json& json, const Bookmark& bookmark);
void from_json(const nlohmann::json& json, Bookmark& bookmark);

} // namespace Platform
