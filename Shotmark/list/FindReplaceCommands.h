#pragma once

#include "Shotmark/list/FindReplaceMatches.h"
#include "Shotmark/list/FindReplaceState.h"
#include "Shotmark/list/SubtitleMatch.h"
#include "Shotmark/list/SubtitleSearch.h"

#include "Platform/Clock.h"
#include "Platform/OneShotTimer.h"
#include "Platform/Scheduler.h"
#include "Platform/Signal.h"
#include "Platform/Uuid.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace Shotmark {

class SubtitleProject;
class UndoCoordinator;

// The window's side of find and replace: runs the search into the state when its text (after a
// pause) or its switches change, replaces one match or all of them as one undo step each, and
// moves the selection to a match. A search runs in steps on the scheduler, each bounded, so typing
// goes on while it runs; typing again or closing the bar drops it. Main thread only.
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
                        WindowPorts ports, Platform::Scheduler& scheduler = Platform::Scheduler::shared(),
                        Platform::Clock& clock = Platform::Clock::shared());
    ~FindReplaceCommands();
    FindReplaceCommands(const FindReplaceCommands&) = delete;
    FindReplaceCommands& operator=(const FindReplaceCommands&) = delete;

    // Starts the search: its first step at once, the others on the scheduler.
    void performFind();
    void scheduleFind();
    void replaceCurrentMatch();
    void replaceAllMatches();
    // The bar's navigation: select the match's subtitle, reveal it, seek to its start.
    void goToMatch(const SubtitleMatch& match);
    // Next or previous match from the menu or keyboard: select and reveal, no seek.
    void navigate(bool forward);

    // The work of the running search or the last one, as its walk counted it.
    const SubtitleSearch::Effort& searchEffort() const { return effort_; }

private:
    void onStateChanged(FindReplaceState::Field field);
    // A search of the state's text over the project as it stands; none (and the error told) when the
    // pattern does not compile.
    std::unique_ptr<SubtitleSearch> startSearch();
    void searchStep();
    void landSearch(SubtitleSearch::State ended);

    SubtitleProject& project_;
    FindReplaceState& state_;
    UndoCoordinator& undo_;
    WindowPorts ports_;
    Platform::Clock& clock_;
    Platform::OneShotTimer delayedFind_;
    Platform::OneShotTimer nextStep_;
    std::unique_ptr<SubtitleSearch> running_;
    FindReplaceMatches found_;
    std::optional<Platform::Uuid> revealedBefore_;
    SubtitleSearch::Effort effort_;
    Platform::Connection stateConnection_;
};

} // namespace Shotmark
