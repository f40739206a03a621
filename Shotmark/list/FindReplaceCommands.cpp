#include "Shotmark/list/FindReplaceCommands.h"

#include "Shotmark/list/FindReplaceMatches.h"
#include "Shotmark/list/FindReplaceRewrite.h"
#include "Shotmark/list/SubtitleSearch.h"

#include "Shotmark/document/IndexedEntries.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/SubtitleStyleStore.h"
#include "Shotmark/document/UndoCoordinator.h"

#include "Platform/Localizer.h"

#include <cstdint>
#include <optional>
#include <stop_token>

namespace Shotmark {

// What a search's walk found, handed from its worker to the main thread.
struct FindReplaceCommands::Found {
    SubtitleSearch::State ended = SubtitleSearch::State::searching;
    SubtitleSearch::Effort effort;
    FindReplaceMatches matches;
};

// Replace All's outcome: the new list, when the walk reached the end of the list and replaced anything,
// or why it replaced nothing.
struct FindReplaceCommands::Replaced {
    std::optional<FindReplaceOutcome> refused;
    SubtitleSearch::Effort effort;
    std::int64_t count = 0;
    std::optional<IndexedEntries> entries;
};

FindReplaceCommands::FindReplaceCommands(SubtitleProject& project, FindReplaceState& state,
                                         UndoCoordinator& undo, WindowPorts ports,
                                         Platform::Scheduler& scheduler)
    : project_(project), state_(state), undo_(undo), ports_(std::move(ports)), delayedFind_(scheduler) {
    stateConnection_ =
        state_.changed().connect([this](FindReplaceState::Field field) { onStateChanged(field); });
}

FindReplaceCommands::~FindReplaceCommands() = default;

void FindReplaceCommands::onStateChanged(FindReplaceState::Field field) {
    using Field = FindReplaceState::Field;
    switch (field) {
    case Field::searchText:
        stopSearch();
        scheduleFind();
        break;
    case Field::caseSensitive:
    case Field::wholeWord:
    case Field::useRegex:
    case Field::fieldFilter:
    case Field::scope:
        performFind();
        break;
    // Closing the bar, with its button or Escape, stops what runs for it.
    case Field::isVisible:
        if (!state_.isVisible()) performFind();
        break;
    default:
        break;
    }
}

void FindReplaceCommands::scheduleFind() {
    delayedFind_.start(searchDelay, [this] { performFind(); });
}

// The worker is told to stop and ends at the engine's next tick; what it found never lands.
void FindReplaceCommands::stopSearch() {
    searchWorker_.stop();
    searching_ = false;
}

// Its worker is told to stop and ends at the next subtitle or the engine's next tick; nothing it made
// lands, and the list stays as it was.
void FindReplaceCommands::stopReplaceAll() {
    replaceWorker_.stop();
    listWatch_.reset();
    replacing_ = false;
}

std::unique_ptr<SubtitleSearch> FindReplaceCommands::startSearch() {
    const SubtitleSearch::Options options{.caseSensitive = state_.caseSensitive(),
                                          .wholeWord = state_.wholeWord(),
                                          .useRegex = state_.useRegex(),
                                          .fieldFilter = state_.fieldFilter(),
                                          .scope = state_.scope(),
                                          .isFreeBurnMode = project_.isFreeBurnMode()};
    auto selection = ports_.selectedIDs ? ports_.selectedIDs() : std::set<Platform::Uuid>{};
    auto started =
        SubtitleSearch::start(state_.searchText(), project_.sharedEntries(), options, std::move(selection));
    if (started) return std::move(*started);
    state_.setRegexError(Platform::Localizer::text("find.regexInvalid"));
    state_.setMatches({});
    state_.setOutcome(FindReplaceOutcome::complete);
    return nullptr;
}

// The bar shows none of the last search's matches while the new one runs.
void FindReplaceCommands::performFind() {
    delayedFind_.cancel();
    stopSearch();
    if (!state_.isVisible()) stopReplaceAll();
    if (!state_.isVisible() || state_.searchText().empty()) {
        state_.setMatches({});
        state_.setRegexError(std::nullopt);
        state_.setOutcome(FindReplaceOutcome::complete);
        return;
    }
    state_.setRegexError(std::nullopt);
    state_.setLastReplaceCount(std::nullopt);
    const auto before = state_.currentMatch();
    revealedBefore_ = before ? std::optional(before->entryID) : std::nullopt;
    std::shared_ptr<SubtitleSearch> search = startSearch();
    if (!search) return;
    state_.setMatches({});
    state_.setOutcome(FindReplaceOutcome::searching);
    searching_ = true;
    searchWorker_.start([this, search](std::stop_token stop, const ResultGate::Ticket& ticket) {
        Found found;
        found.ended = search->run([&found](const SubtitleSearch::Line& line, std::size_t begin,
                                           std::size_t end) { return found.matches.add(line, begin, end); },
                                  {}, stop);
        found.effort = search->effort();
        if (!stop.stop_requested())
            ticket.post([this, found = std::move(found)]() mutable { landSearch(std::move(found)); });
    });
}

namespace {

FindReplaceOutcome outcomeOf(SubtitleSearch::State ended, bool hasMore) {
    switch (ended) {
    case SubtitleSearch::State::givenUp:
        return FindReplaceOutcome::givenUp;
    case SubtitleSearch::State::stopped:
        return FindReplaceOutcome::stopped;
    case SubtitleSearch::State::searching:
        return FindReplaceOutcome::searching;
    case SubtitleSearch::State::finished:
        break;
    }
    return hasMore ? FindReplaceOutcome::moreThanKept : FindReplaceOutcome::complete;
}

} // namespace

void FindReplaceCommands::landSearch(Found found) {
    searching_ = false;
    effort_ = found.effort;
    state_.setOutcome(outcomeOf(found.ended, found.matches.hasMore()));
    state_.setMatches(found.matches.take());
    if (state_.currentMatchIndex() >= static_cast<std::int64_t>(state_.matches().size()))
        state_.setCurrentMatchIndex(0);
    const auto current = state_.currentMatch();
    if (current && revealedBefore_ != current->entryID && ports_.selectAndReveal)
        ports_.selectAndReveal(current->entryID);
}

// One subtitle changes, so the step holds that subtitle alone.
void FindReplaceCommands::replaceCurrentMatch() {
    const auto match = state_.currentMatch();
    if (!match) return;
    undo_.performEntryEdit(Platform::Localizer::text("undo.replace"), match->entryID, [&] {
        if (const auto index = project_.indexOf(match->entryID))
            project_.modifyEntry(*index, [&](SubtitleEntry& entry) {
                SubtitleSearch::replace(*match, state_.replaceText(), entry);
            });
    });
    performFind();
}

void FindReplaceCommands::replaceAllMatches() {
    if (state_.matches().empty()) return;
    undo_.commitTextEdit();
    startReplaceAll();
}

// On the worker: one walk rewrites every line with a match, all of them, however many the bar lists,
// and the new list is made from the walked one. A walk that cannot finish, new lines past their
// budget or a new list that the project's file could not hold beside `besideList` replace nothing; a
// raised stop ends the walk or the copy, and then nothing lands.
FindReplaceCommands::Replaced FindReplaceCommands::replacedAll(SubtitleSearch& search,
                                                               const std::string& replacement,
                                                               const ProjectFileWeight& besideList,
                                                               const std::stop_token& stop) {
    FindReplaceRewrite rewrite(replacement, FindReplaceRewrite::budgetFor(search.entries()));
    const auto ended = rewrite.rewriteAll(search, stop);
    Replaced replaced;
    replaced.effort = search.effort();
    replaced.count = rewrite.replacedCount();
    if (rewrite.isOverBudget())
        replaced.refused = FindReplaceOutcome::replaceTooLarge;
    else if (ended != SubtitleSearch::State::finished)
        replaced.refused = ended == SubtitleSearch::State::givenUp ? FindReplaceOutcome::replaceStopped
                                                                   : FindReplaceOutcome::replaceTooCostly;
    else if (replaced.count > 0)
        replaced.entries = rewrite.rewrittenList(search.entries(), [&stop] { return stop.stop_requested(); });
    if (replaced.entries && !besideList.fitsInFileWith(replaced.entries->entries())) {
        replaced.entries.reset();
        replaced.refused = FindReplaceOutcome::replaceTooLarge;
    }
    return replaced;
}

// One walk over the shared list on a worker makes the new list; the project swaps it in as one undo
// step, which keeps the list it replaced.
void FindReplaceCommands::startReplaceAll() {
    std::shared_ptr<SubtitleSearch> search = startSearch();
    if (!search) return;
    replacing_ = true;
    listChangedWhileReplacing_ = false;
    listWatch_ =
        project_.observe(SubtitleProject::Field::entries, [this] { listChangedWhileReplacing_ = true; });
    state_.setOutcome(FindReplaceOutcome::replacing);
    replaceWorker_.start([this, search, replacement = state_.replaceText(),
                          besideList = project_.weightBesideList(SubtitleStyleStore::shared().style())](
                             std::stop_token stop, const ResultGate::Ticket& ticket) {
        auto replaced = replacedAll(*search, replacement, besideList, stop);
        if (!stop.stop_requested())
            ticket.post(
                [this, replaced = std::move(replaced)]() mutable { landReplaceAll(std::move(replaced)); });
    });
}

// An edit made while the worker ran is kept: the replacement is made again from the list as it stands.
void FindReplaceCommands::landReplaceAll(Replaced replaced) {
    if (listChangedWhileReplacing_) {
        startReplaceAll();
        return;
    }
    listWatch_.reset();
    replacing_ = false;
    effort_ = replaced.effort;
    if (replaced.refused) {
        state_.setOutcome(*replaced.refused);
        return;
    }
    if (replaced.entries)
        undo_.replaceEntries(Platform::Localizer::text("undo.replaceAll"), std::move(*replaced.entries));
    const auto count = replaced.count;
    performFind();
    state_.setLastReplaceCount(count);
    if (ports_.postInfo)
        ports_.postInfo(count == 1 ? Platform::Localizer::text("notification.replacedOne")
                                   : Platform::Localizer::format("notification.replacedMany %lld", count));
}

void FindReplaceCommands::goToMatch(const SubtitleMatch& match) {
    if (ports_.selectAndReveal) ports_.selectAndReveal(match.entryID);
    if (const auto entry = project_.entry(match.entryID); entry && ports_.seek) ports_.seek(entry->timeStart);
}

void FindReplaceCommands::navigate(bool forward) {
    forward ? state_.nextMatch() : state_.previousMatch();
    if (const auto current = state_.currentMatch(); current && ports_.selectAndReveal)
        ports_.selectAndReveal(current->entryID);
}

} // namespace Shotmark
