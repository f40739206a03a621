/*
 * Keeps three things in step: the project's active audio source, the external file the player uses
 * and the waveform on show. Imports and removals go through switchAudioSource() when the active
 * source has to change, and it falls back to the medium's own sound when there is no source to
 * play. Metadata arrives later through a callback, which looks its source up again by id.
 */
#include "Shotmark/commands/AudioSourceCommands.h"

#include "Shotmark/commands/MediaCommands.h"
#include "Shotmark/document/SubtitleProject.h"

#include "Platform/Localizer.h"

#include <algorithm>

namespace Shotmark {

using Platform::Localizer;

void AudioSourceCommands::importExternalAudio() {
    const bool hasVideo = context_.project.videoURL().has_value();
    FileChooserRequest request;
    request.message = Localizer::text(hasVideo ? "panel.importExternalAudio" : "panel.chooseVideoOrAudio");
    request.filters = {MediaCommands::audioFilter()};
    // Without a video only the first file would be loaded, so the chooser then allows just one.
    request.multipleSelection = hasVideo;
    request.kind = FileKind::media;
    addAudioFiles(context_.fileChooser.chooseFilesToOpen(request));
}

void AudioSourceCommands::addAudioFiles(const std::vector<std::filesystem::path>& files) {
    if (files.empty()) return;
    if (!context_.project.videoURL()) {
        media_.loadAudioOnly(files.front());
        context_.notifier.post(Localizer::text("notification.audioLoaded ", {files.front().stem().string()}));
        return;
    }
    for (const auto& file : files) {
        const AudioSource source = context_.project.addAudioSource(file);
        // Switching sets the active id, so normally only the first new file is activated, and none
        // if a source was already active. If that file cannot be resolved, the switch clears the
        // id again and the next file gets its turn.
        if (!context_.project.activeAudioSourceID()) switchAudioSource(source.id);
    }
    if (files.size() >= 2)
        context_.notifier.post(Localizer::format("notification.audioSourcesImported ", files.size()));
    else
        context_.notifier.post(Localizer::text("notification.audioLoaded ", {files.front().stem().string()}));
}

void AudioSourceCommands::switchAudioSource(const std::optional<Platform::Uuid>& id) {
    SubtitleProject& project = context_.project;
    project.setActiveAudioSourceID(id);
    const auto& sources = project.audioSources();
    const auto source = std::find_if(sources.begin(), sources.end(),
                                     [&](const AudioSource& candidate) { return id && candidate.id == *id; });
    if (!id || source == sources.end()) {
        returnToOwnSound();
        return;
    }
    // A copy, so that the name, id and metadata used below do not depend on the project's list
    // staying as it is.
    const AudioSource chosen = *source;
    const auto file = project.resolveMediaPath(chosen, project.projectFileURL());
    if (!file) {
        context_.notifier.post(Localizer::text("error.audioNotFound ", {chosen.name}), std::nullopt,
                               AppNote::Kind::warning);
        // A source whose file is missing must not stay active: the project, the player and the
        // waveform all go back to the video.
        project.setActiveAudioSourceID(std::nullopt);
        context_.player.setExternalAudioURL(std::nullopt);
        if (const auto& video = project.videoURL()) context_.analysis.loadWaveform(*video);
        return;
    }
    context_.player.setExternalAudioURL(*file);
    context_.analysis.loadWaveform(*file);
    // Metadata once stored is kept, so switching back to a source does not probe its file again.
    if (!chosen.metadata) probeMetadataOf(chosen.id, *file);
}

// The result lands in the source with that id, if it is still there.
void AudioSourceCommands::probeMetadataOf(Platform::Uuid id, const std::filesystem::path& file) {
    // The probe may answer after this object is gone. The callback therefore holds only a weak
    // pointer and reaches the commands through it.
    std::weak_ptr<AudioSourceCommands*> alive = lifetime_;
    context_.analysis.probeMetadata(file, [alive, id](FramewrightCore::MediaMetadata metadata) {
        auto commands = alive.lock();
        if (!commands) return;
        SubtitleProject& project = (*commands)->context_.project;
        // This is a copy of the list: the change reaches the project only through
        // setAudioSources() below.
        auto sources = project.audioSources();
        const auto source = std::find_if(sources.begin(), sources.end(),
                                         [&](const AudioSource& candidate) { return candidate.id == id; });
        if (source == sources.end()) return;
        source->metadata = std::move(metadata);
        project.setAudioSources(std::move(sources));
    });
}

void AudioSourceCommands::loadOwnSoundWaveform() {
    const auto& project = context_.project;
    // The video takes precedence over an audio-only medium. With neither, no waveform is
    // requested.
    if (const auto& video = project.videoURL())
        context_.analysis.loadWaveform(*video);
    else if (const auto& audio = project.audioOnlyURL())
        context_.analysis.loadWaveform(*audio);
}

void AudioSourceCommands::returnToOwnSound() {
    context_.player.setExternalAudioURL(std::nullopt);
    loadOwnSoundWaveform();
}

void AudioSourceCommands::switchToEmbeddedTrack(int index) {
    context_.project.setActiveAudioSourceID(std::nullopt);
    context_.player.setExternalAudioURL(std::nullopt);
    // The index is set in both the project and the player, after the external source has been
    // cleared from both.
    context_.project.setSelectedEmbeddedTrackIndex(index);
    context_.player.setSelectedEmbeddedTrackIndex(index);
    loadOwnSoundWaveform();
}

void AudioSourceCommands::removeAudioSource(Platform::Uuid id) {
    // Read before the removal, which may change the active id. Removing an inactive source leaves
    // playback alone.
    const bool wasActive = context_.project.activeAudioSourceID() == id;
    context_.project.removeAudioSource(id);
    if (wasActive) switchAudioSource(std::nullopt);
}

} // namespace Shotmark
