#include "Shotmark/formats/WebVTTParser.h"

#include "Shotmark/formats/ScalarRun.h"
#include "Shotmark/formats/SubtitleParsingHelpers.h"

#include "FramewrightCore/TimecodeFormatter.h"
#include "Platform/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace Shotmark {

namespace {

using Helpers = SubtitleParsingHelpers;
constexpr std::string_view arrow = "-->";
// The white space of WebVTT's timing lines: space, tab and form feed.
constexpr std::string_view timingSpace = " \t\f";

struct Timing {
    double start = 0;
    double end = 0;
    std::string settings;
};

std::string_view trimTimingSpace(std::string_view text) {
    const auto begin = text.find_first_not_of(timingSpace);
    if (begin == std::string_view::npos) return {};
    return text.substr(begin, text.find_last_not_of(timingSpace) - begin + 1);
}

// "hh:mm:ss.ttt", or "mm:ss.ttt": the hours of a cue time are optional.
std::optional<double> cueTime(std::string_view text) {
    if (std::count(text.begin(), text.end(), ':') == 1)
        return FramewrightCore::TimecodeFormatter::parse("00:" + std::string(text));
    return FramewrightCore::TimecodeFormatter::parse(text);
}

// The end time is the first word after the arrow; the rest of the line is the cue settings.
std::optional<Timing> readTiming(std::string_view line) {
    const auto split = line.find(arrow);
    const std::string_view rest = trimTimingSpace(line.substr(split + arrow.size()));
    if (rest.find(arrow) != std::string_view::npos) return std::nullopt;
    const auto wordEnd = std::min(rest.find_first_of(timingSpace), rest.size());
    const auto start = cueTime(trimTimingSpace(line.substr(0, split)));
    const auto end = cueTime(rest.substr(0, wordEnd));
    if (!start || !end) return std::nullopt;
    return Timing{*start, *end, std::string(trimTimingSpace(rest.substr(wordEnd)))};
}

std::optional<char32_t> namedReference(std::string_view name) {
    static constexpr std::pair<std::string_view, char32_t> names[] = {
        {"amp", U'&'},      {"lt", U'<'},       {"gt", U'>'},
        {"lrm", U'\u200E'}, {"rlm", U'\u200F'}, {"nbsp", U'\u00A0'},
    };
    for (const auto& [known, scalar] : names)
        if (name == known) return scalar;
    return std::nullopt;
}

// "#65" or "#x41"; a code that is no character becomes U+FFFD.
std::optional<char32_t> numericReference(std::string_view name) {
    if (name.size() < 2 || name.front() != '#') return std::nullopt;
    const bool hexadecimal = name[1] == 'x' || name[1] == 'X';
    const std::string_view digits = name.substr(hexadecimal ? 2 : 1);
    std::uint32_t code = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), code, hexadecimal ? 16 : 10);
    if (digits.empty() || end != digits.data() + digits.size()) return std::nullopt;
    if (error != std::errc() || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return U'\uFFFD';
    return static_cast<char32_t>(code);
}

// The ";" that may close a reference opened at an "&". One search serves every "&" before the ";"
// it finds, so a run of them is looked at once.
class ReferenceEnds {
public:
    ReferenceEnds(std::string_view text, TextReadEffort& effort) : text_(text), effort_(effort) {}

    std::optional<std::size_t> after(std::size_t ampersand) {
        constexpr std::size_t longestName = 10;
        if (!searched_ || (semicolon_ != std::string_view::npos && semicolon_ < ampersand)) {
            semicolon_ = effort_.find(text_, ';', ampersand);
            searched_ = true;
        }
        if (semicolon_ == std::string_view::npos || semicolon_ - ampersand > longestName + 1)
            return std::nullopt;
        return semicolon_;
    }

private:
    std::string_view text_;
    TextReadEffort& effort_;
    bool searched_ = false;
    std::size_t semicolon_ = std::string_view::npos;
};

// Character references of cue text: the named ones WebVTT writers use and numeric ones. Anything
// else after "&" stays as it stands.
std::string decodeReferences(std::string_view text, TextReadEffort& effort) {
    std::string decoded;
    decoded.reserve(text.size());
    ReferenceEnds referenceEnds(text, effort);
    effort.bytesLooked += text.size();
    std::size_t index = 0;
    while (index < text.size()) {
        const auto semicolon = text[index] == '&' ? referenceEnds.after(index) : std::nullopt;
        if (semicolon) {
            const std::string_view name = text.substr(index + 1, *semicolon - index - 1);
            if (const auto scalar = name.starts_with('#') ? numericReference(name) : namedReference(name)) {
                Platform::Text::appendUtf8(decoded, *scalar);
                index = *semicolon + 1;
                continue;
            }
        }
        decoded += text[index++];
    }
    return decoded;
}

std::optional<SubtitleEntry> readCue(const std::vector<std::string_view>& lines, std::int64_t position,
                                     TextReadEffort& effort) {
    const auto timingLine = std::find_if(lines.begin(), lines.end(), [](std::string_view line) {
        return line.find(arrow) != std::string_view::npos;
    });
    if (timingLine == lines.end() || timingLine + 1 == lines.end()) return std::nullopt;
    const auto timing = readTiming(*timingLine);
    if (!timing) return std::nullopt;

    std::string rawText;
    std::vector<std::string> textLines;
    for (auto line = timingLine + 1; line != lines.end(); ++line) {
        if (!rawText.empty()) rawText += '\n';
        rawText += *line;
        textLines.push_back(decodeReferences(Helpers::removingTags(*line, effort), effort));
    }
    auto [line1, line2] = Helpers::twoLines(textLines);
    SubtitleEntry entry =
        Helpers::makeEntry(position, timing->start, timing->end, std::move(line1), std::move(line2));
    entry.isItalic = Helpers::containsItalicTag(rawText);
    entry.verticalPosition = WebVTTParser::lineSetting(timing->settings);
    entry.hAlignment = WebVTTParser::alignSetting(timing->settings);
    return entry;
}

// The header runs from "WEBVTT" to the first empty line, or to the first line that holds an arrow:
// that line starts a cue.
std::size_t headerEnd(std::string_view text) {
    std::size_t start = std::min(text.find('\n'), text.size());
    while (start < text.size()) {
        ++start;
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        if (line.empty()) return end;
        if (line.find(arrow) != std::string_view::npos) return start;
        start = end;
    }
    return text.size();
}

// NUL is no character of cue text: WebVTT reads it as U+FFFD. One pass, whatever the number of NULs.
std::string replacingNul(std::string text, TextReadEffort& effort) {
    std::size_t nul = effort.find(text, '\0', 0);
    if (nul == std::string::npos) return text;
    std::string replaced;
    replaced.reserve(text.size() + 16);
    std::size_t copied = 0;
    while (nul != std::string::npos) {
        replaced.append(text, copied, nul - copied);
        replaced += "\xEF\xBF\xBD";
        copied = nul + 1;
        nul = effort.find(text, '\0', copied);
    }
    replaced.append(text, copied);
    return replaced;
}

// The digits of the first "line:" setting given as digits and "%".
std::optional<std::string_view> linePercentDigits(std::string_view settings) {
    constexpr std::string_view name = "line:";
    for (auto at = settings.find(name); at != std::string_view::npos; at = settings.find(name, at)) {
        at += name.size();
        const std::size_t digitsEnd = std::min(settings.find_first_not_of("0123456789", at), settings.size());
        if (digitsEnd > at && digitsEnd < settings.size() && settings[digitsEnd] == '%')
            return settings.substr(at, digitsEnd - at);
        at = digitsEnd;
    }
    return std::nullopt;
}

// The value of the first "align:" setting: the word after it, up to white space.
std::optional<std::string_view> alignValue(std::string_view settings) {
    constexpr std::string_view name = "align:";
    for (auto at = settings.find(name); at != std::string_view::npos; at = settings.find(name, at)) {
        at += name.size();
        const std::size_t valueEnd = ScalarRun::end(settings, at, ScalarRun::isNoWhiteSpace);
        if (valueEnd > at) return settings.substr(at, valueEnd - at);
    }
    return std::nullopt;
}

} // namespace

std::uint8_t WebVTTParser::lineSetting(std::string_view settings) {
    const auto digits = linePercentDigits(settings);
    if (!digits) return 0;
    double percent = 0;
    const auto [end, error] = std::from_chars(digits->data(), digits->data() + digits->size(), percent);
    if (error != std::errc() || end != digits->data() + digits->size() || !std::isfinite(percent)) return 0;
    const double row = std::round(percent / 100.0 * 22.0 + 1.0);
    return static_cast<std::uint8_t>(std::clamp(row, 1.0, 23.0));
}

SubtitleHAlignment WebVTTParser::alignSetting(std::string_view settings) {
    constexpr std::size_t longestValue = 5;
    const auto word = alignValue(settings);
    if (!word || word->size() > longestValue) return SubtitleHAlignment::center;
    const std::string value = Platform::Text::lower(*word);
    if (value == "left" || value == "start") return SubtitleHAlignment::left;
    if (value == "right" || value == "end") return SubtitleHAlignment::right;
    return SubtitleHAlignment::center;
}

std::vector<SubtitleEntry> WebVTTParser::parse(std::string_view text) {
    TextReadEffort effort;
    return parse(text, effort);
}

std::vector<SubtitleEntry> WebVTTParser::parse(std::string_view text, TextReadEffort& effort) {
    const std::string normalized = replacingNul(Helpers::normalizeLineEnds(text), effort);
    if (!normalized.starts_with("WEBVTT")) return {};
    const auto blocks = Helpers::blocks(std::string_view(normalized).substr(headerEnd(normalized)), false);
    std::vector<SubtitleEntry> entries;
    // Subtitles are large: growing the list step by step would hold it twice over while it moves.
    entries.reserve(blocks.size());
    for (const auto& block : blocks) {
        if (auto entry = readCue(block, static_cast<std::int64_t>(entries.size()) + 1, effort))
            entries.push_back(std::move(*entry));
    }
    return entries;
}

} // namespace Shotmark
