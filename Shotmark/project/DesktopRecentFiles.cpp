/*
 * Turns the bookmarks of an XBEL file into local paths ordered by last use. read loads the file,
 * passes each href through localPath and percentDecoded, and skips those that yield no path. It
 * does not check whether the files still exist. standardFile only names the usual place of the
 * list and opens nothing; read takes whatever path it is given.
 */
#include "Shotmark/project/DesktopRecentFiles.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

namespace Shotmark {

namespace {

std::optional<std::string> percentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            decoded += text[at];
            continue;
        }
        // Two characters must follow the sign: in "a%2" it stands at 1, and 1 + 2 reaches the size
        // 3, so the whole text is refused.
        if (at + 2 >= text.size()) return std::nullopt;
        // A copy of just two characters, because strtol needs a terminated string and would read
        // on: "%204" has to give 0x20 and then "4".
        const std::string hex(text.substr(at + 1, 2));
        char* end = nullptr;
        const long value = std::strtol(hex.c_str(), &end, 16);
        if (end != hex.c_str() + 2 || value == 0) return std::nullopt;
        decoded += static_cast<char>(value);
        at += 2;
    }
    return decoded;
}

// Only local files: "file:///path"; other hosts and schemes are left out.
std::optional<std::filesystem::path> localPath(std::string_view uri) {
    constexpr std::string_view prefix = "file://";
    if (!uri.starts_with(prefix) || uri.size() <= prefix.size() || uri[prefix.size()] != '/')
        return std::nullopt;
    auto path = percentDecoded(uri.substr(prefix.size()));
    if (!path) return std::nullopt;
    return std::filesystem::path(*path);
}

struct UsedFile {
    std::filesystem::path path;
    std::string lastUse; // ISO 8601 in UTC, so text order is time order
};

} // namespace

std::filesystem::path DesktopRecentFiles::standardFile() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data) return std::filesystem::path(data) / "recently-used.xbel";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local" / "share" / "recently-used.xbel";
}

std::vector<std::filesystem::path> DesktopRecentFiles::read(const std::filesystem::path& file) {
    pugi::xml_document document;
    if (!document.load_file(file.c_str())) return {};
    std::vector<UsedFile> used;
    for (const auto& bookmark : document.child("xbel").children("bookmark")) {
        auto path = localPath(bookmark.attribute("href").as_string());
        if (!path) continue;
        const std::string modified = bookmark.attribute("modified").as_string();
        const std::string visited = bookmark.attribute("visited").as_string();
        // The later of the two times counts; a missing attribute reads as empty text, which sorts
        // before any time.
        used.push_back({std::move(*path), std::max(modified, visited)});
    }
    std::stable_sort(used.begin(), used.end(),
                     [](const UsedFile& a, const UsedFile& b) { return a.lastUse > b.lastUse; });
    std::vector<std::filesystem::path> paths;
    for (auto& file : used)
        paths.push_back(std::move(file.path));
    return paths;
}

} // namespace Shotmark
