/*
 * Turns SRT text into subtitle entries. Line ends are normalized, the text is split into blocks of
 * lines, and each block yields an entry or is dropped if its time line cannot be read. Within a
 * block, an index line is optional, the time line follows, and the rest is text. That text is used
 * twice: raw, to find italics and placement in its tags, and cleaned line by line for display. One
 * effort counter is passed through the cleaning of all blocks.
 */
#include "Shotmark/formats/SRTParser.h"

#include "Shotmark/formats/SRTTextEscape.h"
#include "Shotmark/formats/SubtitleParsingHelpers.h"

#include "FramewrightCore/TimecodeFormatter.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

namespace Shotmark {

namespace {

using Helpers = SubtitleParsingHelpers;

// from_chars takes a minus sign but no plus, so a plus is removed first, and "+-5" is refused. The
// whole line must be consumed: "12" passes, "12a" does not, nor does an empty line or a number too
// large for 64 bits.
bool isIndexLine(std::string_view line) {
    if (!line.empty() && line.front() == '+') {
        line.remove_prefix(1);
        if (line.empty() || line.front() == '-') return false;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    return error == std::errc() && end == line.data() + line.size();
}

struct Times {
    double start = 0;
    double end = 0;
};

// The digits of `text` from `from` on, `count` of them, as a number; nothing when one is no digit.
std::optional<std::int64_t> digitsAt(std::string_view text, std::size_t from, std::size_t count) {
    // There is no bounds check here: the caller makes sure that from + count lies within the text.
    // At most nine digits are asked for, which cannot overflow.
    std::int64_t value = 0;
    for (std::size_t index = from; index < from + count; ++index) {
        if (text[index] < '0' || text[index] > '9') return std::nullopt;
        value = value * 10 + (text[index] - '0');
    }
    return value;
}

// "hh:mm:ss,mmm" (or with a point), the form nearly every file uses, read without the general
// reader's copies and number conversions, to the same value: seconds and milliseconds divided
// once give the double nearest ss.mmm, as reading that decimal text does. Other forms: nothing.
std::optional<double> usualTimestamp(std::string_view text) {
    constexpr std::size_t tail = 10; // ":mm:ss,mmm"
    // Leaves one to nine digits for the hours, and guarantees that the fixed offsets below stay
    // inside the text.
    if (text.size() <= tail || text.size() > tail + 9) return std::nullopt;
    // The hours may vary in width, so the rest is located from their end. In "01:02:03,450" there
    // are 2 hour digits, the colons are at 2 and 5 and the comma at 8. The result is 3600 + 120 +
    // 3450 / 1000 = 3723.45 seconds.
    const std::size_t hourDigits = text.size() - tail;
    if (text[hourDigits] != ':' || text[hourDigits + 3] != ':') return std::nullopt;
    if (text[hourDigits + 6] != ',' && text[hourDigits + 6] != '.') return std::nullopt;
    const auto hours = digitsAt(text, 0, hourDigits);
    const auto minutes = digitsAt(text, hourDigits + 1, 2);
    const auto seconds = digitsAt(text, hourDigits + 4, 2);
    const auto milliseconds = digitsAt(text, hourDigits + 7, 3);
    if (!hours || !minutes || !seconds || !milliseconds) return std::nullopt;
    const double exactSeconds = static_cast<double>(*seconds * 1000 + *milliseconds) / 1000.0;
    return (static_cast<double>(*hours) * 3600.0 + static_cast<double>(*minutes) * 60.0) + exactSeconds;
}

std::optional<double> readTimestamp(std::string_view text) {
    if (const auto seconds = usualTimestamp(text)) return seconds;
    return FramewrightCore::TimecodeFormatter::parse(text);
}

std::optional<Times> readTimeLine(std::string_view line) {
    constexpr std::string_view arrow = " --> ";
    const auto split = line.find(arrow);
    if (split == std::string_view::npos) return std::nullopt;
    const std::string_view rest = line.substr(split + arrow.size());
    // A second arrow makes the line ambiguous, so it is not taken as a time line.
    if (rest.find(arrow) != std::string_view::npos) return std::nullopt;
    const auto start = readTimestamp(line.substr(0, split));
    const auto end = readTimestamp(rest);
    if (!start || !end) return std::nullopt;
    return Times{*start, *end};
}

std::string joined(const std::vector<std::string_view>& lines, std::size_t from) {
    std::string text;
    for (std::size_t index = from; index < lines.size(); ++index) {
        if (index > from) text += '\n';
        text += lines[index];
    }
    return text;
}

// The second pass works on the result of the first, so it never sees the override tags.
std::string withoutTags(std::string_view text, TextReadEffort& effort) {
    return Helpers::removingTags(SRTParser::removingOverrideTags(text, effort), effort);
}

// The tag remover is handed over rather than run first: unescaped applies it only between escaped
// openings, so a "<" that was written as text survives.
std::string cleaned(std::string_view line, TextReadEffort& effort) {
    return SRTTextEscape::unescaped(line, effort, withoutTags);
}

std::optional<SubtitleEntry> readBlock(const std::vector<std::string_view>& lines, std::int64_t position,
                                       TextReadEffort& effort) {
    if (lines.size() < 2) return std::nullopt;
    // The index only shifts where the time line is expected. Its value is not used; the entry gets
    // the position passed in.
    const std::size_t timeLine = isIndexLine(lines[0]) ? 1 : 0;
    if (timeLine >= lines.size()) return std::nullopt;
    const auto times = readTimeLine(lines[timeLine]);
    if (!times) return std::nullopt;

    // Italics and placement are read from this raw text, because the cleaned lines no longer hold
    // the tags.
    const std::string rawText = joined(lines, timeLine + 1);
    std::vector<std::string> textLines;
    for (std::size_t index = timeLine + 1; index < lines.size(); ++index)
        textLines.push_back(cleaned(lines[index], effort));
    auto [line1, line2] = Helpers::twoLines(textLines);
    SubtitleEntry entry =
        Helpers::makeEntry(position, times->start, times->end, std::move(line1), std::move(line2));
    entry.isItalic = Helpers::containsItalicTag(rawText);
    const auto [topPlaced, alignment] = SRTParser::positionFromTag(rawText);
    entry.verticalPosition = topPlaced ? 1 : 0;
    entry.hAlignment = alignment;
    return entry;
}

} // namespace

std::string SRTParser::removingOverrideTags(std::string_view text, TextReadEffort& effort) {
    return Helpers::removingEnclosed(text, "{\\", '}', 0, effort);
}

// A plain search rather than a regular expression: it runs once for every block of a file.
std::pair<bool, SubtitleHAlignment> SRTParser::positionFromTag(std::string_view text) {
    using enum SubtitleHAlignment;
    // Indexed by the tag's digit minus one, laid out like a number pad. The middle row, 4 to 6,
    // counts as bottom. For "{\an8}" index 7 gives top and centre.
    static constexpr std::array<std::pair<bool, SubtitleHAlignment>, 9> placements{{
        {false, left},
        {false, center},
        {false, right},
        {false, left},
        {false, center},
        {false, right},
        {true, left},
        {true, center},
        {true, right},
    }};
    constexpr std::string_view opening = "{\\an";
    // A malformed tag is passed over and the search goes on: "{\an10}" fails because no "}"
    // follows the first digit.
    for (auto at = text.find(opening); at != std::string_view::npos; at = text.find(opening, at + 1)) {
        const std::string_view rest = text.substr(at + opening.size());
        if (rest.size() >= 2 && rest[0] >= '1' && rest[0] <= '9' && rest[1] == '}')
            return placements[static_cast<std::size_t>(rest[0] - '1')];
    }
    return {false, center};
}

std::vector<SubtitleEntry> SRTParser::parse(std::string_view text) {
    TextReadEffort effort;
    return parse(text, effort);
}

std::vector<SubtitleEntry> SRTParser::parse(std::string_view text, TextReadEffort& effort) {
    // Blocks hold views of lines, not copies, so the buffer for normalized text is declared here
    // to outlive the loop.
    std::string storage;
    const auto blocks = Helpers::blocks(Helpers::normalizedLineEnds(text, storage), true);
    std::vector<SubtitleEntry> entries;
    // Subtitles are large: growing the list step by step would move each one several times.
    entries.reserve(blocks.size());
    for (const auto& block : blocks) {
        // Numbering follows the entries kept, so a skipped block leaves no gap: if the second of
        // three is unreadable, the others become 1 and 2.
        if (auto entry = readBlock(block, static_cast<std::int64_t>(entries.size()) + 1, effort))
            entries.push_back(std::move(*entry));
    }
    return entries;
}

} // namespace Shotmark
