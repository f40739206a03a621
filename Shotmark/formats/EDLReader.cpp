/*
 * Collects cut times from an edit decision list. readCuts breaks the text into lines, keeps those
 * that start with a whole number and have at least seven fields, and passes the seventh field of
 * all but the first to timecodeSeconds. A line or time code that does not parse is passed over and
 * the rest is still read. The pieces are views into the caller's text, which must outlive the
 * call.
 */
#include "Shotmark/formats/EDLReader.h"

#include "Shotmark/formats/SubtitleParsingHelpers.h"

#include "FramewrightCore/TimeGrid.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace Shotmark {

namespace {

// Frame counts beyond this name no time a list could hold, and would not fit the grid's count.
constexpr double largestFrameCount = 4.0e18;

std::optional<std::int64_t> wholeNumber(std::string_view text) {
    // std::from_chars takes a minus but no plus, so the plus is removed here; "+5" reads as 5 and
    // "+-5" is refused.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-') return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12a" gives nothing, as does a number too large for 64
    // bits.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        // Empty pieces are dropped, so columns padded with several spaces still count as one
        // separator each.
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// LF, VT, FF, CR, NEL, LS and PS end a line.
std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> result;
    std::size_t start = 0;
    std::size_t index = 0;
    while (index < text.size()) {
        const auto byte = static_cast<unsigned char>(text[index]);
        std::size_t length = 0;
        // CR LF ends two lines, the second one empty; readCuts skips empty lines.
        if (byte == '\n' || byte == '\v' || byte == '\f' || byte == '\r') length = 1;
        else if (text.substr(index, 2) == "\xC2\x85") length = 2;
        else if (text.substr(index, 3) == "\xE2\x80\xA8" || text.substr(index, 3) == "\xE2\x80\xA9") length = 3;
        if (length == 0) {
            ++index;
            continue;
        }
        result.push_back(text.substr(start, index - start));
        index += length;
        start = index;
    }
    result.push_back(text.substr(start));
    return result;
}

} // namespace

std::optional<double> EDLReader::timecodeSeconds(std::string_view text, double frameRate) {
    const auto pieces = split(text, ':');
    // A label with a semicolon before the frames, such as 01:00:00;00, has three pieces and gives
    // nothing.
    if (pieces.size() != 4) return std::nullopt;
    double fields[4] = {};
    for (std::size_t index = 0; index < 4; ++index) {
        const auto value = wholeNumber(pieces[index]);
        if (!value) return std::nullopt;
        fields[index] = static_cast<double>(*value);
    }
    // At 29.97 the label 00:10:00:00 is frame 18,000, 600.6 s in: the label's seconds count frames.
    const auto grid = FramewrightCore::TimeGrid::frames(frameRate);
    const double labelledSeconds = fields[0] * 3600.0 + fields[1] * 60.0 + fields[2];
    const double frames = labelledSeconds * static_cast<double>(grid.stepsPerLabelledSecond()) + fields[3];
    // Keeps the cast below within range; the negated test refuses NaN as well.
    if (!(std::fabs(frames) < largestFrameCount)) return std::nullopt;
    return grid.timeOf(static_cast<long long>(frames));
}

std::vector<double> EDLReader::readCuts(std::string_view text, double frameRate) {
    if (!(frameRate > 0) || !std::isfinite(frameRate)) return {};
    std::vector<double> cuts;
    bool firstEvent = true;
    for (const std::string_view rawLine : lines(text)) {
        const std::string_view line = SubtitleParsingHelpers::trimBlanks(rawLine);
        if (line.empty() || !std::isdigit(static_cast<unsigned char>(line.front()))) continue;
        const auto fields = split(line, ' ');
        if (fields.size() < 7 || !wholeNumber(fields[0])) continue;
        // The first event in file order opens the programme and is no cut. It is used up even when
        // its time code is unreadable.
        if (firstEvent) {
            firstEvent = false;
            continue;
        }
        // In "002 AX V C 01:00:00:00 01:00:02:00 00:00:05:00 00:00:07:00" field 6 is 00:00:05:00,
        // a cut at 5 s at 25 frames a second.
        if (const auto seconds = timecodeSeconds(fields[6], frameRate)) cuts.push_back(*seconds);
    }
    // Events need not be listed in time order. Equal times are all kept.
    std::sort(cuts.begin(), cuts.end());
    return cuts;
}

} // namespace Shotmark
