#include "Shotmark/formats/SubtitleParsingHelpers.h"

#include "Shotmark/formats/SpeakerLabel.h"

#include "Platform/Text.h"

#include <cmath>
#include <cstdlib>

namespace Shotmark {

namespace {

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view text, std::string_view suffix) {
    // The size test comes first because the unsigned subtraction would wrap for a text shorter
    // than the suffix, and `substr` would then throw.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool isBlankLine(std::string_view line) {
    return SubtitleParsingHelpers::trimBlanks(line).empty();
}

} // namespace

bool SubtitleParsingHelpers::containsItalicTag(std::string_view text) {
    return text.find("<i>") != std::string_view::npos || text.find("<em>") != std::string_view::npos;
}

// One pass: an opening with no closing byte after it encloses nothing, and neither does any later one.
std::string SubtitleParsingHelpers::removingEnclosed(std::string_view text, std::string_view opening,
                                                     char closing, std::size_t leastInside,
                                                     TextReadEffort& effort) {
    std::string kept;
    kept.reserve(text.size());
    // `copied` marks where the text not yet written to `kept` begins. With "a<b>c" and the opening
    // "<", the tag opens at 1 and closes at 3, so "a" is appended, `copied` becomes 4 and the last
    // append adds "c".
    std::size_t copied = 0;
    std::size_t open = effort.find(text, opening.front(), 0);
    while (open != std::string_view::npos) {
        // The search looks for the first byte of the opening only, so a longer opening still has
        // to be compared in full here.
        if (!text.substr(open).starts_with(opening)) {
            open = effort.find(text, opening.front(), open + 1);
            continue;
        }
        const std::size_t inside = open + opening.size();
        const std::size_t close = effort.find(text, closing, inside);
        if (close == std::string_view::npos) break;
        if (close - inside < leastInside) {
            open = effort.find(text, opening.front(), open + 1);
            continue;
        }
        kept.append(text.substr(copied, open - copied));
        copied = close + 1;
        open = effort.find(text, opening.front(), copied);
    }
    kept.append(text.substr(copied));
    return kept;
}

std::string SubtitleParsingHelpers::removingTags(std::string_view text, TextReadEffort& effort) {
    return removingEnclosed(text, "<", '>', 1, effort);
}

std::pair<std::optional<std::string>, std::string>
SubtitleParsingHelpers::extractSpeaker(std::string_view text) {
    // Every match holds a colon; most lines have none.
    if (text.find(':') == std::string_view::npos) return {std::nullopt, std::string(text)};
    const auto label = SpeakerLabel::find(text);
    if (!label) return {std::nullopt, std::string(text)};
    // The label's name includes the blanks after it, which must not count towards the
    // two-character minimum. "A : Hi" yields "A ", trimmed to one character, so the whole text
    // comes back without a speaker.
    const std::string_view name = trimBlanks(label->name);
    if (Platform::Text::graphemeCount(name) < 2) return {std::nullopt, std::string(text)};
    return {std::string(name), std::string(label->spoken)};
}

SubtitleEntryKind SubtitleParsingHelpers::detectKind(std::string_view line1, std::string_view line2) {
    const std::string_view first = trimBlanks(line1);
    const std::string_view second = trimBlanks(line2);
    if (startsWith(first, "[") && endsWith(first, "]")) return SubtitleEntryKind::soundEffect;
    const std::string joined = std::string(line1) + std::string(line2);
    if (joined.find("♪") != std::string::npos || joined.find("🎵") != std::string::npos)
        return SubtitleEntryKind::music;
    // This must precede the test for a lone "*", which would otherwise match "*- Hello" too and
    // turn it into a sound effect.
    if (startsWith(first, "*-") || startsWith(second, "*-")) return SubtitleEntryKind::dialogue;
    if (startsWith(first, "*") || startsWith(second, "*")) return SubtitleEntryKind::soundEffect;
    if (startsWith(first, "(") && endsWith(first, ")")) return SubtitleEntryKind::soundEffect;
    return SubtitleEntryKind::dialogue;
}

std::string_view SubtitleParsingHelpers::trimBlanks(std::string_view text) {
    return Platform::Text::trimCharacters(text, " \t");
}

std::string SubtitleParsingHelpers::foldLineBreaks(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    std::size_t index = 0;
    while (index < text.size()) {
        if (text[index] != '\n' && text[index] != '\r') {
            folded += text[index++];
            continue;
        }
        // Blanks in front of the break were already copied, so they are taken back here, and the
        // next loop skips the entire run of blanks and breaks after it. "a  \n\n  b" thus becomes
        // "a b", with one space however many breaks there are.
        while (!folded.empty() && (folded.back() == ' ' || folded.back() == '\t'))
            folded.pop_back();
        while (index < text.size() && std::string_view(" \t\r\n").find(text[index]) != std::string_view::npos)
            ++index;
        folded += ' ';
    }
    return std::string(trimBlanks(folded));
}

std::string SubtitleParsingHelpers::normalizeLineEnds(std::string_view text) {
    if (startsWith(text, "\xEF\xBB\xBF")) text.remove_prefix(3);
    std::string out;
    out.reserve(text.size());
    // Whole runs between carriage returns at once: most files have none, or one per line.
    std::size_t start = 0;
    // Each carriage return yields one LF, and an LF right behind it is skipped so that a pair does
    // not count twice. "a\r\nb\rc" becomes "a\nb\nc".
    for (auto cr = text.find('\r'); cr != std::string_view::npos; cr = text.find('\r', start)) {
        out.append(text.substr(start, cr - start));
        out += '\n';
        start = cr + 1;
        if (start < text.size() && text[start] == '\n') ++start;
    }
    out.append(text.substr(start));
    return out;
}

std::string_view SubtitleParsingHelpers::normalizedLineEnds(std::string_view text, std::string& storage) {
    // The result points either into `text` or into `storage`, so the caller has to keep both alive
    // and unchanged while using it.
    if (text.find('\r') == std::string_view::npos && !startsWith(text, "\xEF\xBB\xBF")) return text;
    storage = normalizeLineEnds(text);
    return storage;
}

std::vector<std::vector<std::string_view>> SubtitleParsingHelpers::blocks(std::string_view text,
                                                                          bool blankLinesSeparate) {
    std::vector<std::vector<std::string_view>> result;
    std::vector<std::string_view> current;
    const auto closeBlock = [&] {
        if (!current.empty()) result.push_back(std::move(current));
        // A moved-from vector has no guaranteed content, so it is cleared before it collects the
        // next block. Consecutive separators find it empty and add no block.
        current.clear();
    };
    std::size_t start = 0;
    // The bound includes the size so that the part after the last LF, even an empty one, gets its
    // turn. The loop still ends, because `end` is then the size and `start` moves one past it.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        if (line.empty() || (blankLinesSeparate && isBlankLine(line))) {
            // Without `blankLinesSeparate`, a line of spaces and tabs reaches the other branch,
            // where it is dropped but leaves the block open.
            closeBlock();
        } else if (const std::string_view trimmed = trimBlanks(line); !trimmed.empty()) {
            current.push_back(trimmed);
        }
        start = end + 1;
    }
    closeBlock();
    return result;
}

std::pair<std::string, std::string> SubtitleParsingHelpers::twoLines(const std::vector<std::string>& lines) {
    if (lines.empty()) return {};
    std::string second;
    for (std::size_t index = 1; index < lines.size(); ++index) {
        // The blank goes only between later lines: "a", "b", "c" give "a" and "b c". A single line
        // leaves the second string empty.
        if (index > 1) second += ' ';
        second += lines[index];
    }
    return {lines.front(), second};
}

SubtitleEntry SubtitleParsingHelpers::makeEntry(std::int64_t position, double timeStart, double timeEnd,
                                                std::string line1, std::string line2) {
    SubtitleEntry entry;
    entry.position = position;
    entry.timeStart = timeStart;
    entry.timeEnd = timeEnd;
    auto [speaker, spoken] = extractSpeaker(line1);
    if (speaker) {
        entry.speaker = std::move(*speaker);
        line1 = std::move(spoken);
    }
    entry.kind = detectKind(line1, line2);
    entry.isDialog = startsWith(line1, "- ") || startsWith(line2, "- ");
    entry.lines.push_back(std::move(line1));
    if (!line2.empty()) entry.lines.push_back(std::move(line2));
    return entry;
}

} // namespace Shotmark
