#pragma once

#include "Shotmark/document/FileIdentity.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace Shotmark {

struct ProjectFile;

// The media copies that drops wrote into the temporary folder during this run, and how many users
// each has: the windows whose project refers to it, and the saves on their way that do. A copy is
// known by its file, whatever path spells it. It is removed once nobody uses it, unless a project
// file that refers to it was written: from then on it belongs to that project and is never removed
// here. Only the file a drop wrote is ever removed, never another one put in its place. Safe on any
// thread.
class DropCopyLedger {
public:
    using Path = std::filesystem::path;
    using Copy = FileIdentity;

    // The program's ledger; at exit it removes the copies still recorded.
    static DropCopyLedger& shared();
    // Where drops are copied: $TMPDIR, else /tmp. Not checked here, so that a missing folder fails
    // the copy with its own path and reason.
    static Path folder();

    DropCopyLedger() = default;
    // The program ends: every copy not kept goes, used or not.
    ~DropCopyLedger();
    DropCopyLedger(const DropCopyLedger&) = delete;
    DropCopyLedger& operator=(const DropCopyLedger&) = delete;

    // A copy just written; nobody uses it yet.
    void record(const Path& copy);
    // The recorded copy that `path` leads to, if any.
    std::optional<Copy> find(const Path& path) const;
    // A window's project refers to the copy, or no longer does; the last release removes it.
    void claim(Copy copy);
    void release(Copy copy);
    // A copy that no window took (its window closed while it was written): removed unless used.
    void discard(const Path& copy);

    // A save of `record` is on its way: the copies it refers to are claimed until it ends.
    std::vector<Copy> claimCopiesIn(const ProjectFile& record);
    // The save ended. Written, its copies are no longer ours to remove; else they are released.
    void settleSave(const std::vector<Copy>& copies, bool written);

private:
    struct Entry {
        Path written;
        int users = 0;
    };

    void releaseUse(Copy copy);
    void removeIfUnused(Copy copy);
    std::optional<Copy> recorded(const Path& path) const;

    mutable std::mutex mutex_;
    std::map<Copy, Entry> copies_;
};

} // namespace Shotmark
