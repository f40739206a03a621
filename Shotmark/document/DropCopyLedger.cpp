/*
 * Keeps one map from a file's identity to the path it was written at and its number of users. A
 * copy enters through record with no users, gains them through claim or claimCopiesIn, and loses
 * them through release or settleSave; the call that brings the count to zero deletes the file and
 * its entry. The mutex is not recursive, so the private helpers lock nothing and expect their
 * caller to hold it.
 */
#include "Shotmark/document/DropCopyLedger.h"

#include "Shotmark/document/ProjectFile.h"

#include <cstdlib>

namespace Shotmark {

namespace {

// Only while the path still holds the file written there: a folder, a link or another file moved
// onto its name is left alone.
void removeCopy(const std::filesystem::path& written, FileIdentity copy) {
    // A missing file gives no identity, which also compares unequal, so nothing is tried then.
    if (FileIdentity::at(written) != copy) return;
    std::error_code error;
    std::filesystem::remove(written, error);
}

std::vector<std::filesystem::path> mediaOf(const ProjectFile& record) {
    std::vector<std::filesystem::path> media;
    if (record.videoPath) media.emplace_back(*record.videoPath);
    if (record.audioOnlyPath) media.emplace_back(*record.audioOnlyPath);
    if (record.audioSources)
        for (const auto& source : *record.audioSources)
            media.emplace_back(source.path);
    return media;
}

} // namespace

DropCopyLedger& DropCopyLedger::shared() {
    // Built on the first call, even when threads race for it, and destroyed at normal exit, which
    // runs the removal below.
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
    // Takes no lock: no other thread may still be using the ledger when it is destroyed.
    for (const auto& [copy, entry] : copies_)
        removeCopy(entry.written, copy);
}

void DropCopyLedger::record(const Path& copy) {
    const auto identity = FileIdentity::at(copy);
    if (!identity) return;
    const std::lock_guard lock(mutex_);
    // The system may reuse the inode of a file deleted elsewhere, so a stale entry under the same
    // identity gives way to the new path with a count of zero.
    copies_.insert_or_assign(*identity, Entry{copy, 0});
}

std::optional<DropCopyLedger::Copy> DropCopyLedger::find(const Path& path) const {
    const std::lock_guard lock(mutex_);
    return recorded(path);
}

void DropCopyLedger::claim(Copy copy) {
    const std::lock_guard lock(mutex_);
    if (const auto found = copies_.find(copy); found != copies_.end()) ++found->second.users;
}

void DropCopyLedger::release(Copy copy) {
    const std::lock_guard lock(mutex_);
    releaseUse(copy);
}

void DropCopyLedger::discard(const Path& copy) {
    const std::lock_guard lock(mutex_);
    if (const auto identity = recorded(copy)) removeIfUnused(*identity);
}

std::vector<DropCopyLedger::Copy> DropCopyLedger::claimCopiesIn(const ProjectFile& record) {
    const std::lock_guard lock(mutex_);
    std::vector<Copy> claimed;
    for (const Path& media : mediaOf(record)) {
        const auto copy = recorded(media);
        if (!copy) continue;
        // Counts each mention: a record naming one copy twice adds two users and lists it twice,
        // so settleSave gives both back.
        ++copies_.at(*copy).users;
        claimed.push_back(*copy);
    }
    return claimed;
}

void DropCopyLedger::settleSave(const std::vector<Copy>& copies, bool written) {
    const std::lock_guard lock(mutex_);
    for (const Copy copy : copies) {
        // Erasing only the entry leaves the file on disk; a window's later release finds no entry
        // and does nothing.
        if (written)
            copies_.erase(copy);
        else
            releaseUse(copy);
    }
}

std::optional<DropCopyLedger::Copy> DropCopyLedger::recorded(const Path& path) const {
    const auto identity = FileIdentity::of(path);
    if (!identity || !copies_.contains(*identity)) return std::nullopt;
    return identity;
}

void DropCopyLedger::releaseUse(Copy copy) {
    if (const auto found = copies_.find(copy); found != copies_.end() && found->second.users > 0)
        --found->second.users;
    removeIfUnused(copy);
}

void DropCopyLedger::removeIfUnused(Copy copy) {
    const auto found = copies_.find(copy);
    if (found == copies_.end() || found->second.users > 0) return;
    removeCopy(found->second.written, copy);
    copies_.erase(found);
}

} // namespace Shotmark
