/*
 * Turns each rename or copy request into a plan made by the project, queues the file work, and
 * lets the project adopt the new location once that work succeeded. The requests share this one
 * path and differ in the handler that runs at its end, which posts the note and brings the player
 * up to date. Adoption comes before the handler, so the player is told to reload when the project
 * already names the new file. The handlers capture `this`, so the object has to live until the
 * queue has reported.
 */
#include "Shotmark/project/ProjectMediaCommands.h"

#include "Shotmark/document/RelocateError.h"
#include "Shotmark/document/SubtitleProject.h"

#include "Platform/Localizer.h"

namespace Shotmark {

using Platform::Localizer;

ProjectMediaCommands::ProjectMediaCommands(SubtitleProject& project, ProjectMediaPorts ports)
    : project_(project), ports_(std::move(ports)) {}

void ProjectMediaCommands::info(const std::string& title) {
    if (ports_.post) ports_.post(title, ProjectMediaPorts::NoteKind::info, {});
}

void ProjectMediaCommands::reportFailure(const Platform::Error& error) {
    // A transfer the user stopped is recognised by its error key and ends here without a note.
    if (error.key == RelocateError::cancelledKey || !ports_.post) return;
    ports_.post(Localizer::text("notification.error ", {Localizer::text(error)}),
                ProjectMediaPorts::NoteKind::warning, {});
}

void ProjectMediaCommands::reportRenameFailure(const Platform::Error& error) {
    // The taken-name note shows the error's first argument, so an error without arguments gets the
    // general note instead.
    if (error.key != RelocateError::alreadyExistsKey || error.arguments.empty() || !ports_.post) {
        reportFailure(error);
        return;
    }
    ports_.post(Localizer::text("notification.alreadyExists ", {error.arguments.front()}),
                ProjectMediaPorts::NoteKind::warning, {});
}

// Plans now, performs on the worker, then points the project at the result. A plan that fails is
// told at once.
void ProjectMediaCommands::relocate(const Planned& plan, Done done) {
    if (!plan) {
        done(Platform::fail(plan.error()));
        return;
    }
    // The plan and `done` go into the callback by value: `plan` refers to a temporary of the
    // caller, which may be gone when the transfer ends.
    transfers_.enqueue(plan.value(), [this, relocation = plan.value(),
                                      done = std::move(done)](const MediaTransferQueue::Outcome& outcome) {
        if (!outcome) {
            done(Platform::fail(outcome.error()));
            return;
        }
        // Adoption can fail although the file work succeeded; the document is then not reported as
        // changed and `done` receives the adoption's error.
        const Adopted adopted = project_.adoptRelocation(relocation);
        if (adopted && ports_.documentChanged) ports_.documentChanged();
        done(adopted);
    });
}

// The player still holds the former file of a source that plays.
void ProjectMediaCommands::replayIfActive(const Platform::Uuid& id) {
    // Call this after adoption, or the player would load the former file again. A source that is
    // not the active one leaves playback alone.
    if (project_.activeAudioSourceID() == id && ports_.switchAudio) ports_.switchAudio(id);
}

void ProjectMediaCommands::followPrimary() {
    if (ports_.followPrimaryMedia) ports_.followPrimaryMedia();
}

void ProjectMediaCommands::renamePrimary(const std::string& name) {
    relocate(project_.planPrimaryRename(name), [this](const Adopted& result) {
        // Runs before the result is checked, so the player is also told when the plan, the
        // transfer or the adoption failed.
        followPrimary();
        if (!result) return reportRenameFailure(result.error());
        info(Localizer::text("notification.renamed ", {result->filename().string()}));
    });
}

// The primary file's `done` is wrapped so that the player follows first. For an audio source
// `done` is passed on as it is, and starting playback again is left to the caller, as in
// copySourceInto.
void ProjectMediaCommands::copyInto(const std::optional<Platform::Uuid>& sourceID, const Path& folder, Done done) {
    if (sourceID) return relocate(project_.planSourceCopy(*sourceID, folder), std::move(done));
    relocate(project_.planPrimaryCopy(folder), [this, done = std::move(done)](const Adopted& result) {
        followPrimary();
        done(result);
    });
}

void ProjectMediaCommands::copyPrimaryInto(const Path& folder) {
    copyInto(std::nullopt, folder, [this](const Adopted& result) {
        if (!result) return reportFailure(result.error());
        info(Localizer::text("notification.copied ", {result->filename().string()}));
    });
}

void ProjectMediaCommands::renameSource(const Platform::Uuid& id, const std::string& name) {
    // `id` and `name` are captured by value because the caller's references need not last until
    // the transfer ends.
    relocate(project_.planSourceRename(id, name), [this, id, name](const Adopted& result) {
        if (!result) return reportRenameFailure(result.error());
        // The note shows the name as it was passed in, while renamePrimary shows the resulting
        // file's name.
        info(Localizer::text("notification.renamed ", {name}));
        replayIfActive(id);
    });
}

void ProjectMediaCommands::copySourceInto(const Platform::Uuid& id, const Path& folder) {
    copyInto(id, folder, [this, id](const Adopted& result) {
        if (!result) return reportFailure(result.error());
        info(Localizer::text("notification.copied ", {result->filename().string()}));
        replayIfActive(id);
    });
}

} // namespace Shotmark
