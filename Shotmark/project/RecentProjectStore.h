#pragma once

#include "Platform/Date.h"
#include "Platform/Defaults.h"
#include "Shotmark/project/RecentProject.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Shotmark {

// The program's own list of recent projects: at most 25 entries, most recent first, kept in the
// user defaults. A bookmark is the project file's absolute path; it resolves as long as it names
// one, whether or not a file is there now. Main thread only.
class RecentProjectStore {
public:
    struct Entry {
        std::string bookmarkID;   // a UUID in upper-case text, never changed
        std::string bookmarkData; // bytes
        std::string name;         // the file name without its extension
        Platform::Date lastOpenedDate;

        bool operator==(const Entry&) const = default;
    };

    static constexpr std::size_t capacity = 25;
    static constexpr const char* listKey = "com.orvane.shotmark.recentProjects";
    static constexpr const char* migratedKey = "com.orvane.shotmark.recentProjectsMigrated";

    explicit RecentProjectStore(Platform::Defaults& defaults = Platform::Defaults::standard());

    // An unreadable stored value reads as an empty list and stays until the next save.
    std::vector<Entry> load() const;
    void save(const std::vector<Entry>& entries);
    // Puts the project at the front under a new id, dropping its older entry and what passes 25.
    void record(const std::filesystem::path& projectFile);
    // The one-time import of the desktop's recent documents, most recent first; at most once per
    // defaults file, and the stored list is replaced only when a project file was found.
    void migrate(const std::vector<std::filesystem::path>& recentDocuments);
    std::optional<std::filesystem::path> resolve(const Entry& entry) const;
    // One row per stored entry, in stored order.
    std::vector<RecentProject> projects() const;

    static std::optional<std::string> makeBookmark(const std::filesystem::path& file);

private:
    RecentProject makeRow(const Entry& entry) const;

    Platform::Defaults& defaults_;
};

} // namespace Shotmark
