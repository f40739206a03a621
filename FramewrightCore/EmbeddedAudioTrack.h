#pragma once

#include <optional>
#include <string>

namespace FramewrightCore {

// One audio track of a video file, as the user picks it. Rebuilt for every loaded video; never stored.
struct EmbeddedAudioTrack {
    int id = 0;              // position among the file's audio tracks, from 0
    std::string displayName; // see makeDisplayName
    int channels = 0;
    std::optional<std::string> languageTag; // as the file gives it ("fra", "en", "und")
    std::optional<std::string> codecName;   // the codec's four-character code as text ("aac", "lpcm")

    bool operator==(const EmbeddedAudioTrack&) const = default;

    // "Stéréo (French) — aac": the channel layout, then the language named in ICU's default locale
    // (the tag in upper case when the locale has no name for it; nothing for an empty or "und" tag),
    // then the codec text.
    static std::string makeDisplayName(int channels, const std::optional<std::string>& languageTag,
                                       const std::optional<std::string>& codecName);
};

} // namespace FramewrightCore
