/*
 * Keeps all bookmarks as one JSON object in the user defaults, with the media path as key. Nothing
 * is cached: a lookup decodes the whole object, and storing one bookmark loads all of them,
 * changes one and writes the object back.
 */
#include "Shotmark/document/MediaBookmarkStore.h"

#include "Platform/Json.h"

namespace Shotmark {

std::map<std::string, Platform::Bookmark> MediaBookmarkStore::load() const {
    const auto value = defaults_.value(defaultsKey);
    if (!value || !value->is_object()) return {};
    std::map<std::string, Platform::Bookmark> bookmarks;
    try {
        for (const auto& [path, bookmark] : value->items())
            bookmarks[path] = Platform::Json::as<Platform::Bookmark>(bookmark, path);
    } catch (const nlohmann::json::exception&) {
        // One bad entry empties the whole result, including entries already decoded.
        return {};
    }
    return bookmarks;
}

std::optional<Platform::Bookmark> MediaBookmarkStore::bookmark(const std::string& path) const {
    auto bookmarks = load();
    const auto found = bookmarks.find(path);
    if (found == bookmarks.end()) return std::nullopt;
    return found->second;
}

void MediaBookmarkStore::store(const Platform::Bookmark& bookmark, const std::string& path) {
    auto bookmarks = load();
    bookmarks[path] = bookmark;
    nlohmann::ordered_json value = nlohmann::ordered_json::object();
    for (const auto& [key, entry] : bookmarks)
        value[key] = entry;
    // A path that is not UTF-8 is kept with replacement characters; a strict dump would throw.
    const auto text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Parsing the dumped text back gives a value whose strings are all valid UTF-8, replacements
    // included.
    defaults_.set(defaultsKey, nlohmann::json::parse(text));
}

void MediaBookmarkStore::storeBookmarkOf(const std::filesystem::path& file) {
    if (const auto bookmark = Platform::Bookmark::create(file)) store(*bookmark, file.string());
}

} // namespace Shotmark
