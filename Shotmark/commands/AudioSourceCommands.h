#pragma once

#include "Shotmark/commands/CommandContext.h"

#include "Platform/Uuid.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace Shotmark {

class MediaCommands;

// The extra audio files of a project with video, the choice between them, the video's own sound
// and its embedded tracks. The waveform follows the sound that plays.
class AudioSourceCommands {
public:
    AudioSourceCommands(CommandContext& context, MediaCommands& media) : context_(context), media_(media) {}

    // Adds extra audio files to a project with video; loads an audio-only medium into one without.
    void importExternalAudio();
    void addAudioFiles(const std::vector<std::filesystem::path>& files);
    // None: the video's own sound.
    void switchAudioSource(const std::optional<Platform::Uuid>& id);
    void switchToEmbeddedTrack(int index);
    void removeAudioSource(Platform::Uuid id);

private:
    void returnToOwnSound();
    void loadOwnSoundWaveform();
    void probeMetadataOf(Platform::Uuid id, const std::filesystem::path& file);

    CommandContext& context_;
    MediaCommands& media_;
    std::shared_ptr<AudioSourceCommands*> lifetime_ = std::make_shared<AudioSourceCommands*>(this);
};

} // namespace Shotmark
