/*
 * Turns a list of subtitles into JSON text and back, returning none when a number cannot be
 * written or the text cannot be read.
 */
#include "Shotmark/windowmodel/TransferableSubtitles.h"

#include "Shotmark/document/ProjectFileReader.h"

#include "Platform/Json.h"

namespace Shotmark {

void to_json(nlohmann::ordered_json& json, const TransferableSubtitles& payload) {
    json = nlohmann::ordered_json::object();
    json["entries"] = payload.entries;
}

std::optional<std::string> TransferableSubtitles::encode() const {
    const nlohmann::ordered_json json = *this;
    // Checked first because `dump` writes NaN and infinity as null, losing the number without an
    // error.
    if (Platform::Json::findNonFinite(json)) return std::nullopt;
    return json.dump();
}

// Read with the bounds of a project file, as the clipboard's subtitles are.
std::optional<TransferableSubtitles> TransferableSubtitles::decode(std::string_view text) {
    try {
        return TransferableSubtitles{ProjectFileReader::readEntries(text, "entries")};
    } catch (const nlohmann::json::exception&) {
        // Only the JSON library's exceptions become none; others reach the caller.
        return std::nullopt;
    }
}

} // namespace Shotmark
