#pragma once

#include "Shotmark/document/SubtitleEntry.h"

#include <functional>
#include <string>
#include <vector>

namespace Shotmark {

// What the key dispatcher asks of one document window: its live state and its commands.
class KeyDispatchTarget {
public:
    // The window commands that a key runs as they stand.
    enum class Command {
        setIn,
        setOut,
        previousSubtitle,
        nextSubtitle,
        previousIssue,
        nextIssue,
        previousCutSafetyIssue,
        nextCutSafetyIssue,
        previousCut,
        nextCut,
        mergeSelection,
        toggleLoop,
        setLoopIn,
        setLoopOut,
        removeCutNearPlayhead,
        addCutAtPlayhead,
        toggleItalic,
        deleteSelection,
        selectAll,
        revealFirstSelected,
        undo,
        redo,
    };

    virtual ~KeyDispatchTarget() = default;

    virtual void run(Command command) = 0;

    // The player, in seconds.
    virtual double effectiveTime() const = 0;
    virtual double mediaDuration() const = 0;
    // The working length of the time line.
    virtual double effectiveDuration() const = 0;
    virtual double playbackStartTime() const = 0;
    virtual bool isPlaying() const = 0;
    virtual void togglePlayPause() = 0;
    // Seeks through the window (resuming playback after a short pause); `scroll` asks the timeline
    // to follow.
    virtual void seek(double seconds, bool scroll) = 0;
    // Paused, shows the file's own next (direction > 0) or previous picture; `scroll` asks the timeline
    // to follow.
    virtual void stepPicture(int direction, bool scroll) = 0;

    // The project.
    virtual double fps() const = 0;
    virtual bool isFreeBurnMode() const = 0;
    virtual bool smeExtendedEnabled() const = 0;
    virtual bool isAudioOnly() const = 0;
    virtual bool hasSelection() const = 0;
    // Applies `change` to every selected subtitle in list order, as one undo step named `undoKey`.
    virtual void editSelection(const std::string& undoKey,
                               const std::function<void(SubtitleEntry&)>& change) = 0;
    // Moves the selected subtitles by `delta` seconds, no later than `endLimit`, as one undo step
    // when anything moved.
    virtual void shiftSelection(double delta, double endLimit) = 0;

    // The find bar.
    virtual bool isFindBarVisible() const = 0;
    virtual bool findBarHasMatches() const = 0;
    virtual void closeFindBar() = 0;
    // Moves to the next (or previous) match, selecting and showing its subtitle.
    virtual void stepFindMatch(bool backwards) = 0;

    // Focus and selection.
    virtual void endTextEditing() = 0;
    virtual void clearSelection() = 0;

    // The window's switches; each toggle returns the new state.
    virtual bool toggleNormsLock() = 0;
    virtual bool toggleCascade() = 0;
    virtual bool toggleSnap() = 0;
    virtual std::string snapModeText() const = 0;
    virtual bool toggleSeekOnSelect() = 0;
    virtual bool seekOnSelect() const = 0;

    virtual void postInfo(const std::string& title) = 0;
};

} // namespace Shotmark
