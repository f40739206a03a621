#include "Shotmark/commands/SelectionGroupCommands.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"

#include "Platform/Localizer.h"

#include <algorithm>

namespace Shotmark {

using Platform::Localizer;

bool SelectionGroupCommands::canMergeSelection() const {
    const auto indices = context_.selectedIndices();
    return indices.size() >= 2 && indices.back() - indices.front() + 1 == indices.size();
}

void SelectionGroupCommands::mergeSelectedSubtitles() {
    if (!canMergeSelection()) return;
    const auto indices = context_.selectedIndices();
    const std::size_t first = indices.front();
    SubtitleProject& project = context_.project;
    const Platform::Uuid kept = project.entries()[first].id;
    std::vector<Platform::Uuid> folded;
    for (std::size_t k = 1; k < indices.size(); ++k)
        folded.push_back(project.entries()[indices[k]].id);
    context_.undo.performEdit(Localizer::text("undo.mergeSubtitles"), [&] {
        // The project merges two neighbours at a time; each fold leaves the next one adjacent.
        for (const auto& id : folded)
            project.mergeEntries({kept, id});
    });
    const auto& entries = project.entries();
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
