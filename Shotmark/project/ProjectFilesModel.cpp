/*
 * Turns the project, the player's tracks and the panel's state into one plain snapshot that the
 * view can compare and draw. make fills the primary file first, then the tracks and the sources,
 * and last the offer to consolidate. It changes none of its inputs, and values not known yet stay
 * empty.
 */
#include "Shotmark/project/ProjectFilesModel.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/project/ProjectMediaLocations.h"

namespace Shotmark {

namespace {

using Path = std::filesystem::path;
using Inputs = ProjectFilesModel::Inputs;

// The progress of the transfer under way when it moves this file of the project.
std::optional<double> transferOf(const Inputs& inputs, const std::optional<Platform::Uuid>& sourceID) {
    // An empty sourceID stands for the primary file. While the primary is being moved, primaryOf's
    // empty id matches and gets the fraction, and every source gets none.
    if (!inputs.transfer || inputs.transfer->relocation.sourceID != sourceID) return std::nullopt;
    return inputs.transfer->fraction;
}

ProjectFilesModel::Primary primaryOf(const Inputs& inputs) {
    const SubtitleProject& project = inputs.project;
    ProjectFilesModel::Primary primary;
    primary.isAudioOnly = project.isAudioOnly();
    const auto file = project.primaryMedia();
    primary.status = ProjectMediaLocations::status(file);
    // Without a file only the kind and status are set; the defaults left in the rest offer neither
    // rename nor copy.
    if (!file) return primary;
    const auto& fileURL = project.projectFileURL();
    const bool inside = project.pathInProject(*file);
    primary.fileName = file->filename().string();
    primary.locationText =
        ProjectMediaLocations::relativePathText(*file, ProjectMediaLocations::projectFolder(fileURL));
    primary.duration = inputs.state.primaryDuration;
    primary.isComparing = project.waveformComparisonID() == ProjectFilesModel::videoComparisonID;
    primary.isRenaming = inputs.state.renamingPrimary;
    // Being inside the project decides between the two offers, so they never appear together. In a
    // saved project, a file in its folder can be renamed and one elsewhere can be copied; an
    // unsaved project offers no copy.
    primary.canRename = inside && !inputs.state.renamingPrimary;
    primary.canCopy = fileURL && !inside;
    primary.transfer = transferOf(inputs, std::nullopt);
    return primary;
}

ProjectFilesModel::Source sourceOf(const Inputs& inputs, const AudioSource& audio) {
    const SubtitleProject& project = inputs.project;
    const auto& fileURL = project.projectFileURL();
    const auto file = ProjectMediaLocations::sourceFile(audio.path, fileURL);
    ProjectFilesModel::Source source;
    source.id = audio.id;
    source.name = audio.name;
    source.isActive = project.activeAudioSourceID() == audio.id;
    source.status = ProjectMediaLocations::status(file);
    // No entry means that no length has been read yet, and the row then has none.
    if (const auto found = inputs.state.sourceDurations.find(audio.id);
        found != inputs.state.sourceDurations.end())
        source.duration = found->second;
    source.isComparing = project.waveformComparisonID() == audio.id.string();
    source.transfer = transferOf(inputs, audio.id);
    // The name, marks, status and length are set before this return, so a source whose place
    // cannot be resolved still has a usable row, without rename or copy.
    if (!file) return source;
    const bool inside = project.pathInProject(*file);
    source.locationText =
        ProjectMediaLocations::relativePathText(*file, ProjectMediaLocations::projectFolder(fileURL));
    source.isRenaming = inputs.state.renamingSourceID == audio.id;
    source.canRename = inside && !source.isRenaming;
    source.canCopy = fileURL && !inside;
    return source;
}

} // namespace

ProjectFilesModel ProjectFilesModel::make(const Inputs& inputs) {
    const SubtitleProject& project = inputs.project;
    ProjectFilesModel model;
    model.isUnsaved = !project.projectFileURL();
    model.primary = primaryOf(inputs);
    // With no source playing, the video's own sound plays its chosen track (the first by default).
    const std::int64_t selectedTrack = project.selectedEmbeddedTrackIndex().value_or(0);
    // The chosen index is matched against track.id, so with no choice made the track with id 0 is
    // marked. An active audio source leaves every track unmarked.
    for (const auto& track : inputs.tracks)
        model.tracks.push_back(
            {track.id, track.displayName, !project.activeAudioSourceID() && track.id == selectedTrack});
    for (const auto& audio : project.audioSources())
        model.sources.push_back(sourceOf(inputs, audio));
    model.externalFiles = ProjectMediaLocations::externalFiles(project, project.projectFileURL());
    // Gathering files needs a project folder, so an unsaved project gets no offer even when it
    // lists outside files.
    model.showsConsolidation = !model.isUnsaved && model.externalFiles > 0;
    model.isConsolidating = inputs.isConsolidating;
    model.renameText = inputs.state.renameText;
    return model;
}

} // namespace Shotmark
