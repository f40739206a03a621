#include "Shotmark/commands/PastedText.h"

#include "Platform/Text.h"

#include <optional>

namespace Shotmark {

namespace {

// Hands each part of `text` between separators to `piece`, without storing them, while it returns true.
template <class Piece> void forEachPiece(std::string_view text, std::string_view separator, Piece&& piece) {
    std::size_t start = 0;
    while (true) {
        const std::size_t found = text.find(separator, start);
        if (!piece(text.substr(start, found == std::string_view::npos ? found : found - start))) return;
        if (found == std::string_view::npos) return;
        start = found + separator.size();
    }
}

constexpr std::string_view lineBlanks = " \t";
constexpr std::string_view blockBlanks = " \t\n\r\v\f";

// Hands each line without its surrounding blanks (spaces and tabs) to `line`, the empty ones left out.
template <class Line> void forEachNonBlankLine(std::string_view text, Line&& line) {
    forEachPiece(text, "\n", [&](std::string_view piece) {
        piece = Platform::Text::trimCharacters(piece, lineBlanks);
        return piece.empty() || line(piece);
    });
}

// Blocks apart by an empty line, up to one more than `limit`.
std::size_t blockCount(std::string_view text, std::size_t limit) {
    std::size_t blocks = 0;
    forEachPiece(text, "\n\n", [&](std::string_view piece) {
        if (!Platform::Text::trimCharacters(piece, blockBlanks).empty()) ++blocks;
        return blocks <= limit;
    });
    return blocks;
}

std::vector<LinePair> blockPairs(std::string_view text) {
    std::vector<LinePair> pairs;
    forEachPiece(text, "\n\n", [&](std::string_view piece) {
        piece = Platform::Text::trimCharacters(piece, blockBlanks);
        if (!piece.empty()) pairs.push_back(linePairFromBlock(piece));
        return true;
    });
    return pairs;
}

// The non-blank lines two by two, or none when they make more than `limit` pairs.
std::optional<std::vector<LinePair>> linePairs(std::string_view text, std::size_t limit) {
    std::size_t lines = 0;
    forEachNonBlankLine(text, [&](std::string_view) { return ++lines / 2 <= limit; });
    if ((lines + 1) / 2 > limit) return std::nullopt;
    std::vector<LinePair> pairs;
    pairs.reserve((lines + 1) / 2);
    bool second = false;
    forEachNonBlankLine(text, [&](std::string_view line) {
        if (second)
            pairs.back().line2 = line;
        else
            pairs.push_back({std::string(line), std::string()});
        second = !second;
        return true;
    });
    return pairs;
}

} // namespace

LinePair linePairFromBlock(std::string_view block) {
    LinePair pair;
    std::size_t found = 0;
    forEachNonBlankLine(block, [&](std::string_view line) {
        (found++ == 0 ? pair.line1 : pair.line2) = line;
        return found < 2;
    });
    return pair;
}

std::optional<std::vector<LinePair>> splitPastedText(std::string_view text, std::size_t maxPairs) {
    const std::size_t blocks = blockCount(text, maxPairs);
    if (blocks > maxPairs) return std::nullopt;
    if (blocks >= 2) return blockPairs(text);
    return linePairs(text, maxPairs);
}

} // namespace Shotmark
