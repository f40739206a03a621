#pragma once

#include "Shotmark/timeline/LaneCallbacks.h"
#include "Shotmark/timeline/TimelineSpeakerCommands.h"
#include "Shotmark/timeline/TimelineSubtitleCommands.h"

#include "Platform/Scheduler.h"
#include "Platform/Uuid.h"

#include <set>
#include <vector>

namespace Shotmark {

struct WindowCommands;

// The timeline's side of a document window: what each control, drag and click of the timeline asks
// for, turned into the window's commands. The records it hands out call back into these commands,
// which read the window's state when they run, so a record never goes stale. Main thread only.
class TimelineCommands {
public:
    // A seek from the timeline resumes playback this long after it.
    static constexpr double seekResumeDelay = 0.1;

    TimelineCommands(WindowCommands& window, Platform::Scheduler& scheduler,
                     TimelineSubtitleCommands::WindowHooks hooks);
    TimelineCommands(const TimelineCommands&) = delete;
    TimelineCommands& operator=(const TimelineCommands&) = delete;

    TimelineEntryActions entryActions();
    TimelineCutActions cutActions();
    TimelineLoopActions loopActions();
    // What the lane reports, with the three records.
    LaneCallbacks laneCallbacks();

    void seek(double time);
    // The subtitles a drag changed, replaced by id; the drag's undo step is the lane's.
    void applyEntries(const std::vector<SubtitleEntry>& entries);
    // A click on a block: one subtitle is revealed in the list, and with seek-on-select the
    // playhead goes to it.
    void selectionChanged(const std::set<Platform::Uuid>& ids);
    // A marquee: the list shows the earliest caught subtitle; the playhead stays.
    void marqueeSelectionChanged(const std::set<Platform::Uuid>& ids);

    TimelineSubtitleCommands& subtitles() { return subtitles_; }
    TimelineSpeakerCommands& speakers() { return speakers_; }

private:
    WindowCommands& window_;
    TimelineSubtitleCommands subtitles_;
    TimelineSpeakerCommands speakers_;
};

} // namespace Shotmark
