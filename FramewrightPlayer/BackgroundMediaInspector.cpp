/*
 * Runs each request on a thread of its own and posts the result, with the caller's handler, to the
 * main queue. workers_ has no lock and the threads never touch it, so requests must not be made
 * from several threads at once.
 */
#include "FramewrightPlayer/BackgroundMediaInspector.h"

#include "FramewrightCore/EmbeddedAudioTrackReader.h"
#include "Platform/MainQueue.h"

namespace FramewrightPlayer {

BackgroundMediaInspector::~BackgroundMediaInspector() {
    // Destroying a std::thread that is still joinable ends the program. Joining does not withdraw
    // handlers already posted.
    for (auto& worker : workers_) worker.thread.join();
}

template <class Work> void BackgroundMediaInspector::runInBackground(Work work) {
    // Finished threads are reaped only here, when the next request starts; their join is brief
    // because the flag is set last.
    std::erase_if(workers_, [](Worker& worker) {
        if (!worker.finished->load()) return false;
        worker.thread.join();
        return true;
    });
    // Shared, so that the thread's flag stays put while the vector moves its workers about.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    workers_.push_back(Worker{std::thread([work = std::move(work), finished]() mutable {
                                  work();
                                  finished->store(true);
                              }),
                              finished});
}

void BackgroundMediaInspector::probe(const std::filesystem::path& file, MetadataHandler done) {
    // The path is captured by copy, since the caller's reference may be gone before the thread
    // reads it.
    runInBackground([file, done = std::move(done)]() mutable {
        auto metadata = FramewrightCore::MediaMetadata::load(file);
        Platform::MainQueue::post(
            [done = std::move(done), metadata = std::move(metadata)]() mutable { done(std::move(metadata)); });
    });
}

void BackgroundMediaInspector::readAudioTracks(const std::filesystem::path& file, TracksHandler done) {
    runInBackground([file, done = std::move(done)]() mutable {
        auto tracks = FramewrightCore::EmbeddedAudioTrackReader::read(file);
        Platform::MainQueue::post(
            [done = std::move(done), tracks = std::move(tracks)]() mutable { done(std::move(tracks)); });
    });
}

} // namespace FramewrightPlayer
