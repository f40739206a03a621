/*
 * Holds media questions open so a test decides when, and in which order, the answers arrive.
 * Probes and track reads wait in two separate lists, so the tracks of a file can be answered
 * before its metadata; a handler runs inside the answering call, on the test's own stack.
 */
#pragma once

#include "FramewrightPlayer/MediaInspector.h"

#include <vector>

namespace FramewrightPlayerTest {

// Keeps every request until the test answers it, in any order.
class FakeMediaInspector final : public FramewrightPlayer::MediaInspector {
public:
    struct ProbeRequest {
        std::filesystem::path file;
        MetadataHandler done;
    };
    struct TracksRequest {
        std::filesystem::path file;
        TracksHandler done;
    };

    void probe(const std::filesystem::path& file, MetadataHandler done) override {
        probes.push_back({file, std::move(done)});
    }
    void readAudioTracks(const std::filesystem::path& file, TracksHandler done) override {
        trackReads.push_back({file, std::move(done)});
    }

    // Answers (and forgets) the request at `index`.
    void answerProbe(std::size_t index, FramewrightCore::MediaMetadata metadata) {
        // Taken off the list before its handler runs, so a handler may ask again without
        // disturbing the removal. Later requests move down: once 0 is answered, the former 1 is 0.
        auto request = std::move(probes.at(index));
        probes.erase(probes.begin() + static_cast<std::ptrdiff_t>(index));
        request.done(std::move(metadata));
    }
    void answerTracks(std::size_t index, std::vector<FramewrightCore::EmbeddedAudioTrack> tracks) {
        auto request = std::move(trackReads.at(index));
        trackReads.erase(trackReads.begin() + static_cast<std::ptrdiff_t>(index));
        request.done(std::move(tracks));
    }

    std::vector<ProbeRequest> probes;
    std::vector<TracksRequest> trackReads;
};

} // namespace FramewrightPlayerTest
