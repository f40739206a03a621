#include "Shotmark/document/DropCopyLedger.h"

#include "Shotmark/document/ProjectFile.h"

#include <cstdlib>

namespace Shotmark {

namespace {

void removeCopy(const std::filesystem::path& copy) {
    std::error_code error;
    // A copy that became a folder or a link is not the file we wrote: left alone.
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(copy, error)))
        std::filesystem::remove(copy, error);
}

} // namespace

DropCopyLedger& DropCopyLedger::shared() {
    static DropCopyLedger ledger;
    return ledger;
}

DropCopyLedger::Path DropCopyLedger::folder() {
    const char* named = std::getenv("TMPDIR");
    const Path folder = named != nullptr && *named != '\0' ? Path(named) : Path("/tmp");
    std::error_code error;
    Path absolute = std::filesystem::absolute(folder, error);
    return error ? folder : absolute;
}

DropCopyLedger::~DropCopyLedger() {
    for (const auto& [copy, users] : users_)
        removeCopy(copy);
}

void DropCopyLedger::record(const Path& copy) {
    const std::lock_guard lock(mutex_);
    users_.emplace(copy, 0);
}

bool DropCopyLedger::isRecorded(const Path& path) const {
    const std::lock_guard lock(mutex_);
    return users_.contains(path);
}

void DropCopyLedger::claim(const Path& copy) {
    const std::lock_guard lock(mutex_);
    if (const auto found = users_.find(copy); found != users_.end()) ++found->second;
}

void DropCopyLedger::release(const Path& copy) {
    const std::lock_guard lock(mutex_);
    if (const auto found = users_.find(copy); found != users_.end() && found->second > 0) --found->second;
    removeIfUnused(copy);
}

void DropCopyLedger::discard(const Path& copy) {
    const std::lock_guard lock(mutex_);
    removeIfUnused(copy);
}

void DropCopyLedger::keepCopiesIn(const ProjectFile& record) {
    const std::lock_guard lock(mutex_);
    if (record.videoPath) users_.erase(*record.videoPath);
    if (record.audioOnlyPath) users_.erase(*record.audioOnlyPath);
    if (!record.audioSources) return;
    for (const auto& source : *record.audioSources)
        users_.erase(source.path);
}

void DropCopyLedger::removeIfUnused(const Path& copy) {
    const auto found = users_.find(copy);
    if (found == users_.end() || found->second > 0) return;
    removeCopy(copy);
    users_.erase(found);
}

} // namespace Shotmark
