#include "Shotmark/windowmodel/TransferableSubtitles.h"

#include "Platform/Json.h"

namespace Shotmark {

void to_json(nlohmann::ordered_json& json, const TransferableSubtitles& payload) {
    json = nlohmann::ordered_json::object();
    json["entries"] = payload.entries;
}

void from_json(const nlohmann::json& json, TransferableSubtitles& payload) {
    payload.entries = Platform::Json::required<std::vector<SubtitleEntry>>(json, "entries");
}

std::optional<std::string> TransferableSubtitles::encode() const {
    const nlohmann::ordered_json json = *this;
    if (Platform::Json::findNonFinite(json)) return std::nullopt;
    return json.dump();
}

std::optional<TransferableSubtitles> TransferableSubtitles::decode(std::string_view text) {
    const auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    try {
        return Platform::Json::as<TransferableSubtitles>(parsed, "drag");
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace Shotmark
