#include "Shotmark/document/ProjectSaver.h"

#include "Shotmark/document/SubtitleProject.h"

#include "Platform/MainQueue.h"

#include <future>

namespace Shotmark {

ProjectSaver::Outcome ProjectSaver::write(const ProjectFile& record, const std::filesystem::path& file,
                                          DropCopyHold& copies) {
    auto outcome = SubtitleProject::writeProjectFile(record, file, &snapshotPieces_);
    copies.settle(outcome.ok());
    return outcome;
}

void ProjectSaver::saveInBackground(ProjectFile record, std::filesystem::path file, Completion done) {
    // Shared by the job, so that a save dropped unstarted still lets its copies go.
    auto copies = std::make_shared<DropCopyHold>(ledger_, record);
    auto job = [this, record = std::move(record), file = std::move(file), done = std::move(done),
                copies = std::move(copies), alive = std::weak_ptr<bool>(alive_)](const std::atomic<bool>&) {
        auto outcome = write(record, file, *copies);
        Platform::MainQueue::post([alive, done, outcome = std::move(outcome)] {
            if (alive.lock()) done(outcome);
        });
    };
    worker_.enqueue(std::move(job));
}

ProjectSaver::Outcome ProjectSaver::save(ProjectFile record, std::filesystem::path file) {
    DropCopyHold copies(ledger_, record);
    std::promise<Outcome> written;
    auto outcome = written.get_future();
    worker_.enqueue([&](const std::atomic<bool>&) { written.set_value(write(record, file, copies)); });
    return outcome.get();
}

void ProjectSaver::finish() {
    std::promise<void> reached;
    auto done = reached.get_future();
    worker_.enqueue([&](const std::atomic<bool>&) { reached.set_value(); });
    done.wait();
}

} // namespace Shotmark
