/*
 * Writes subtitles as JSON for the clipboard and reads them back, and also renders them as plain
 * text.
 */
#include "Shotmark/commands/CopiedSubtitles.h"

#include "Shotmark/document/ProjectFileReader.h"

#include "Platform/Json.h"

namespace Shotmark::CopiedSubtitles {

std::optional<std::string> encode(const std::vector<SubtitleEntry>& entries) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const SubtitleEntry& entry : entries)
        array.push_back(entry);
    // JSON has no NaN or infinity, and dump() would write null in their place, so such a list is
    // refused whole.
    if (Platform::Json::findNonFinite(array)) return std::nullopt;
    return array.dump();
}

// Read with the bounds of a project file: a huge payload from another program cannot grow a tree.
std::optional<std::vector<SubtitleEntry>> decode(std::string_view json) {
    try {
        return ProjectFileReader::readEntries(json);
    } catch (const nlohmann::json::exception&) {
        // Malformed JSON becomes none; exceptions of other kinds pass through.
        return std::nullopt;
    }
}

std::string text(const std::vector<SubtitleEntry>& entries) {
    std::string result;
    for (const SubtitleEntry& entry : entries) {
        std::string block;
        for (const std::string& line : {entry.line1(), entry.line2()}) {
            // Skipping empty lines avoids stray breaks: lines A and B followed by a subtitle C
            // give "A\nB\n\nC".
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
