#pragma once

#include "Shotmark/project/MediaStatus.h"
#include "Shotmark/project/MediaTransferQueue.h"
#include "Shotmark/project/ProjectFilesState.h"

#include "FramewrightCore/EmbeddedAudioTrack.h"
#include "Platform/Uuid.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Shotmark {

class SubtitleProject;

// Everything the project media panel shows, read from the project, the player and the panel's state
// at one moment. The file tests run when it is made, so it is made once per drawing.
struct ProjectFilesModel {
    // The video, or the audio-only file of a project without video.
    struct Primary {
        bool isAudioOnly = false;
        // None while the project has no primary file.
        std::optional<std::string> fileName;
        MediaStatus status = MediaStatus::undefined;
        std::string locationText;
        std::optional<std::string> duration;
        // Its sound is the timeline's comparison waveform.
        bool isComparing = false;
        bool isRenaming = false;
        // Offered for a file in the project folder while no rename is open.
        bool canRename = false;
        // Offered for a saved project whose file lies elsewhere.
        bool canCopy = false;
        // The fraction done of the rename or copy of this file under way.
        std::optional<double> transfer;
        bool operator==(const Primary&) const = default;
    };
    struct Track {
        int id = 0;
        std::string displayName;
        bool isActive = false;
        bool operator==(const Track&) const = default;
    };
    struct Source {
        Platform::Uuid id;
        std::string name;
        bool isActive = false;
        MediaStatus status = MediaStatus::undefined;
        // None when the source has no file location (a relative path in a project never saved).
        std::optional<std::string> locationText;
        std::optional<std::string> duration;
        bool isComparing = false;
        bool isRenaming = false;
        bool canRename = false;
        bool canCopy = false;
        std::optional<double> transfer;
        bool operator==(const Source&) const = default;
    };

    struct Inputs {
        const SubtitleProject& project;
        const std::vector<FramewrightCore::EmbeddedAudioTrack>& tracks;
        const ProjectFilesState& state;
        const std::optional<MediaTransferQueue::Progress>& transfer;
        bool isConsolidating = false;
    };

    bool isUnsaved = true;
    Primary primary;
    // Every embedded track; the panel lists them from two on.
    std::vector<Track> tracks;
    std::vector<Source> sources;
    std::int64_t externalFiles = 0;
    bool showsConsolidation = false;
    bool isConsolidating = false;
    std::string renameText;

    static ProjectFilesModel make(const Inputs& inputs);
    // The comparison id of the video's own sound.
    static constexpr const char* videoComparisonID = "video";

    bool operator==(const ProjectFilesModel&) const = default;
};

} // namespace Shotmark
