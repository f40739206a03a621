#pragma once

#include "Shotmark/document/ATAAProfile.h"
#include "Shotmark/document/WorkSection.h"
#include "Shotmark/timeline/LaneCallbacks.h"
#include "Shotmark/timeline/TimelineSnapshot.h"
#include "Shotmark/timeline/TimelineToolbarActions.h"
#include "Shotmark/windowmodel/SubtitleSelection.h"

#include "FramewrightCore/LoopRegion.h"
#include "Platform/Uuid.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace Shotmark {

// What the window hands the timeline on every change: the document's snapshot, the media and the
// player's state, the switches and the latest scroll request.
struct TimelineInputs {
    TimelineSnapshot data;
    const ATAAProfile* profile = nullptr;
    SubtitleSelection selectedIDs;
    // The waveform levels, owned by the window's waveform model.
    std::span<const float> samples;
    // Seconds covered by `samples`; 0 or less stands for the timeline's duration.
    double waveformDuration = 0;
    // Rise whenever the levels are replaced, even by as many others: the drawn tiles follow these.
    std::uint64_t samplesRevision = 0;
    std::uint64_t comparisonRevision = 0;
    std::span<const float> comparisonSamples;
    double comparisonDuration = 0;
    // The media duration.
    double duration = 0;
    std::optional<double> videoDuration = std::nullopt;
    double fps = 25;
    double currentTime = 0;
    bool isPlaying = false;
    bool isLooping = false;
    std::optional<FramewrightCore::LoopRegion> loopRegion = std::nullopt;
    bool loopEnabled = false;
    std::optional<double> playbackStartMarker = std::nullopt;
    bool showCutMarkers = true;
    bool showMinimap = true;
    // What the toolbar offers for the selection and the cuts.
    bool isFreeBurnMode = false;
    bool canMerge = false;
    bool canSplit = false;
    long long cutSafetyIssueCount = 0;
    bool showSectionBar = false;
    std::vector<WorkSection> workSections;
    double initialZoomLevel = 1;
    // A new token asks for `scrollRequestTime` to be brought to the follow mark.
    std::uint64_t scrollRequestToken = 0;
    double scrollRequestTime = 0;
};

// What the timeline asks of the window.
struct TimelineCallbacks {
    std::function<void(double)> onSeek;
    std::function<void(double)> onZoomChanged;
    // The time last drawn when playback of media stops.
    std::function<void(double)> onSyncCurrentTime;
    // The lane's edits; its seeks go through `onSeek`.
    LaneCallbacks lane;
    TimelineToolbarActions toolbar;
    // The section bar's edited list of sections.
    std::function<void(const std::vector<WorkSection>&)> onSectionsChanged;
};

} // namespace Shotmark
