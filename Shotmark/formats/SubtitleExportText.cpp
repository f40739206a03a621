/*
 * Builds the lines of a subtitle in `writtenLines`, and `taggedText` then escapes and joins them.
 * Blank lines are dropped once before escaping and once after it, because escaping may empty a
 * line.
 */
#include "Shotmark/formats/SubtitleExportText.h"

#include "Platform/LineBreaks.h"
#include "Platform/Text.h"

namespace Shotmark {

namespace {

std::string speakerPrefix(const SubtitleEntry& entry) {
    return Platform::Text::upper(entry.speaker) + " : ";
}

} // namespace

std::vector<std::string> SubtitleExportText::writtenLines(const SubtitleEntry& entry) {
    auto lines = entry.dialogueLines();
    if (!entry.speaker.empty()) {
        // A speaker without any text still needs a line to carry the prefix, and `front` on an
        // empty vector would be undefined.
        if (lines.empty()) lines.emplace_back();
        lines.front().insert(0, speakerPrefix(entry));
    }
    std::vector<std::string> kept;
    for (const auto& line : lines)
        for (const auto piece : Platform::LineBreaks::parts(line))
            if (!Platform::Text::trim(piece).empty()) kept.emplace_back(piece);
    return kept;
}

std::string SubtitleExportText::taggedText(const SubtitleEntry& entry,
                                           const std::function<std::string(std::string_view)>& escape) {
    std::string text;
    bool first = true;
    for (const auto& line : writtenLines(entry)) {
        std::string escaped = escape(line);
        // Skipping comes before the separator is added, so a dropped line leaves no empty line
        // behind.
        if (Platform::Text::trim(escaped).empty()) continue;
        if (!first) text += '\n';
        text += escaped;
        first = false;
    }
    if (entry.isItalic) return "<i>" + text + "</i>";
    return text;
}

} // namespace Shotmark
