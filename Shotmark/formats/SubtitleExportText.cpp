#include "Shotmark/formats/SubtitleExportText.h"

#include "Shotmark/formats/SubtitleParsingHelpers.h"

#include "Platform/Text.h"

namespace Shotmark {

std::string SubtitleExportText::speakerPrefix(const SubtitleEntry& entry) {
    if (entry.speaker.empty()) return {};
    return Platform::Text::upper(entry.speaker) + " : ";
}

std::vector<std::string> SubtitleExportText::keptLines(const SubtitleEntry& entry) {
    std::vector<std::string> kept;
    for (auto& line : entry.dialogueLines())
        if (!line.empty()) kept.push_back(std::move(line));
    return kept;
}

std::string SubtitleExportText::taggedText(const SubtitleEntry& entry,
                                           std::string (*escape)(std::string_view)) {
    const auto converted = [escape](std::string_view text) {
        return escape ? escape(text) : std::string(text);
    };
    std::string text = converted(speakerPrefix(entry));
    bool firstLine = true;
    for (const auto& line : keptLines(entry)) {
        // A line of blanks would read back as the end of the block.
        if (SubtitleParsingHelpers::trimBlanks(line).empty()) continue;
        if (!firstLine) text += '\n';
        text += converted(line);
        firstLine = false;
    }
    if (entry.isItalic) return "<i>" + text + "</i>";
    return text;
}

} // namespace Shotmark
