#pragma once

#include "Shotmark/document/SubtitleEntry.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Shotmark {

// What a drag of the subtitle list carries: {"entries": [...]} under the program's own type. The
// clipboard holds the bare array instead (CopiedSubtitles); the two are never read as each other.
struct TransferableSubtitles {
    static constexpr const char* contentType = "com.orvane.shotmark.subtitles";

    std::vector<SubtitleEntry> entries;

    bool operator==(const TransferableSubtitles&) const = default;

    // None when a number has no JSON form.
    std::optional<std::string> encode() const;
    // None unless the text is an object whose "entries" is an array of subtitles.
    static std::optional<TransferableSubtitles> decode(std::string_view json);
};

void to_json(nlohmann::ordered_json& json, const TransferableSubtitles& payload);

} // namespace Shotmark
