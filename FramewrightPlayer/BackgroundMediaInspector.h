#pragma once

#include "FramewrightPlayer/MediaInspector.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace FramewrightPlayer {

// Probes files on worker threads and hands the answers to the main thread through MainQueue.
// Destroying it waits for the probes that still run.
class BackgroundMediaInspector final : public MediaInspector {
public:
    BackgroundMediaInspector() = default;
    ~BackgroundMediaInspector() override;

    void probe(const std::filesystem::path& file, MetadataHandler done) override;
    void readAudioTracks(const std::filesystem::path& file, TracksHandler done) override;

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };

    template <class Work> void runInBackground(Work work);

    std::vector<Worker> workers_;
};

} // namespace FramewrightPlayer
