#pragma once

#include "Platform/Bookmark.h"

#include "Platform/Defaults.h"

#include <map>
#include <optional>
#include <string>

namespace Shotmark {

// The application's bookmarks of media files, by absolute path, in the user defaults. Entries are
// added or replaced, never removed: a moved file leaves its old entry next to the new one.
class MediaBookmarkStore {
public:
    static constexpr const char* defaultsKey = "com.orvane.shotmark.videoBookmarks";

    explicit MediaBookmarkStore(Platform::Defaults& defaults = Platform::Defaults::standard())
        : defaults_(defaults) {}

    // Empty when the stored value is missing or anything in it is not a bookmark.
    std::map<std::string, Platform::Bookmark> load() const;
    std::optional<Platform::Bookmark> bookmark(const std::string& path) const;
    void store(const Platform::Bookmark& bookmark, const std::string& path);
    // Makes and stores a bookmark of the file; a file that cannot be examined is skipped.
    void storeBookmarkOf(const std::filesystem::path& file);

private:
    Platform::Defaults& defaults_;
};

} // namespace Shotmark
