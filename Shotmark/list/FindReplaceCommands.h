#pragma once

#include "Shotmark/list/FindReplaceState.h"
#include "Shotmark/list/SubtitleMatch.h"
#include "Shotmark/list/SubtitleSearch.h"

#include "Shotmark/analysis/NonBlockingTask.h"
#include "Shotmark/document/ProjectFileWeight.h"

#include "Platform/OneShotTimer.h"
#include "Platform/Scheduler.h"
#include "Platform/Signal.h"
#include "Platform/Uuid.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stop_token>
#include <string>

namespace Shotmark {

class SubtitleProject;
class UndoCoordinator;

// The window's side of find and replace: runs the search into the state when its text (after a
// pause) or its switches change, replaces one match or all of them as one undo step each, and
// moves the selection to a match. The search walks the project's shared list on a worker, so the
// window never runs the pattern and typing goes on while it runs; typing again or closing the bar
// stops it, and what it found is dropped. Replace All makes its new list on a worker too and swaps
// it in when it lands; closing the bar stops it, and nothing is replaced. Main thread only.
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
    ~FindReplaceCommands();
    FindReplaceCommands(const FindReplaceCommands&) = delete;
    FindReplaceCommands& operator=(const FindReplaceCommands&) = delete;

    // Starts the search on its worker; what it finds lands on the main thread.
    void performFind();
    void scheduleFind();
    void replaceCurrentMatch();
    // Replaces every match on a worker; the project changes when it lands.
    void replaceAllMatches();
    // The bar's navigation: select the match's subtitle, reveal it, seek to its start.
    void goToMatch(const SubtitleMatch& match);
    // Next or previous match from the menu or keyboard: select and reveal, no seek.
    void navigate(bool forward);

    // The work of the last search or Replace All that landed, as its walk counted it.
    const SubtitleSearch::Effort& searchEffort() const { return effort_; }
    bool isSearching() const { return searching_; }
    bool isReplacing() const { return replacing_; }

private:
    void onStateChanged(FindReplaceState::Field field);
    // A search of the state's text over the project as it stands; none (and the error told) when the
    // pattern does not compile.
    std::unique_ptr<SubtitleSearch> startSearch();
    void stopSearch();
    void stopReplaceAll();
    struct Found;
    void landSearch(Found found);
    void startReplaceAll();
    struct Replaced;
    static Replaced replacedAll(SubtitleSearch& search, const std::string& replacement,
                                const ProjectFileWeight& besideList, const std::stop_token& stop);
    void landReplaceAll(Replaced replaced);

    SubtitleProject& project_;
    FindReplaceState& state_;
    UndoCoordinator& undo_;
    WindowPorts ports_;
    Platform::OneShotTimer delayedFind_;
    bool searching_ = false;
    bool replacing_ = false;
    // The list changed while Replace All ran: its new list is made again from the list as it stands.
    bool listChangedWhileReplacing_ = false;
    std::optional<Platform::Uuid> revealedBefore_;
    SubtitleSearch::Effort effort_;
    Platform::Connection stateConnection_;
    Platform::Connection listWatch_;
    // Last: their workers are stopped and joined before the rest goes.
    NonBlockingTask searchWorker_;
    NonBlockingTask replaceWorker_;
};

} // namespace Shotmark
