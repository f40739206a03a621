#pragma once

#include "Shotmark/commands/CommandContext.h"
#include "Shotmark/document/SubtitleEntry.h"

#include <cstddef>
#include <optional>

namespace Shotmark {

// Puts one subtitle in front of the user, and steps from subtitle to subtitle. Changes only the
// window's state, the playhead and the scroll positions, never the subtitles.
class NavigationCommands {
public:
    static constexpr double revealResumeDelay = 0.5;

    explicit NavigationCommands(CommandContext& context) : context_(context) {}

    void scrollListToSelection(Platform::Uuid id);
    // While playing: pauses, seeks, resumes after `resumeDelay`, and restarts the timeline's
    // playhead from the new time, scrolling the list there unless it follows playback itself.
    void seekAndReAnchor(double time, double resumeDelay, bool requestTimelineScroll);
    // Makes the subtitle the only selected one, moves the playhead to it, scrolls the list and the
    // timeline to it and sums up its errors or warnings in a note.
    void selectAndRevealEntry(const SubtitleEntry& entry);
    // Selects the subtitle; with seek-on-select on, reveals it.
    void selectedIndexStep(const SubtitleEntry& entry);
    // The earliest selected subtitle in list order.
    std::optional<std::size_t> firstSelectedIndex() const;
    void goToPreviousSubtitle();
    void goToNextSubtitle();

private:
    bool navigatesByPlayhead() const;
    void postIssueSummary(const SubtitleEntry& entry, std::size_t index);

    CommandContext& context_;
};

} // namespace Shotmark
