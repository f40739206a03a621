#pragma once

#include "Shotmark/document/AIReviewResults.h"
#include "Shotmark/document/ATAAProfile.h"
#include "Shotmark/document/AudioSource.h"
#include "Shotmark/document/CodableColor.h"
#include "Shotmark/document/ProjectSnapshot.h"
#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/document/SubtitleStyleProfile.h"
#include "Shotmark/document/ViewStateData.h"
#include "Shotmark/document/WorkSection.h"

#include "FramewrightCore/LoopRegion.h"

#include "Platform/Uuid.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Shotmark {

// The JSON record of a project file (read by ProjectFileReader, written by ProjectFileWriter). Only
// "version" and "entries" are required; an absent optional field is left out of the file, never
// written as null. Snapshots are shared, immutable once made: a save copies no snapshot.
struct ProjectFile {
    static constexpr std::int64_t currentVersion = 3;

    std::int64_t version = currentVersion;
    std::optional<std::string> videoPath;
    std::vector<SubtitleEntry> entries;
    std::optional<ATAAProfile> ataaProfile;
    std::optional<ViewStateData> viewState;
    std::optional<std::vector<double>> cutPoints;
    std::optional<std::vector<std::shared_ptr<const ProjectSnapshot>>> snapshots;
    std::optional<FramewrightCore::LoopRegion> loopRegion;
    std::optional<bool> loopEnabled;
    std::optional<AIReviewResults> aiReviewResults;
    std::optional<std::vector<WorkSection>> workSections;
    std::optional<std::vector<AudioSource>> audioSources;
    std::optional<Platform::Uuid> activeAudioSourceID;
    std::optional<std::int64_t> selectedEmbeddedTrackIndex;
    std::optional<std::string> audioOnlyPath;
    std::optional<std::string> waveformComparisonID;
    std::optional<std::map<std::string, CodableColor>> speakerColorMap;
    std::optional<std::string> ebuSTLHeader; // bytes, Base64 in the file
    std::optional<bool> isFreeBurnMode;
    std::optional<SubtitleStyleProfile> subtitleStyle;

    // Never written: how many items repeated an id of their list in the file read and were given
    // fresh ones (see RepeatedIds).
    std::size_t renewedIds = 0;
};

} // namespace Shotmark
