/*
 * Reads the project, the settings, the player, the window state and the validation results into
 * one plain value for the toolbar to draw from. The value does not follow later changes, so make()
 * has to be called again after one; two results can be compared to see whether anything shown
 * differs.
 */
#include "Shotmark/toolbar/ToolbarState.h"

#include "Shotmark/commands/WindowCommands.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/project/ProjectMediaLocations.h"
#include "Shotmark/toolbar/SelectionBadgeModel.h"
#include "Shotmark/windowmodel/ValidationCaches.h"
#include "Shotmark/windowmodel/WindowSettings.h"

namespace Shotmark {

ToolbarState ToolbarState::make(const WindowCommands& commands, WindowFlags window) {
    const CommandContext& context = commands.context;
    const SubtitleProject& project = context.project;
    ToolbarState state;
    state.window = window;
    state.isAudioOnly = project.isAudioOnly();
    state.hasVideo = project.videoURL().has_value();
    state.mediaDisplayName = mediaDisplayNameOf(project);
    state.autoFollow = context.settings.flag(WindowSettings::Flag::autoFollow);
    state.audio =
        AudioSourceMenuModel::make(project.activeAudioSourceID(), project.selectedEmbeddedTrackIndex(),
                                   project.audioSources(), context.player.embeddedAudioTracks());
    state.timeOffset = context.state.timeOffset();
    state.hasExternalMedia = ProjectMediaLocations::hasExternalMedia(project, project.projectFileURL());
    state.snapshotCount = static_cast<std::int64_t>(project.snapshots().size());
    state.selection = SelectionSummary::of(project, context.state.selectedIDs());
    // The badge needs exactly one subtitle; otherwise selectionValidation keeps its empty default.
    if (state.selection.single)
        state.selectionValidation = SelectionBadgeModel::validationOf(context, *state.selection.single);
    state.entryCount = static_cast<std::int64_t>(project.entries().size());
    state.ataaLock = context.state.ataaLock();
    state.isFreeBurnMode = project.isFreeBurnMode();
    state.profileName = project.ataaProfile().name;
    state.issues = IssueCounts::of(context.validation.validationCounts(), context.validation.textCounts());
    state.issueNavFilter = context.state.issueNavFilter();
    // The count comes from the issue commands themselves, so the toolbar does not apply the filter
    // a second time.
    state.filteredIssueCount = commands.issues.filteredIssueCount();
    return state;
}

std::string ToolbarState::mediaDisplayNameOf(const SubtitleProject& project) {
    const auto& media = project.videoURL() ? project.videoURL() : project.audioOnlyURL();
    if (!media) return "Shotmark";
    // Only the last extension is dropped: "scene.final.mov" gives "scene.final".
    return media->stem().string();
}

} // namespace Shotmark
