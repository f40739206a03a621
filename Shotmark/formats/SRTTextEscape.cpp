#include "Shotmark/formats/SRTTextEscape.h"

#include "Platform/Text.h"

#include <algorithm>
#include <optional>

namespace Shotmark {

namespace {

constexpr std::string_view wordJoiner = "\u2060";
// The last bytes of "<", "{\" and "-->" as they are broken: where a place for a joiner is looked for.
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
std::size_t joinersStart(std::string_view text, std::size_t end, TextReadEffort& effort) {
    const std::size_t start = end;
    while (text.substr(0, end).ends_with(wordJoiner))
        end -= wordJoiner.size();
    effort.bytesLooked += start - end;
    return end;
}

std::size_t joinerCount(std::size_t runBytes) {
    return runBytes / wordJoiner.size();
}

// Where the joiner that breaks the syntax ending at `at` ("<", "{" before "\", ">" after "--") goes,
// with the joiners already there: after "<" and "{", after "--". Nothing when `at` holds no syntax or
// fewer than `leastJoiners` joiners break it: 0 for a text to write, 1 for a text as written.
std::optional<std::size_t> joinerPlace(std::string_view text, std::size_t at, std::size_t leastJoiners,
                                       TextReadEffort& effort) {
    switch (text[at]) {
    case '<': {
        const std::size_t end = joinersEnd(text, at + 1, effort);
        if (joinerCount(end - at - 1) >= leastJoiners) return at + 1;
        return std::nullopt;
    }
    case '{': {
        const std::size_t end = joinersEnd(text, at + 1, effort);
        if (end < text.size() && text[end] == '\\' && joinerCount(end - at - 1) >= leastJoiners)
            return at + 1;
        return std::nullopt;
    }
    default: {
        const std::size_t start = joinersStart(text, at, effort);
        if (start >= 2 && text.substr(start - 2, 2) == "--" && joinerCount(at - start) >= leastJoiners)
            return start;
        return std::nullopt;
    }
    }
}

// A line that reads as an index after its leading joiners, with at least `leastJoiners` of them.
bool isIndexPlace(std::string_view line, std::size_t leastJoiners) {
    TextReadEffort unused;
    const std::size_t end = joinersEnd(line, 0, unused);
    return joinerCount(end) >= leastJoiners &&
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
    if (isIndexPlace(line, 0)) out = wordJoiner;
    TextReadEffort unused;
    std::size_t copied = 0;
    for (auto at = line.find_first_of(syntaxBytes); at != std::string_view::npos;
         at = line.find_first_of(syntaxBytes, at + 1)) {
        const auto place = joinerPlace(line, at, 0, unused);
        if (!place) continue;
        out.append(line.substr(copied, *place - copied));
        out += wordJoiner;
        copied = *place;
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
    for (auto at = line.find_first_of(syntaxBytes); at != std::string_view::npos;
         at = line.find_first_of(syntaxBytes, at + 1)) {
        const auto place = joinerPlace(line, at, 1, effort);
        if (!place) continue;
        if (line[at] == '>') {
            // An arrow opens no tag: it stays in its piece.
            piece.append(line.substr(copied, *place - copied));
        } else {
            piece.append(line.substr(copied, at - copied));
            out += removeTags(piece, effort);
            out += line[at];
            piece.clear();
        }
        copied = *place + wordJoiner.size();
    }
    piece.append(line.substr(copied));
    out += removeTags(piece, effort);
    if (isIndexPlace(out, 1)) out.erase(0, wordJoiner.size());
    return out;
}

} // namespace Shotmark
