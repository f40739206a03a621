#pragma once

#include "Shotmark/list/FindReplaceState.h"
#include "Shotmark/list/SubtitleMatch.h"

#include "Platform/OneShotTimer.h"
#include "Platform/Scheduler.h"
#include "Platform/Signal.h"
#include "Platform/Uuid.h"

#include <functional>
#include <set>
#include <string>

namespace Shotmark {

class SubtitleProject;
class UndoCoordinator;

// The window's side of find and replace: runs the search into the state when its text (after a
// pause) or its switches change, replaces one match or all of them as one undo step each, and
// moves the selection to a match. Main thread only.
class FindReplaceCommands {
public:
    static constexpr double searchDelay = 0.25;

    // What the window does for find and replace.
    struct WindowPorts {
        std::function<std::set<Platform::Uuid>()> selectedIDs;
        // Makes the subtitle the only selected one and scrolls the list to it.
        std::function<void(Platform::Uuid)> selectAndReveal;
        std::function<void(double)> seek;
        std::function<void(const std::string&)> postInfo;
    };

    FindReplaceCommands(SubtitleProject& project, FindReplaceState& state, UndoCoordinator& undo,
                        WindowPorts ports, Platform::Scheduler& scheduler = Platform::Scheduler::shared());
    FindReplaceCommands(const FindReplaceCommands&) = delete;
    FindReplaceCommands& operator=(const FindReplaceCommands&) = delete;

    void performFind();
    void scheduleFind();
    void replaceCurrentMatch();
    void replaceAllMatches();
    // The bar's navigation: select the match's subtitle, reveal it, seek to its start.
    void goToMatch(const SubtitleMatch& match);
    // Next or previous match from the menu or keyboard: select and reveal, no seek.
    void navigate(bool forward);

private:
    void onStateChanged(FindReplaceState::Field field);

    SubtitleProject& project_;
    FindReplaceState& state_;
    UndoCoordinator& undo_;
    WindowPorts ports_;
    Platform::OneShotTimer delayedFind_;
    Platform::Connection stateConnection_;
};

} // namespace Shotmark
