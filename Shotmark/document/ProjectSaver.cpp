/*
 * Runs a project's saves as jobs on one serial worker, which alone touches the known files and the
 * snapshot cache, so neither needs a lock. Background and waiting saves both end in write, which
 * settles the hold on the media copies and remembers the file's new identity. Background results
 * travel back through the main queue; the waiting calls block on a future instead.
 */
#include "Shotmark/document/ProjectSaver.h"

#include "Shotmark/document/SubtitleProject.h"

#include "Platform/MainQueue.h"

#include <future>

namespace Shotmark {

ProjectSaver::Outcome ProjectSaver::write(const ProjectFile& record, const std::filesystem::path& file,
                                          Replacing replacing, DropCopyHold& copies) {
    std::optional<Platform::AtomicFile::ExpectedFile> expected;
    // Left unset, the write may replace any file; set but empty, it expects none at the path.
    if (replacing == Replacing::knownFileOnly) expected.emplace(knownFile(file));
    auto written = SubtitleProject::writeProjectFile(record, file, &snapshotPieces_, expected);
    copies.settle(written.ok());
    // A failed write leaves the known identity as it was, so the next save is checked against the
    // same file.
    if (!written) return Platform::fail(written.error());
    // The saver's own write is the file it knows from now on.
    knownFiles_.insert_or_assign(file, written.value());
    return {};
}

Platform::AtomicFile::ExpectedFile ProjectSaver::knownFile(const std::filesystem::path& file) const {
    const auto found = knownFiles_.find(file);
    if (found == knownFiles_.end()) return {};
    return {found->second};
}

// Queued like a save, so that it counts only for saves asked for after it.
void ProjectSaver::knowFileRead(std::filesystem::path file, std::optional<Platform::FileIdentity> identity) {
    worker_.enqueue([this, file = std::move(file), identity](const std::atomic<bool>&) {
        if (identity)
            knownFiles_.insert_or_assign(file, *identity);
        else
            knownFiles_.erase(file);
    });
}

void ProjectSaver::saveInBackground(ProjectFile record, std::filesystem::path file, Completion done,
                                    Replacing replacing) {
    // Shared by the job, so that a save dropped unstarted still lets its copies go.
    auto copies = std::make_shared<DropCopyHold>(ledger_, record);
    // The hold is made above, before the record is moved from here.
    auto job = [this, record = std::move(record), file = std::move(file), done = std::move(done), replacing,
                copies = std::move(copies), alive = std::weak_ptr<bool>(alive_)](const std::atomic<bool>&) {
        auto outcome = write(record, file, replacing, *copies);
        Platform::MainQueue::post([alive, done, outcome = std::move(outcome)] {
            // The weak pointer expires with the saver, so a completion posted earlier is then
            // dropped.
            if (alive.lock()) done(outcome);
        });
    };
    worker_.enqueue(std::move(job));
}

ProjectSaver::Outcome ProjectSaver::save(ProjectFile record, std::filesystem::path file,
                                         Replacing replacing) {
    DropCopyHold copies(ledger_, record);
    std::promise<Outcome> written;
    auto outcome = written.get_future();
    // Capturing locals by reference works because get below blocks until the job has set the
    // result.
    worker_.enqueue(
        [&](const std::atomic<bool>&) { written.set_value(write(record, file, replacing, copies)); });
    return outcome.get();
}

void ProjectSaver::finish() {
    std::promise<void> reached;
    auto done = reached.get_future();
    worker_.enqueue([&](const std::atomic<bool>&) { reached.set_value(); });
    done.wait();
}

} // namespace Shotmark
