#include "Shotmark/commands/PastedText.h"

namespace Shotmark {

namespace {

std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t found = text.find(separator, start);
        if (found == std::string_view::npos) break;
        pieces.push_back(text.substr(start, found - start));
        start = found + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string_view trimmed(std::string_view text, std::string_view characters) {
    const std::size_t first = text.find_first_not_of(characters);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

// Lines without their surrounding blanks (spaces and tabs), the empty ones left out.
std::vector<std::string> nonBlankLines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::string_view line : split(text, "\n")) {
        line = trimmed(line, " \t");
        if (!line.empty()) lines.emplace_back(line);
    }
    return lines;
}

} // namespace

LinePair linePairFromBlock(std::string_view block) {
    const auto lines = nonBlankLines(block);
    LinePair pair;
    if (!lines.empty()) pair.line1 = lines[0];
    if (lines.size() > 1) pair.line2 = lines[1];
    return pair;
}

std::vector<LinePair> splitPastedText(std::string_view text) {
    std::vector<std::string_view> blocks;
    for (std::string_view piece : split(text, "\n\n")) {
        piece = trimmed(piece, " \t\n\r\v\f");
        if (!piece.empty()) blocks.push_back(piece);
    }
    std::vector<LinePair> pairs;
    if (blocks.size() >= 2) {
        for (std::string_view block : blocks)
            pairs.push_back(linePairFromBlock(block));
        return pairs;
    }
    const auto lines = nonBlankLines(text);
    for (std::size_t index = 0; index < lines.size(); index += 2)
        pairs.push_back({lines[index], index + 1 < lines.size() ? lines[index + 1] : std::string()});
    return pairs;
}

} // namespace Shotmark
