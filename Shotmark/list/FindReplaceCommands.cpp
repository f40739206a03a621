#include "Shotmark/list/FindReplaceCommands.h"

#include "Shotmark/list/FindReplaceRewrite.h"
#include "Shotmark/list/SubtitleSearch.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"

#include "Platform/Localizer.h"

#include <optional>

namespace Shotmark {

FindReplaceCommands::FindReplaceCommands(SubtitleProject& project, FindReplaceState& state,
                                         UndoCoordinator& undo, WindowPorts ports,
                                         Platform::Scheduler& scheduler, Platform::Clock& clock)
    : project_(project), state_(state), undo_(undo), ports_(std::move(ports)), clock_(clock),
      delayedFind_(scheduler), nextStep_(scheduler) {
    stateConnection_ =
        state_.changed().connect([this](FindReplaceState::Field field) { onStateChanged(field); });
}

FindReplaceCommands::~FindReplaceCommands() = default;

void FindReplaceCommands::onStateChanged(FindReplaceState::Field field) {
    using Field = FindReplaceState::Field;
    switch (field) {
    case Field::searchText:
        nextStep_.cancel();
        running_.reset();
        scheduleFind();
        break;
    case Field::caseSensitive:
    case Field::wholeWord:
    case Field::useRegex:
    case Field::fieldFilter:
    case Field::scope:
        performFind();
        break;
    default:
        break;
    }
}

void FindReplaceCommands::scheduleFind() {
    delayedFind_.start(searchDelay, [this] { performFind(); });
}

std::unique_ptr<SubtitleSearch> FindReplaceCommands::startSearch() {
    const SubtitleSearch::Options options{.caseSensitive = state_.caseSensitive(),
                                          .wholeWord = state_.wholeWord(),
                                          .useRegex = state_.useRegex(),
                                          .fieldFilter = state_.fieldFilter(),
                                          .scope = state_.scope(),
                                          .isFreeBurnMode = project_.isFreeBurnMode()};
    auto selection = ports_.selectedIDs ? ports_.selectedIDs() : std::set<Platform::Uuid>{};
    auto started = SubtitleSearch::start(state_.searchText(), project_.sharedEntries(), options,
                                         std::move(selection), clock_);
    if (started) return std::move(*started);
    state_.setRegexError(Platform::Localizer::text("find.regexInvalid"));
    state_.setMatches({});
    state_.setOutcome(FindReplaceOutcome::complete);
    return nullptr;
}

void FindReplaceCommands::performFind() {
    delayedFind_.cancel();
    nextStep_.cancel();
    running_.reset();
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
    running_ = startSearch();
    if (!running_) return;
    found_ = {};
    searchStep();
    // A search that needs more than one step shows none of the last search's matches meanwhile.
    if (running_) {
        state_.setMatches({});
        state_.setOutcome(FindReplaceOutcome::searching);
    }
}

void FindReplaceCommands::searchStep() {
    const auto ended = running_->step({}, [this](const SubtitleSearch::Line& line, std::size_t begin,
                                                 std::size_t end) { return found_.add(line, begin, end); });
    effort_ = running_->effort();
    if (ended == SubtitleSearch::State::searching) {
        nextStep_.start(0.0, [this] { searchStep(); });
        return;
    }
    landSearch(ended);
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

void FindReplaceCommands::landSearch(SubtitleSearch::State ended) {
    running_.reset();
    state_.setOutcome(outcomeOf(ended, found_.hasMore()));
    state_.setMatches(found_.take());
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
    state_.clampCurrentIndex();
}

// One walk over the list rewrites every line with a match, all of them, however many the bar lists;
// a walk that cannot finish replaces nothing.
void FindReplaceCommands::replaceAllMatches() {
    if (state_.matches().empty()) return;
    undo_.commitTextEdit();
    auto search = startSearch();
    if (!search) return;
    FindReplaceRewrite rewrite(state_.replaceText());
    const auto ended = search->run(
        [&rewrite](const SubtitleSearch::Line& line, std::size_t begin, std::size_t end) {
            rewrite.addMatch(line, begin, end);
            return true;
        },
        [&rewrite](const SubtitleSearch::Line& line) { rewrite.endLine(line); });
    effort_ = search->effort();
    if (ended != SubtitleSearch::State::finished) {
        state_.setOutcome(FindReplaceOutcome::replaceStopped);
        return;
    }
    auto before = search->entries().list();
    search.reset();
    project_.modifyEntries([&rewrite](std::vector<SubtitleEntry>& entries) { rewrite.applyTo(entries); });
    undo_.registerEntriesChange(Platform::Localizer::text("undo.replaceAll"), std::move(before),
                                project_.entries());
    const auto count = rewrite.replacedCount();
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
