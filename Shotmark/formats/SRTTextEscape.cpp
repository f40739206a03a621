#include "Shotmark/formats/SRTTextEscape.h"

#include "Shotmark/formats/SubtitleParsingHelpers.h"

#include "Platform/Text.h"

#include <algorithm>
#include <utility>

namespace Shotmark {

namespace {

constexpr std::string_view wordJoiner = "\u2060";
// The bytes that end "<", "{\" and "-->" where the writer breaks them.
constexpr std::string_view syntaxBytes = "<{>";

// The end of the run of word joiners that starts at `from`.
std::size_t joinersEnd(std::string_view text, std::size_t from, TextReadEffort& effort) {
    const std::size_t start = from;
    while (text.substr(from).starts_with(wordJoiner))
        from += wordJoiner.size();
    effort.bytesLooked += from - start;
    return from;
}

// The start of the run of word joiners that ends at `end`.
std::size_t joinersStart(std::string_view text, std::size_t end) {
    while (text.substr(0, end).ends_with(wordJoiner))
        end -= wordJoiner.size();
    return end;
}

// Whether the run of joiners from `start` to `end` (none, in a text to write) lies where the writer
// breaks SRT's syntax: after "<", between "{" and "\", between "--" and ">".
bool breaksSyntax(std::string_view text, std::size_t start, std::size_t end) {
    if (start == 0) return false;
    const char before = text[start - 1];
    const char after = end < text.size() ? text[end] : '\0';
    if (before == '<') return true;
    if (before == '{') return after == '\\';
    return before == '-' && start >= 2 && text[start - 2] == '-' && after == '>';
}

// The run of joiners beside the syntax byte at `at`: the one before a ">", after a "<" or "{".
std::pair<std::size_t, std::size_t> runBeside(std::string_view text, std::size_t at) {
    TextReadEffort unused;
    if (text[at] == '>') return {joinersStart(text, at), at};
    return {at + 1, joinersEnd(text, at + 1, unused)};
}

// A line that reads as an index after its leading joiners, with at least `leastJoiners` of them.
bool isIndexPlace(std::string_view line, std::size_t leastJoiners) {
    TextReadEffort unused;
    const std::size_t end = joinersEnd(line, 0, unused);
    return end / wordJoiner.size() >= leastJoiners &&
           SRTTextEscape::readsAsIndex(Platform::Text::trim(line.substr(end)));
}

} // namespace

bool SRTTextEscape::readsAsIndex(std::string_view line) {
    if (!line.empty() && (line.front() == '+' || line.front() == '-')) line.remove_prefix(1);
    return !line.empty() &&
           std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string SRTTextEscape::escaped(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    std::size_t copied = 0;
    // The reader looks at the line without its blanks at the ends: the joiner goes where that starts.
    const std::string_view seen = SubtitleParsingHelpers::trimBlanks(line);
    if (isIndexPlace(seen, 0)) {
        copied = static_cast<std::size_t>(seen.data() - line.data());
        out.append(line.substr(0, copied));
        out += wordJoiner;
    }
    // A run between "<" and ">" is broken once.
    std::size_t lastBroken = std::string_view::npos;
    for (auto at = line.find_first_of(syntaxBytes); at != std::string_view::npos;
         at = line.find_first_of(syntaxBytes, at + 1)) {
        const auto [start, end] = runBeside(line, at);
        if (start == lastBroken || !breaksSyntax(line, start, end)) continue;
        out.append(line.substr(copied, start - copied));
        out += wordJoiner;
        copied = lastBroken = start;
    }
    out.append(line.substr(copied));
    return out;
}

std::string SRTTextEscape::unescaped(std::string_view line, TextReadEffort& effort,
                                     std::string (*removeTags)(std::string_view, TextReadEffort&)) {
    std::string out;
    out.reserve(line.size());
    std::size_t copied = 0;
    // Tags are taken out of the pieces between escaped openings only, so that no tag spans one.
    std::string piece;
    effort.bytesLooked += line.size();
    for (auto start = line.find(wordJoiner); start != std::string_view::npos;) {
        const std::size_t end = joinersEnd(line, start, effort);
        if (breaksSyntax(line, start, end)) {
            const char opening = line[start - 1];
            if (opening == '-') {
                // An arrow opens no tag: it stays in its piece.
                piece.append(line.substr(copied, start - copied));
            } else {
                piece.append(line.substr(copied, start - 1 - copied));
                out += removeTags(piece, effort);
                out += opening;
                piece.clear();
            }
            copied = start + wordJoiner.size();
        }
        start = line.find(wordJoiner, end);
    }
    piece.append(line.substr(copied));
    out += removeTags(piece, effort);
    const std::string_view seen = SubtitleParsingHelpers::trimBlanks(out);
    if (isIndexPlace(seen, 1)) out.erase(static_cast<std::size_t>(seen.data() - out.data()), wordJoiner.size());
    return out;
}

} // namespace Shotmark
