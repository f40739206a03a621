#pragma once

#include "Shotmark/commands/IssueNavFilter.h"
#include "Shotmark/norms/ATAAValidation.h"
#include "Shotmark/toolbar/AudioSourceMenuModel.h"
#include "Shotmark/toolbar/IssueCounts.h"
#include "Shotmark/toolbar/SelectionSummary.h"

#include <cstdint>
#include <string>

namespace Shotmark {

class SubtitleProject;
struct WindowCommands;

// Everything the main toolbar shows, read from one document window at one moment. The toolbar
// draws from it and changes nothing itself.
struct ToolbarState {
    // The window's own view switches, which live outside the commands' state.
    struct WindowFlags {
        bool videoHidden = false;
        bool isDetached = false;
        // Cinema mode.
        bool videoFocused = false;
        bool editMode = false;
        bool findBarVisible = false;
        // The AI tools are on, and the review panel is shown.
        bool showAITools = false;
        bool aiReviewVisible = false;
        bool operator==(const WindowFlags&) const = default;
    };

    WindowFlags window;
    bool isAudioOnly = false;
    bool hasVideo = false;
    std::string mediaDisplayName = "Shotmark";
    bool autoFollow = true;
    AudioSourceMenuModel audio;
    // The pending time shift in seconds.
    double timeOffset = 0;
    // Some media file lies outside the folder of the saved project.
    bool hasExternalMedia = false;
    std::int64_t snapshotCount = 0;
    SelectionSummary selection;
    // The issues of the one selected subtitle (empty otherwise).
    ATAAValidation selectionValidation;
    std::int64_t entryCount = 0;
    bool ataaLock = true;
    bool isFreeBurnMode = false;
    std::string profileName;
    IssueCounts issues;
    IssueNavFilter issueNavFilter = IssueNavFilter::all;
    // Subtitles the issue navigation walks through under the current filter.
    std::int64_t filteredIssueCount = 0;

    static ToolbarState make(const WindowCommands& commands, WindowFlags window);
    // The file name without its extension of the video, else of the audio-only file, else the
    // product's name.
    static std::string mediaDisplayNameOf(const SubtitleProject& project);

    bool operator==(const ToolbarState&) const = default;
};

} // namespace Shotmark
