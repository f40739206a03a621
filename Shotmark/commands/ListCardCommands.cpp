/*
 * Turns what a subtitle card asks for into project edits, selection changes and requests for focus
 * or scrolling. Calls that take an id look it up first and return before any undo step is opened
 * when it is absent. The edits run as closures inside performEdit, while selection and validation
 * state change outside them. The two seeking calls share seekAndSelect and differ in the view they
 * scroll afterwards; the two focus calls share the bounds check in focusLine.
 */
#include "Shotmark/commands/ListCardCommands.h"

#include "Shotmark/commands/NavigationCommands.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"
#include "Shotmark/windowmodel/ValidationCaches.h"

#include "Platform/Localizer.h"

#include <set>

namespace Shotmark {

using Platform::Localizer;

void ListCardCommands::deleteEntry(Platform::Uuid id) {
    if (!context_.project.indexOf(id)) return;
    const std::set<Platform::Uuid> selected = context_.state.selectedIDs();
    // With A, B and C selected, deleting B removes all three in one step. A selection of B alone
    // falls through to the single delete, and so does a card outside the selection, which then
    // stays as it was.
    if (selected.contains(id) && selected.size() >= 2) {
        // The selection is emptied before the entries go. `selected` is a copy, so it still holds
        // the ids for the calls below.
        context_.state.setSelectedIDs({});
        context_.validation.forget(selected);
        context_.undo.performEdit(Localizer::text("undo.deleteSubtitles"),
                                  [&] { context_.project.deleteEntries(selected); });
        return;
    }
    // A deleted subtitle leaves the selection: nothing may act on an id that is gone.
    if (selected.contains(id)) {
        auto remaining = selected;
        remaining.erase(id);
        context_.state.setSelectedIDs(std::move(remaining));
    }
    context_.validation.forget({id});
    context_.undo.performEdit(Localizer::text("undo.deleteSubtitle"),
                              [&] { context_.project.deleteEntry(id); });
}

void ListCardCommands::insertEntryAfter(Platform::Uuid id) {
    if (!context_.project.indexOf(id)) return;
    context_.undo.performEdit(Localizer::text("undo.insertSubtitle"),
                              [&] { context_.project.insertEntryAfter(id); });
}

void ListCardCommands::splitEntry(Platform::Uuid id) {
    const auto index = context_.project.indexOf(id);
    if (!index) return;
    context_.undo.performEdit(Localizer::text("undo.splitSubtitle"),
                              [&] { context_.project.splitEntry(id); });
    // The index was read before the split and stays with the first half: splitting index 4 focuses
    // index 5.
    context_.state.requestSubtitleFocus(static_cast<std::int64_t>(*index) + 1, WindowState::firstLineField);
}

void ListCardCommands::dismissWarning(std::int64_t index, const std::string& issueKey) {
    if (index < 0 || static_cast<std::size_t>(index) >= context_.project.entries().size()) return;
    context_.undo.performEdit(Localizer::text("undo.dismissWarning"), [&] {
        context_.project.modifyEntry(static_cast<std::size_t>(index),
                                     [&](SubtitleEntry& entry) { entry.suppressedIssues.insert(issueKey); });
    });
    context_.validation.requestFullPass();
}

// Returns the index so that callers can tell a found id from an unknown one without a second
// lookup. They must test the optional itself, since index 0 is a valid result.
std::optional<std::size_t> ListCardCommands::seekAndSelect(Platform::Uuid id) {
    const auto index = context_.project.indexOf(id);
    if (!index) return std::nullopt;
    context_.player.seek(context_.project.entries()[*index].timeStart);
    context_.state.setSelectedIDs({id});
    context_.state.setLastClickedIndex(static_cast<std::int64_t>(*index));
    return index;
}

void ListCardCommands::seekToEntry(Platform::Uuid id) {
    if (seekAndSelect(id)) navigation_.scrollListToSelection(id);
}

void ListCardCommands::doubleClickEntry(Platform::Uuid id) {
    if (const auto index = seekAndSelect(id))
        context_.state.requestTimelineScroll(context_.project.entries()[*index].timeStart);
}

// From the last card this passes one past the end, which focusLine drops, so the focus stays put
// instead of wrapping.
void ListCardCommands::focusNextEntryLine1(std::int64_t index) {
    focusLine(index + 1, WindowState::firstLineField);
}

void ListCardCommands::focusPreviousEntryLine2(std::int64_t index) {
    focusLine(index - 1, WindowState::secondLineField);
}

void ListCardCommands::focusLine(std::int64_t index, const char* field) {
    const auto& entries = context_.project.entries();
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) return;
    context_.state.requestSubtitleFocus(index, field);
    navigation_.scrollListToSelection(entries[static_cast<std::size_t>(index)].id);
}

} // namespace Shotmark
