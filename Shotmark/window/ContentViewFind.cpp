// The find bar above the panels and the window's side of find and replace: the search runs over the
// project, a match found elsewhere becomes the selection, replacements are single undo steps.
#include "Shotmark/window/ContentView.h"

#include "FramewrightPlayer/PlayerViewModel.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/list/FindReplaceBar.h"
#include "Shotmark/list/FindReplaceCommands.h"

namespace Shotmark {

// Joins the find bar, the find commands and the window around one shared state, findReplace_. The
// bar's callbacks go to find_, which reaches back through its window ports to select, scroll, seek
// and post notes. Changes of the state return by its changed signal: visibility shows or hides the
// bar and searches again, while new matches or another current match refresh the list. The two
// replace methods dereference find_, so they need this to have run.
QWidget* ContentView::buildFindBar(QWidget* parent) {
    find_ = std::make_unique<FindReplaceCommands>(
        *project_, findReplace_, *undoCoordinator_,
        FindReplaceCommands::WindowPorts{.selectedIDs = [this] { return windowState_.selectedIDs(); },
                                         .selectAndReveal =
                                             [this](Platform::Uuid id) {
                                                 // The found subtitle replaces the whole selection.
                                                 // The scroll request is then picked up by the
                                                 // observer set in buildListPanel, which runs
                                                 // serveListScrollRequest.
                                                 windowState_.setSelectedIDs({id});
                                                 windowState_.requestListScroll(id);
                                             },
                                         .seek = [this](double seconds) { playerVM_->seek(seconds); },
                                         .postInfo =
                                             [this](const std::string& title) {
                                                 notifier_.post(title, std::nullopt, AppNote::Kind::info);
                                             }},
        scheduler_);
    findBar_ = new FindReplaceBar(
        findReplace_,
        {.onNavigateToMatch = [this](const SubtitleMatch& match) { find_->goToMatch(match); },
         .onReplace = [this] { find_->replaceCurrentMatch(); },
         .onReplaceAll = [this] { find_->replaceAllMatches(); }},
        parent);
    findBar_->setObjectName("findBar");
    findBar_->setFreeBurnMode(project_->isFreeBurnMode());
    panelConnections_.push_back(project_->observe(SubtitleProject::Field::isFreeBurnMode, [this] {
        findBar_->setFreeBurnMode(project_->isFreeBurnMode());
    }));
    panelConnections_.push_back(findReplace_.changed().connect([this](FindReplaceState::Field field) {
        // While the video has the focus the bar stays hidden even if the state says visible. The
        // search runs on hiding as well as on showing.
        if (field == FindReplaceState::Field::isVisible) {
            findBar_->setVisible(findReplace_.isVisible() && !videoFocused());
            find_->performFind();
        }
        // The list gets findReplace_ through refreshList, so it has to be fed again when the
        // matches or the current one change.
        if (field == FindReplaceState::Field::matches || field == FindReplaceState::Field::currentMatchIndex)
            refreshList();
    }));
    // The handler above answers changes only, so the starting visibility is taken from the state
    // here.
    findBar_->setVisible(findReplace_.isVisible());
    return findBar_;
}

void ContentView::replaceCurrentMatch() {
    find_->replaceCurrentMatch();
}

void ContentView::replaceAllMatches() {
    find_->replaceAllMatches();
}

} // namespace Shotmark
