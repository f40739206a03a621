/*
 * Keeps the recent projects as one JSON array in the defaults, in display order with the newest
 * recorded first. A change reads the whole list, edits it in memory and writes it back whole. What
 * is called a bookmark here is the project's normalised absolute path, which is Base64 text in the
 * stored form. Rows for display are built from the entries at each request, with existence and
 * date taken from the disk at that moment.
 */
#include "Shotmark/project/RecentProjectStore.h"

#include "Platform/Base64.h"
#include "Platform/Uuid.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

namespace Shotmark {

namespace {

constexpr const char* projectExtension = ".shotmark";

std::optional<Platform::Date> modificationDate(const std::filesystem::path& file) {
    std::error_code error;
    const auto written = std::filesystem::last_write_time(file, error);
    if (error) return std::nullopt;
    // The file clock's epoch is not fixed by the standard, so the time is converted to the system
    // clock before it is read as Unix seconds.
    const auto sinceEpoch = std::chrono::file_clock::to_sys(written).time_since_epoch();
    return Platform::Date::fromUnixSeconds(std::chrono::duration<double>(sinceEpoch).count());
}

// Every occurrence of the home folder's path becomes "~".
std::string withHomeAbbreviated(const std::string& path) {
    const char* home = std::getenv("HOME");
    const std::string homePath =
        home ? std::filesystem::path(home).lexically_normal().string() : std::string();
    // An empty home path would match at each position without moving on, and "/" would turn each
    // slash into "~"; both leave the path as it is.
    if (homePath.empty() || homePath == "/") return path;
    std::string abbreviated;
    std::size_t from = 0;
    // With the home "/home/me", the path "/home/me/Films" matches at 0, "~" is appended and `from`
    // becomes 8; the rest, "/Films", is added after the loop.
    for (auto at = path.find(homePath); at != std::string::npos; at = path.find(homePath, from)) {
        abbreviated.append(path, from, at - from).append("~");
        from = at + homePath.size();
    }
    return abbreviated.append(path, from, std::string::npos);
}

std::optional<RecentProjectStore::Entry> readEntry(const nlohmann::json& object) {
    if (!object.is_object()) return std::nullopt;
    const auto id = object.find("bookmarkID");
    const auto data = object.find("bookmarkData");
    const auto name = object.find("name");
    const auto date = object.find("lastOpenedDate");
    if (id == object.end() || data == object.end() || name == object.end() || date == object.end())
        return std::nullopt;
    // Types are checked before reading because the JSON library throws when a value is read as the
    // wrong type.
    if (!id->is_string() || !data->is_string() || !name->is_string() || !date->is_number())
        return std::nullopt;
    auto bytes = Platform::Base64::decode(data->get<std::string>());
    if (!bytes) return std::nullopt;
    return RecentProjectStore::Entry{id->get<std::string>(), std::move(*bytes), name->get<std::string>(),
                                     Platform::Date{date->get<double>()}};
}

RecentProjectStore::Entry makeEntry(std::string bookmark, const std::filesystem::path& file,
                                    Platform::Date date) {
    // A project recorded again gets a new random id, so an id stands for one entry, not lastingly
    // for one file.
    return {Platform::Uuid::random().string(), std::move(bookmark), file.stem().string(), date};
}

} // namespace

RecentProjectStore::RecentProjectStore(Platform::Defaults& defaults) : defaults_(defaults) {}

std::vector<RecentProjectStore::Entry> RecentProjectStore::load() const {
    const auto stored = defaults_.value(listKey);
    if (!stored || !stored->is_array()) return {};
    std::vector<Entry> entries;
    for (const auto& object : *stored) {
        auto entry = readEntry(object);
        // One unreadable entry makes the whole list read as empty instead of shortening it. A
        // following record() then saves a list with just its own project.
        if (!entry) return {};
        entries.push_back(std::move(*entry));
    }
    return entries;
}

void RecentProjectStore::save(const std::vector<Entry>& entries) {
    auto list = nlohmann::json::array();
    for (const auto& entry : entries) {
        // JSON has no NaN or infinity, so such a date abandons the save before anything is written
        // and the stored list stays as it was.
        if (!std::isfinite(entry.lastOpenedDate.secondsSinceReferenceDate)) return;
        nlohmann::json object;
        object["bookmarkID"] = entry.bookmarkID;
        // Base64 lets a path whose bytes are not valid UTF-8 be stored in a JSON string.
        object["bookmarkData"] = Platform::Base64::encode(entry.bookmarkData);
        object["name"] = entry.name;
        object["lastOpenedDate"] = entry.lastOpenedDate.secondsSinceReferenceDate;
        list.push_back(std::move(object));
    }
    defaults_.set(listKey, std::move(list));
}

// The file need not exist. A relative path is taken from the current directory:
// "films/./a.shotmark" in "/home/me" gives "/home/me/films/a.shotmark". This one form is what lets
// record() find duplicates by comparing paths.
std::optional<std::string> RecentProjectStore::makeBookmark(const std::filesystem::path& file) {
    if (file.empty()) return std::nullopt;
    std::error_code error;
    const auto absolute = std::filesystem::absolute(file, error);
    if (error) return std::nullopt;
    std::string bookmark = absolute.lexically_normal().string();
    if (bookmark.find('\0') != std::string::npos) return std::nullopt;
    return bookmark;
}

// Checks the stored text without looking at the disk, so a deleted project still resolves; an
// empty text, a NUL or a relative path gives none.
std::optional<std::filesystem::path> RecentProjectStore::resolve(const Entry& entry) const {
    if (entry.bookmarkData.empty() || entry.bookmarkData.find('\0') != std::string::npos) return std::nullopt;
    std::filesystem::path path(entry.bookmarkData);
    if (!path.is_absolute()) return std::nullopt;
    return path.lexically_normal();
}

void RecentProjectStore::record(const std::filesystem::path& projectFile) {
    auto bookmark = makeBookmark(projectFile);
    if (!bookmark) return;
    const std::filesystem::path target(*bookmark);
    auto entries = load();
    // Removing the old entry before the insertion moves a known project to the front instead of
    // listing it twice. Entries that do not resolve differ from the target and stay.
    std::erase_if(entries, [&](const Entry& entry) { return resolve(entry) == target; });
    entries.insert(entries.begin(), makeEntry(*bookmark, target, Platform::Date::now()));
    // Cuts from the end, where the entries recorded longest ago are.
    if (entries.size() > capacity) entries.resize(capacity);
    save(entries);
}

void RecentProjectStore::migrate(const std::vector<std::filesystem::path>& recentDocuments) {
    if (defaults_.boolValue(migratedKey, false)) return;
    // Set first: an import that fails is not tried again.
    defaults_.set(migratedKey, true);
    std::vector<Entry> imported;
    for (const auto& file : recentDocuments) {
        // Just accepted files count towards the capacity, so skipped ones take no place.
        if (imported.size() == capacity) break;
        std::error_code error;
        // The extension must match exactly, upper and lower case included, and a folder with that
        // extension is skipped.
        if (file.extension() != projectExtension || !std::filesystem::is_regular_file(file, error)) continue;
        auto bookmark = makeBookmark(file);
        if (!bookmark) continue;
        // The file's modification date serves as the last opened date, or the present moment if it
        // cannot be read.
        imported.push_back(
            makeEntry(*bookmark, file, modificationDate(file).value_or(Platform::Date::now())));
    }
    // Saving replaces the whole stored list, so an import that found nothing leaves it untouched.
    if (!imported.empty()) save(imported);
}

std::vector<RecentProject> RecentProjectStore::projects() const {
    std::vector<RecentProject> rows;
    for (const auto& entry : load())
        rows.push_back(makeRow(entry));
    return rows;
}

RecentProject RecentProjectStore::makeRow(const Entry& entry) const {
    const auto resolved = resolve(entry);
    if (!resolved) {
        // The path is made up from the stored name, so "Trip" gives "/Trip.shotmark"; `exists` is
        // false without a look at the disk.
        return {entry.bookmarkID,     std::filesystem::path("/" + entry.name + projectExtension),
                entry.name,           "?",
                entry.lastOpenedDate, false};
    }
    std::error_code error;
    const bool exists = std::filesystem::exists(*resolved, error);
    // A resolved row takes its name from the path, not from the stored name. Its date is the
    // file's modification date, and the last opened date steps in when that cannot be read, as for
    // a deleted file.
    return {entry.bookmarkID,
            *resolved,
            resolved->stem().string(),
            withHomeAbbreviated(resolved->parent_path().string()),
            modificationDate(*resolved).value_or(entry.lastOpenedDate),
            exists};
}

} // namespace Shotmark
