/*
 * Binds the toolbar's callbacks to the commands and state of one window. Each callback looks up
 * what it needs when it is called, so the set is made once and stays valid as the project changes.
 * The callbacks hold references, not copies: the WindowCommands and its context must outlive the
 * returned actions and all copies of them.
 */
#include "Shotmark/toolbar/ToolbarActions.h"

#include "Shotmark/commands/WindowCommands.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"
#include "Shotmark/windowmodel/WindowSettings.h"

#include "Platform/Localizer.h"

namespace Shotmark {

ToolbarActions ToolbarActions::forCommands(WindowCommands& commands) {
    // Capturing this local reference by reference binds to the context object itself, so the
    // callbacks may use it after this function has returned.
    CommandContext& context = commands.context;
    ToolbarActions actions;
    actions.replaceMainSource = [&commands] {
        // Decided at the click: an audio-only project opens the general media command, any other
        // one the video chooser.
        if (commands.context.project.isAudioOnly())
            commands.media.openMedia();
        else
            commands.media.chooseVideo();
    };
    actions.switchAudioSource = [&commands](const std::optional<Platform::Uuid>& id) {
        commands.audio.switchAudioSource(id);
    };
    actions.switchToEmbeddedTrack = [&commands](int trackID) {
        commands.audio.switchToEmbeddedTrack(trackID);
    };
    actions.removeAudioSource = [&commands](Platform::Uuid id) {
        commands.audio.removeAudioSource(id);
    };
    actions.importExternalAudio = [&commands] { commands.audio.importExternalAudio(); };
    actions.togglePrompter = [&context] {
        using Flag = WindowSettings::Flag;
        context.settings.setFlag(Flag::autoFollow, !context.settings.flag(Flag::autoFollow));
    };
    actions.setTimeOffset = [&context](double seconds) { context.state.setTimeOffset(seconds); };
    actions.applyTimeShift = [&commands] { commands.timeShift.applyTimeShift(); };
    actions.goToSubtitle = [&commands](const SubtitleEntry& entry) {
        // Moves playback to the subtitle's start first, then scrolls the list to it by its id.
        commands.navigation.seekAndReAnchor(entry.timeStart, NavigationCommands::revealResumeDelay, true);
        commands.navigation.scrollListToSelection(entry.id);
    };
    actions.addSubtitle = [&commands] { commands.editing.addSubtitle(); };
    actions.toggleNorms = [&context] { context.state.setAtaaLock(!context.state.ataaLock()); };
    actions.readProfile = [&context] { return context.project.ataaProfile(); };
    // The profile is part of the document: each edit is a step, which also marks the document edited.
    actions.writeProfile = [&context](const ATAAProfile& profile) {
        // The old profile has to be copied before the new one is set, or the undo step would hold
        // the new values on both sides. An equal profile ends here, so an edit that changes
        // nothing leaves no step behind.
        ATAAProfile before = context.project.ataaProfile();
        if (before == profile) return;
        context.project.setAtaaProfile(profile);
        context.undo.registerProfileChange(Platform::Localizer::text("undo.changeProfile"), std::move(before),
                                           profile);
    };
    actions.setIssueNavFilter = [&context](IssueNavFilter filter) {
        context.state.setIssueNavFilter(filter);
    };
    actions.goToPreviousIssue = [&commands] { commands.issues.goToPreviousIssue(); };
    actions.goToNextIssue = [&commands] { commands.issues.goToNextIssue(); };
    return actions;
}

} // namespace Shotmark
