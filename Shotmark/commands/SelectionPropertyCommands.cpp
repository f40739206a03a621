#include "Shotmark/commands/SelectionPropertyCommands.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"

#include "Platform/Localizer.h"
#include "Platform/Text.h"

namespace Shotmark {

bool SelectionPropertyCommands::editSelection(const std::string& undoKey,
                                              const std::function<void(SubtitleEntry&)>& change) {
    // A text edit in progress stays a step of its own.
    context_.undo.commitTextEdit();
    SubtitleProject& project = context_.project;
    auto before = project.entries();
    auto after = before;
    // The list is written once: one change for the observers, whatever the size of the selection.
    for (std::size_t index : context_.selectedIndices())
        change(after[index]);
    if (after == before) return false;
    project.setEntries(after);
    context_.undo.registerEntriesChange(Platform::Localizer::text(undoKey), std::move(before),
                                        std::move(after));
    return true;
}

void SelectionPropertyCommands::setSpeakerOnSelection(const std::string& speaker) {
    editSelection("undo.setSpeaker", [&speaker](SubtitleEntry& entry) { entry.speaker = speaker; });
}

void SelectionPropertyCommands::setColorOnSelection(const std::optional<CodableColor>& color) {
    SubtitleProject::SpeakerColorMap colors = context_.project.speakerColorMap();
    const bool changed = editSelection("undo.setColor", [&](SubtitleEntry& entry) {
        entry.textColorOverride = color;
        if (color && !entry.speaker.empty()) colors[Platform::Text::upper(entry.speaker)] = *color;
    });
    // Not part of the undo step: the colours stay remembered for the speakers.
    if (changed && color) context_.project.setSpeakerColorMap(std::move(colors));
}

void SelectionPropertyCommands::setKindOnSelection(SubtitleEntryKind kind) {
    editSelection("undo.changeKind", [kind](SubtitleEntry& entry) { entry.kind = kind; });
}

} // namespace Shotmark
