/*
 * Merges the selected subtitles or flips one flag on all of them. Both act on the indices of the
 * current selection and change the project inside performEdit, so each command is one undo step.
 * The merge first asks canMergeSelection, which caches its answer together with the selection and
 * entries it was computed from.
 */
#include "Shotmark/commands/SelectionGroupCommands.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"

#include "Platform/Localizer.h"

#include <algorithm>

namespace Shotmark {

using Platform::Localizer;

namespace {

// Two or more of the list's subtitles selected, without an unselected one between the first and the
// last; found without keeping their places.
bool isGapFreeRun(const SubtitleSelection& selection, const SubtitleProject& project) {
    std::size_t count = 0;
    std::size_t first = 0;
    std::size_t last = 0;
    selection.forEachPlaceIn(
        project.entries(), [&project](Platform::Uuid id) { return project.indexOf(id); },
        [&](std::size_t place) {
            // The first place seeds both ends, so the places may arrive in any order.
            first = count == 0 ? place : std::min(first, place);
            last = count == 0 ? place : std::max(last, place);
            ++count;
        });
    // Places 4, 6 and 5 span 6 - 4 + 1 = 3 and count 3, a run; places 4 and 6 also span 3 but
    // count 2, a gap.
    return count >= 2 && last - first + 1 == count;
}

} // namespace

bool SelectionGroupCommands::canMergeSelection() const {
    const SubtitleSelection& selection = context_.state.selectedIDs();
    if (selection.size() < 2) return false;
    const SharedEntries& entries = context_.project.sharedEntries();
    // Only the ids of the entries are compared, so editing a text or a time does not force a new
    // scan.
    const bool known = lastMergeAnswer_ && lastMergeAnswer_->selection == selection &&
                       lastMergeAnswer_->entries.hasSameIdsAs(entries);
    if (!known) lastMergeAnswer_ = MergeAnswer{selection, entries, isGapFreeRun(selection, context_.project)};
    return lastMergeAnswer_->canMerge;
}

void SelectionGroupCommands::mergeSelectedSubtitles() {
    if (!canMergeSelection()) return;
    const auto indices = context_.selectedIndices();
    const std::size_t first = indices.front();
    SubtitleProject& project = context_.project;
    const Platform::Uuid kept = project.entries()[first].id;
    // Ids are collected before the edit because each merge shifts the places behind it.
    std::vector<Platform::Uuid> folded;
    for (std::size_t k = 1; k < indices.size(); ++k)
        folded.push_back(project.entries()[indices[k]].id);
    context_.undo.performEdit(Localizer::text("undo.mergeSubtitles"), [&] {
        // The project merges two neighbours at a time; each fold leaves the next one adjacent.
        for (const auto& id : folded)
            project.mergeEntries({kept, id});
    });
    const auto& entries = project.entries();
    // The first entry still selected after the merge becomes the whole selection; if none is, the
    // selection is left as it stands.
    const auto stillSelected = std::find_if(entries.begin(), entries.end(), [&](const SubtitleEntry& entry) {
        return context_.state.isSelected(entry.id);
    });
    if (stillSelected != entries.end()) context_.state.setSelectedIDs({stillSelected->id});
    context_.state.requestSubtitleFocus(static_cast<std::int64_t>(first), WindowState::firstLineField);
}

void SelectionGroupCommands::toggle(bool SubtitleEntry::*flag, const std::string& undoKey) {
    const auto indices = context_.selectedIndices();
    if (indices.empty()) return;
    const auto& entries = context_.project.entries();
    // One subtitle without the flag is enough to switch it on for the whole selection: on, off, on
    // becomes on, on, on, and the next toggle clears all three.
    const bool allOn =
        std::all_of(indices.begin(), indices.end(), [&](std::size_t index) { return entries[index].*flag; });
    context_.undo.performEdit(Localizer::text(undoKey), [&] {
        auto changed = context_.project.entries();
        for (std::size_t index : indices)
            changed[index].*flag = !allOn;
        context_.project.setEntries(std::move(changed));
    });
}

void SelectionGroupCommands::toggleItalicOnSelection() {
    toggle(&SubtitleEntry::isItalic, "undo.italic");
}

void SelectionGroupCommands::toggleDialogOnSelection() {
    toggle(&SubtitleEntry::isDialog, "undo.dialogue");
}

} // namespace Shotmark
