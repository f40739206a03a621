/*
 * Turns the playing source, the chosen track and the known files and tracks into the flat, ordered
 * list the audio menu shows. The video's own sound or its tracks come first, then the extra files
 * with the remove submenu, and last the import. Everything is computed afresh from the arguments.
 */
#include "Shotmark/toolbar/AudioSourceMenuModel.h"

namespace Shotmark {

namespace {

using Entry = AudioSourceMenuModel::Entry;

Entry divider() {
    return Entry{.kind = Entry::Kind::divider};
}

} // namespace

AudioSourceMenuModel AudioSourceMenuModel::make(
    const std::optional<Platform::Uuid>& activeSourceID, const std::optional<std::int64_t>& selectedTrack,
    const std::vector<AudioSource>& sources, const std::vector<FramewrightCore::EmbeddedAudioTrack>& tracks) {
    AudioSourceMenuModel model;
    model.externalActive = activeSourceID.has_value();
    const bool ownSound = !activeSourceID;

    // A single track needs no choice: the video's sound is one entry.
    if (tracks.size() < 2) {
        model.entries.push_back(Entry{.kind = Entry::Kind::videoAudio, .marked = ownSound});
    } else {
        // With no track chosen, the one with id 0 counts as chosen; if no track has that id, none
        // is marked.
        const std::int64_t chosen = selectedTrack.value_or(0);
        for (const auto& track : tracks)
            model.entries.push_back(Entry{.kind = Entry::Kind::embeddedTrack,
                                          .name = track.displayName,
                                          .marked = ownSound && track.id == chosen,
                                          .trackID = track.id});
    }

    if (!sources.empty()) {
        model.entries.push_back(divider());
        for (const AudioSource& source : sources) {
            // An empty optional equals no id, so no file is marked while the video's own sound
            // plays. An active id missing from the list marks nothing either and leaves
            // activeSourceName empty.
            const bool active = activeSourceID == source.id;
            model.entries.push_back(Entry{
                .kind = Entry::Kind::source, .name = source.name, .marked = active, .sourceID = source.id});
            model.removable.push_back(Removable{source.id, source.name});
            if (active) model.activeSourceName = source.name;
        }
        model.entries.push_back(divider());
        model.entries.push_back(Entry{.kind = Entry::Kind::removeMenu});
    }
    model.entries.push_back(divider());
    model.entries.push_back(Entry{.kind = Entry::Kind::importAudio});
    return model;
}

} // namespace Shotmark
