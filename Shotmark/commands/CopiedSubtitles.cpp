#include "Shotmark/commands/CopiedSubtitles.h"

#include "Platform/Json.h"

namespace Shotmark::CopiedSubtitles {

std::optional<std::string> encode(const std::vector<SubtitleEntry>& entries) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const SubtitleEntry& entry : entries)
        array.push_back(entry);
    if (Platform::Json::findNonFinite(array)) return std::nullopt;
    return array.dump();
}

std::optional<std::vector<SubtitleEntry>> decode(std::string_view json) {
    const auto parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array()) return std::nullopt;
    try {
        return Platform::Json::as<std::vector<SubtitleEntry>>(parsed, "subtitles");
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::string text(const std::vector<SubtitleEntry>& entries) {
    std::string result;
    for (const SubtitleEntry& entry : entries) {
        std::string block;
        for (const std::string& line : {entry.line1(), entry.line2()}) {
            if (line.empty()) continue;
            if (!block.empty()) block += '\n';
            block += line;
        }
        if (!result.empty()) result += "\n\n";
        result += block;
    }
    return result;
}

} // namespace Shotmark::CopiedSubtitles
