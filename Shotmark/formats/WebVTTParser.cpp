#include "Shotmark/formats/WebVTTParser.h"

#include "Shotmark/formats/SubtitleParsingHelpers.h"

#include "FramewrightCore/TimecodeFormatter.h"
#include "Platform/Regex.h"
#include "Platform/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace Shotmark {

namespace {

using Helpers = SubtitleParsingHelpers;
constexpr std::string_view arrow = " --> ";

struct Timing {
    double start = 0;
    double end = 0;
    std::string settings;
};

// "hh:mm:ss.ttt", or "mm:ss.ttt": the hours of a cue time are optional.
std::optional<double> cueTime(std::string_view text) {
    if (std::count(text.begin(), text.end(), ':') == 1)
        return FramewrightCore::TimecodeFormatter::parse("00:" + std::string(text));
    return FramewrightCore::TimecodeFormatter::parse(text);
}

// The end time is the first word after the arrow; the other words are the cue settings.
std::optional<Timing> readTiming(std::string_view line) {
    const auto split = line.find(arrow);
    const std::string_view rest = Helpers::trimBlanks(line.substr(split + arrow.size()));
    if (rest.find(arrow) != std::string_view::npos) return std::nullopt;
    const auto wordEnd = std::min(rest.find(' '), rest.size());
    const auto start = cueTime(Helpers::trimBlanks(line.substr(0, split)));
    const auto end = cueTime(rest.substr(0, wordEnd));
    if (!start || !end) return std::nullopt;
    return Timing{*start, *end, std::string(rest.substr(std::min(wordEnd + 1, rest.size())))};
}

std::optional<SubtitleEntry> readCue(const std::vector<std::string_view>& lines, std::int64_t position) {
    const auto timingLine = std::find_if(lines.begin(), lines.end(),
                                         [](std::string_view line) { return line.find(arrow) != std::string_view::npos; });
    if (timingLine == lines.end() || timingLine + 1 == lines.end()) return std::nullopt;
    const auto timing = readTiming(*timingLine);
    if (!timing) return std::nullopt;

    std::string rawText;
    std::vector<std::string> textLines;
    for (auto line = timingLine + 1; line != lines.end(); ++line) {
        if (!rawText.empty()) rawText += '\n';
        rawText += *line;
        textLines.push_back(Helpers::removingTags(*line));
    }
    auto [line1, line2] = Helpers::twoLines(textLines);
    SubtitleEntry entry = Helpers::makeEntry(position, timing->start, timing->end, std::move(line1), std::move(line2));
    entry.isItalic = Helpers::containsItalicTag(rawText);
    entry.verticalPosition = WebVTTParser::lineSetting(timing->settings);
    entry.hAlignment = WebVTTParser::alignSetting(timing->settings);
    return entry;
}

} // namespace

std::uint8_t WebVTTParser::lineSetting(std::string_view settings) {
    static const Platform::Regex lineRegex("line:(\\d+)%");
    const auto match = lineRegex.firstMatch(settings);
    if (!match) return 0;
    const std::string_view digits = match->group(settings, 1);
    double percent = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), percent);
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(percent)) return 0;
    const double row = std::round(percent / 100.0 * 22.0 + 1.0);
    return static_cast<std::uint8_t>(std::clamp(row, 1.0, 23.0));
}

SubtitleHAlignment WebVTTParser::alignSetting(std::string_view settings) {
    static const Platform::Regex alignRegex("align:(\\S+)");
    const auto match = alignRegex.firstMatch(settings);
    if (!match) return SubtitleHAlignment::center;
    const std::string value = Platform::Text::lower(match->group(settings, 1));
    if (value == "left" || value == "start") return SubtitleHAlignment::left;
    if (value == "right" || value == "end") return SubtitleHAlignment::right;
    return SubtitleHAlignment::center;
}

std::vector<SubtitleEntry> WebVTTParser::parse(std::string_view text) {
    const std::string normalized = Helpers::normalizeLineEnds(text);
    if (!normalized.starts_with("WEBVTT")) return {};
    const auto blocks = Helpers::blocks(normalized, false);
    std::vector<SubtitleEntry> entries;
    for (std::size_t index = 1; index < blocks.size(); ++index) {
        if (auto entry = readCue(blocks[index], static_cast<std::int64_t>(entries.size()) + 1))
            entries.push_back(std::move(*entry));
    }
    return entries;
}

} // namespace Shotmark
