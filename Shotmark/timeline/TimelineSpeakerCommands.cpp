/*
 * Applies toolbar choices to the selected subtitles through editSelection, each under its own undo
 * name. The speaker and colour commands also share the project's speaker colour map, keyed by the
 * upper-cased name: setting a speaker reads it, setting a colour writes it.
 */
#include "Shotmark/timeline/TimelineSpeakerCommands.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"

#include "Platform/Localizer.h"
#include "Platform/Text.h"

namespace Shotmark {

using Platform::Localizer;

void TimelineSpeakerCommands::setSpeakerOnSelection(const std::string& speaker) {
    const auto& colors = context_.project.speakerColorMap();
    const auto known = colors.find(Platform::Text::upper(speaker));
    const std::optional<CodableColor> color =
        known != colors.end() ? std::optional<CodableColor>(known->second) : std::nullopt;
    selection_.editSelection("undo.setSpeaker", [&](SubtitleEntry& entry) {
        entry.speaker = speaker;
        // A speaker without a remembered colour leaves the subtitle's present colour in place.
        if (color) entry.textColorOverride = color;
    });
}

void TimelineSpeakerCommands::setColorOnSelection(const std::optional<CodableColor>& color) {
    SubtitleProject& project = context_.project;
    // A copy, not a reference: the old map is needed after the edit, for the comparison and for
    // undo.
    const auto colorsBefore = project.speakerColorMap();
    auto colors = colorsBefore;
    selection_.editSelection("undo.setColor", [&](SubtitleEntry& entry) {
        entry.textColorOverride = color;
        const auto key = Platform::Text::upper(entry.speaker);
        // Upper-casing lets "Anna" and "ANNA" share one colour; a subtitle without a speaker adds
        // no entry.
        if (color && !key.empty()) colors[key] = *color;
    });
    // With an unchanged map, the undo step holds the subtitles' change alone.
    if (colors == colorsBefore) return;
    project.setSpeakerColorMap(colors);
    // Registered in the same event as the subtitles' change: one step restores both.
    context_.undo.registerSpeakerColorMapChange(Localizer::text("undo.setColor"), colorsBefore, colors);
}

void TimelineSpeakerCommands::setKindOnSelection(SubtitleEntryKind kind) {
    selection_.editSelection("undo.changeKind", [kind](SubtitleEntry& entry) { entry.kind = kind; });
}

void TimelineSpeakerCommands::setAlignmentOnSelection(SubtitleHAlignment alignment) {
    selection_.editSelection("undo.changeAlignment",
                             [alignment](SubtitleEntry& entry) { entry.hAlignment = alignment; });
}

} // namespace Shotmark
