#pragma once

#include "Shotmark/document/DropCopyHold.h"
#include "Shotmark/document/DropCopyLedger.h"
#include "Shotmark/document/ProjectFile.h"
#include "Shotmark/document/SnapshotPieceCache.h"

#include "Platform/AtomicFile.h"
#include "Platform/Error.h"
#include "Platform/FileIdentity.h"
#include "Platform/Result.h"
#include "Platform/SerialWorker.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace Shotmark {

// Encodes and writes one project's saves on a worker thread, one after the other in the order they
// were asked for, so that a save costs the window only the copy of the project's state. The
// compressed snapshots saved are kept for the next save. Dropped media copies that a save refers to
// stay while it is on its way, and are kept for good once it is written. It knows each file as it
// last read or wrote it, so that a save can leave alone a file another program has put there since.
// Main thread.
class ProjectSaver {
public:
    using Outcome = Platform::Result<void, Platform::Error>;
    using Completion = std::function<void(const Outcome&)>;
    // What a save may replace: whatever is at its path, or only the file as this saver last read or
    // wrote it there (none: only where there is no file). A save refused for that fails with
    // Platform::AtomicFile::changedOnDiskKey.
    enum class Replacing { anyFile, knownFileOnly };

    explicit ProjectSaver(DropCopyLedger& ledger = DropCopyLedger::shared()) : ledger_(ledger) {}
    // Waits for the write under way (a save is never cut short); completions not yet run are dropped.
    ~ProjectSaver() = default;
    ProjectSaver(const ProjectSaver&) = delete;
    ProjectSaver& operator=(const ProjectSaver&) = delete;

    // `done` runs on the main queue once the file is written or the save failed.
    void saveInBackground(ProjectFile record, std::filesystem::path file, Completion done,
                          Replacing replacing = Replacing::anyFile);
    // Waits for the saves asked for before, then for this one: for a window about to close.
    Outcome save(ProjectFile record, std::filesystem::path file, Replacing replacing = Replacing::anyFile);
    // The file that was at `file` when the project was read from it (none: none was there), for the
    // saves after it.
    void knowFileRead(std::filesystem::path file, std::optional<Platform::FileIdentity> identity);
    // Waits until the saves asked for so far are written; their completions are posted by then.
    void finish();

private:
    // On the worker.
    Outcome write(const ProjectFile& record, const std::filesystem::path& file, Replacing replacing,
                  DropCopyHold& copies);
    Platform::AtomicFile::ExpectedFile knownFile(const std::filesystem::path& file) const;

    DropCopyLedger& ledger_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Used on the worker only; outlive it.
    SnapshotPieceCache snapshotPieces_;
    std::map<std::filesystem::path, Platform::FileIdentity> knownFiles_;
    Platform::SerialWorker worker_;
};

} // namespace Shotmark
