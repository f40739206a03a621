#include "Shotmark/project/MediaConsolidation.h"

#include "Shotmark/document/RelocateError.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/project/ProjectMediaCommands.h"
#include "Shotmark/project/ProjectMediaLocations.h"

#include "Platform/Localizer.h"

namespace Shotmark {

MediaConsolidation::MediaConsolidation(SubtitleProject& project, ProjectMediaCommands& media,
                                       const ProjectMediaPorts& ports)
    : project_(project), media_(media), ports_(ports) {}

std::vector<std::optional<Platform::Uuid>> MediaConsolidation::filesToCopy(const Path& folder) const {
    std::vector<std::optional<Platform::Uuid>> files;
    // The primary file is measured against the project folder, the sources against the chosen one.
    if (const auto primary = project_.primaryMedia(); primary && !project_.pathInProject(*primary))
        files.emplace_back(std::nullopt);
    for (const auto& source : project_.audioSources()) {
        if (!source.path.starts_with('/')) continue;
        if (folder.is_absolute() && ProjectMediaLocations::liesIn(source.path, folder)) continue;
        files.emplace_back(source.id);
    }
    return files;
}

void MediaConsolidation::start() {
    const auto projectFolder = ProjectMediaLocations::projectFolder(project_.projectFileURL());
    if (run_ || !projectFolder || !ports_.chooseFolder) return;
    const auto folder = ports_.chooseFolder(*projectFolder);
    if (!folder || folder->empty()) return;
    run_ = Run{.folder = *folder, .files = filesToCopy(*folder)};
    changed_.emit();
    copyNext();
}

void MediaConsolidation::startSoon() {
    soon_.open().post([this] { start(); });
}

// The next copy starts once the one before has been adopted, so the notes come in the list's order.
void MediaConsolidation::copyNext() {
    if (run_->stopped || run_->next == run_->files.size()) return finish();
    const auto sourceID = run_->files[run_->next++];
    const bool wasActive = sourceID && project_.activeAudioSourceID() == sourceID;
    media_.copyInto(sourceID, run_->folder, [this, wasActive](const ProjectMediaCommands::Adopted& result) {
        if (result) copied(wasActive);
        else failed(result.error());
        copyNext();
    });
}

void MediaConsolidation::copied(bool wasActive) {
    ++run_->copied;
    run_->activeSourceCopied = run_->activeSourceCopied || wasActive;
}

// The user's stop on the progress note ends the whole run; any other failure only its file.
void MediaConsolidation::failed(const Platform::Error& error) {
    if (error.key == RelocateError::cancelledKey) run_->stopped = true;
    media_.reportFailure(error);
}

// The source that plays is loaded again from its copy. When files needed copying and none could be,
// their own notes have said why and no closing note claims the media are in the project.
void MediaConsolidation::finish() {
    const Run run = std::move(*run_);
    run_.reset();
    if (run.activeSourceCopied && ports_.switchAudio) ports_.switchAudio(project_.activeAudioSourceID());
    if (ports_.post && run.copied > 0)
        ports_.post(Platform::Localizer::text("notification.consolidated ", {std::to_string(run.copied)}),
                    ProjectMediaPorts::NoteKind::info, {});
    else if (ports_.post && run.files.empty())
        ports_.post(Platform::Localizer::text("notification.alreadyInProject"), ProjectMediaPorts::NoteKind::info,
                    {});
    changed_.emit();
}

} // namespace Shotmark
