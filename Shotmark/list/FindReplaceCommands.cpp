#include "Shotmark/list/FindReplaceCommands.h"

#include "Shotmark/list/SubtitleSearch.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"

#include "Platform/Localizer.h"

#include <optional>

namespace Shotmark {

FindReplaceCommands::FindReplaceCommands(SubtitleProject& project, FindReplaceState& state,
                                         UndoCoordinator& undo, WindowPorts ports,
                                         Platform::Scheduler& scheduler)
    : project_(project), state_(state), undo_(undo), ports_(std::move(ports)), delayedFind_(scheduler) {
    stateConnection_ =
        state_.changed().connect([this](FindReplaceState::Field field) { onStateChanged(field); });
}

void FindReplaceCommands::onStateChanged(FindReplaceState::Field field) {
    using Field = FindReplaceState::Field;
    switch (field) {
    case Field::searchText:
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

void FindReplaceCommands::performFind() {
    delayedFind_.cancel();
    if (!state_.isVisible() || state_.searchText().empty()) {
        state_.setMatches({});
        state_.setRegexError(std::nullopt);
        return;
    }
    state_.setRegexError(std::nullopt);
    state_.setLastReplaceCount(std::nullopt);
    const auto before = state_.currentMatch();
    const SubtitleSearch::Options options{.caseSensitive = state_.caseSensitive(),
                                          .wholeWord = state_.wholeWord(),
                                          .useRegex = state_.useRegex(),
                                          .fieldFilter = state_.fieldFilter(),
                                          .scope = state_.scope(),
                                          .isFreeBurnMode = project_.isFreeBurnMode()};
    const auto selection = ports_.selectedIDs ? ports_.selectedIDs() : std::set<Platform::Uuid>{};
    auto found = SubtitleSearch::findMatches(state_.searchText(), project_.entries(), options, selection);
    if (!found) {
        state_.setRegexError(Platform::Localizer::text("find.regexInvalid"));
        state_.setMatches({});
        return;
    }
    state_.setMatches(std::move(*found));
    if (state_.currentMatchIndex() >= static_cast<std::int64_t>(state_.matches().size()))
        state_.setCurrentMatchIndex(0);
    const auto current = state_.currentMatch();
    if (current && (!before || before->entryID != current->entryID) && ports_.selectAndReveal)
        ports_.selectAndReveal(current->entryID);
}

void FindReplaceCommands::replaceCurrentMatch() {
    const auto match = state_.currentMatch();
    if (!match) return;
    undo_.commitTextEdit();
    auto before = project_.entries();
    project_.modifyEntries([&](std::vector<SubtitleEntry>& entries) {
        SubtitleSearch::replace(*match, state_.replaceText(), entries);
    });
    undo_.registerEntriesChange(Platform::Localizer::text("undo.replace"), std::move(before),
                                project_.entries());
    performFind();
    state_.clampCurrentIndex();
}

void FindReplaceCommands::replaceAllMatches() {
    if (state_.matches().empty()) return;
    undo_.commitTextEdit();
    auto before = project_.entries();
    auto after = SubtitleSearch::replaceAll(state_.matches(), state_.replaceText(), before);
    const auto count = static_cast<std::int64_t>(state_.matches().size());
    undo_.registerEntriesChange(Platform::Localizer::text("undo.replaceAll"), std::move(before), after);
    project_.setEntries(std::move(after));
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
