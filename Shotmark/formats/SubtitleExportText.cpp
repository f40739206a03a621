#include "Shotmark/formats/SubtitleExportText.h"

#include "Platform/Text.h"

namespace Shotmark {

namespace {

// The length of the line break that starts at `index`, or 0: CR LF, CR, LF, VT, FF, NEL (C2 85),
// U+2028 and U+2029 (E2 80 A8/A9).
std::size_t lineBreakLength(std::string_view text, std::size_t index) {
    const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    switch (byte(index)) {
    case '\r':
        return index + 1 < text.size() && text[index + 1] == '\n' ? 2 : 1;
    case '\n':
    case '\v':
    case '\f':
        return 1;
    case 0xC2:
        return index + 1 < text.size() && byte(index + 1) == 0x85 ? 2 : 0;
    case 0xE2:
        return index + 2 < text.size() && byte(index + 1) == 0x80 && (byte(index + 2) & 0xFE) == 0xA8 ? 3 : 0;
    default:
        return 0;
    }
}

// The pieces of `line` between its line breaks, the empty ones included.
std::vector<std::string_view> brokenLine(std::string_view line) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t index = 0; index < line.size();) {
        const std::size_t length = lineBreakLength(line, index);
        if (length == 0) {
            ++index;
            continue;
        }
        pieces.push_back(line.substr(start, index - start));
        index += length;
        start = index;
    }
    pieces.push_back(line.substr(start));
    return pieces;
}

std::string speakerPrefix(const SubtitleEntry& entry) {
    return Platform::Text::upper(entry.speaker) + " : ";
}

} // namespace

std::vector<std::string> SubtitleExportText::writtenLines(const SubtitleEntry& entry) {
    auto lines = entry.dialogueLines();
    if (!entry.speaker.empty()) {
        if (lines.empty()) lines.emplace_back();
        lines.front().insert(0, speakerPrefix(entry));
    }
    std::vector<std::string> kept;
    for (const auto& line : lines)
        for (const auto piece : brokenLine(line))
            if (!Platform::Text::trim(piece).empty()) kept.emplace_back(piece);
    return kept;
}

std::string SubtitleExportText::taggedText(const SubtitleEntry& entry,
                                           const std::function<std::string(std::string_view)>& escape) {
    std::string text;
    bool first = true;
    for (const auto& line : writtenLines(entry)) {
        std::string escaped = escape(line);
        if (Platform::Text::trim(escaped).empty()) continue;
        if (!first) text += '\n';
        text += escaped;
        first = false;
    }
    if (entry.isItalic) return "<i>" + text + "</i>";
    return text;
}

} // namespace Shotmark
