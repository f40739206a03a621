#include "Shotmark/document/ProjectSaver.h"

#include "Shotmark/document/DropCopyLedger.h"
#include "Shotmark/document/SubtitleProject.h"

#include "Platform/MainQueue.h"

#include <future>

namespace Shotmark {

void ProjectSaver::saveInBackground(ProjectFile record, std::filesystem::path file, Completion done) {
    DropCopyLedger::shared().keepCopiesIn(record);
    auto job = [record = std::move(record), file = std::move(file), done = std::move(done),
                alive = std::weak_ptr<bool>(alive_), cache = &snapshotPieces_](const std::atomic<bool>&) {
        auto outcome = SubtitleProject::writeProjectFile(record, file, cache);
        Platform::MainQueue::post([alive, done, outcome = std::move(outcome)] {
            if (alive.lock()) done(outcome);
        });
    };
    worker_.enqueue(std::move(job));
}

ProjectSaver::Outcome ProjectSaver::save(ProjectFile record, std::filesystem::path file) {
    DropCopyLedger::shared().keepCopiesIn(record);
    std::promise<Outcome> written;
    auto outcome = written.get_future();
    worker_.enqueue([&](const std::atomic<bool>&) {
        written.set_value(SubtitleProject::writeProjectFile(record, file, &snapshotPieces_));
    });
    return outcome.get();
}

void ProjectSaver::finish() {
    std::promise<void> reached;
    auto done = reached.get_future();
    worker_.enqueue([&](const std::atomic<bool>&) { reached.set_value(); });
    done.wait();
}

} // namespace Shotmark
