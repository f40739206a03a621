#pragma once

#include "Shotmark/document/AudioSource.h"

#include "FramewrightCore/EmbeddedAudioTrack.h"

#include "Platform/Uuid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Shotmark {

// The toolbar's audio menu: what can be heard, what is heard now, and the extra files that can be
// removed. Built from the project's sources and the player's tracks; holds no state of its own.
struct AudioSourceMenuModel {
    struct Entry {
        enum class Kind { videoAudio, embeddedTrack, source, divider, removeMenu, importAudio };
        Kind kind = Kind::divider;
        // The track's or the file's name; empty for the entries the menu names itself.
        std::string name{};
        bool marked = false;
        int trackID = 0;
        std::optional<Platform::Uuid> sourceID{};
        bool operator==(const Entry&) const = default;
    };
    struct Removable {
        Platform::Uuid id;
        std::string name;
        bool operator==(const Removable&) const = default;
    };

    std::vector<Entry> entries;
    // The entries of the remove submenu: one per extra file, in list order, the active one included.
    std::vector<Removable> removable;
    // An extra file plays, even when its id names no file of the list any more.
    bool externalActive = false;
    // The name of the file that plays; none for the video's own sound or an id without a file.
    std::optional<std::string> activeSourceName;

    static AudioSourceMenuModel make(const std::optional<Platform::Uuid>& activeSourceID,
                                     const std::optional<std::int64_t>& selectedTrack,
                                     const std::vector<AudioSource>& sources,
                                     const std::vector<FramewrightCore::EmbeddedAudioTrack>& tracks);

    bool operator==(const AudioSourceMenuModel&) const = default;
};

} // namespace Shotmark
