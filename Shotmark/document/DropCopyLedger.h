#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Shotmark {

struct ProjectFile;

// The media copies that drops wrote into the temporary folder during this run, and how many windows
// use each. A copy is removed once no window uses it, unless a project file was saved referring to
// it: from then on it belongs to that project and is never removed here. Only recorded copies are
// ever removed, never another file. Safe on any thread.
class DropCopyLedger {
public:
    using Path = std::filesystem::path;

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
    bool isRecorded(const Path& path) const;
    // A window's project refers to the copy, or no longer does; the last release removes it.
    void claim(const Path& copy);
    void release(const Path& copy);
    // A copy that no window took (its window closed while it was written): removed unless used.
    void discard(const Path& copy);
    // A project file refers to these copies: they are no longer ours to remove.
    void keepCopiesIn(const ProjectFile& record);

private:
    void removeIfUnused(const Path& copy);

    mutable std::mutex mutex_;
    // Each recorded copy with the number of windows using it.
    std::map<Path, int> users_;
};

} // namespace Shotmark
