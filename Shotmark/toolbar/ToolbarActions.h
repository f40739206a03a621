#pragma once

#include "Shotmark/commands/IssueNavFilter.h"
#include "Shotmark/document/ATAAProfile.h"
#include "Shotmark/document/SubtitleEntry.h"

#include "Platform/Uuid.h"

#include <functional>
#include <optional>

namespace Shotmark {

struct WindowCommands;

// What the main toolbar's controls ask of their window. The toolbar calls these and never changes
// the document itself.
struct ToolbarActions {
    using Action = std::function<void()>;

    // Media.
    Action replaceMainSource;
    Action toggleVideoHidden;
    Action toggleCinemaMode;
    Action toggleDetachedVideo;
    // None: the video's own sound.
    std::function<void(const std::optional<Platform::Uuid>&)> switchAudioSource;
    std::function<void(int trackID)> switchToEmbeddedTrack;
    std::function<void(Platform::Uuid)> removeAudioSource;
    Action importExternalAudio;
    // Working modes.
    Action toggleEditMode;
    Action togglePrompter;
    // Opens or closes the AI review panel, reviewing when there is nothing to show.
    Action runAIReview;
    // The pending time shift and its application.
    std::function<void(double seconds)> setTimeOffset;
    Action applyTimeShift;
    // The one selected subtitle: seek to it and show it in the list.
    std::function<void(const SubtitleEntry&)> goToSubtitle;
    Action toggleFindBar;
    Action addSubtitle;
    // Norms and issues.
    Action toggleNorms;
    std::function<ATAAProfile()> readProfile;
    std::function<void(const ATAAProfile&)> writeProfile;
    std::function<void(IssueNavFilter)> setIssueNavFilter;
    Action goToPreviousIssue;
    Action goToNextIssue;

    // Every action that a window command or the window's state serves. The view switches of the
    // window itself (video hidden, cinema mode, detached video, edit mode, find bar, AI review) are left for
    // the window to fill. Profile edits are undo steps.
    static ToolbarActions forCommands(WindowCommands& commands);
};

} // namespace Shotmark
