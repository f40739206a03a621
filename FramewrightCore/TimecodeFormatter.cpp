/*
 * Prints times as timecode texts and reads three-piece texts back into seconds. Apart from
 * shortTime, which cuts the fraction itself, the printing functions get one whole step count from
 * a TimeGrid and split it by integer division, so no field is rounded by itself. Parsing is
 * separate from the grids: it splits the text at colons and sums the pieces as floating-point
 * numbers.
 */
#include "FramewrightCore/TimecodeFormatter.h"
#include "FramewrightCore/TimeGrid.h"

#include "Platform/DecimalNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace FramewrightCore::TimecodeFormatter {

namespace {

// Counts beyond this have no defined text; capping keeps the integer arithmetic defined.
constexpr double kLargestCount = 4.0e18;

// Not-a-number fails the comparison and becomes 0; infinity passes and is capped later by
// truncatedCount.
double clampedTime(double seconds) {
    return seconds >= 0 ? seconds : 0.0;
}

long long truncatedCount(double value) {
    return value < kLargestCount ? static_cast<long long>(value) : static_cast<long long>(kLargestCount);
}

// The text of "%0*lld", without printf's cost: subtitle writers format two of these per subtitle.
void appendPadded(std::string& text, long long value, int width) {
    if (value < 0) {
        text.push_back('-');
        // The sign takes one place of the width, as in printf: -5 at width 3 gives "-05".
        --width;
    }
    // Negated as unsigned, because the lowest long long has no positive counterpart and negating
    // it signed would overflow.
    unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    // The largest unsigned 64-bit value has 20 digits. They are gathered lowest first and written
    // out backwards below.
    char digits[20];
    int count = 0;
    // The body runs at least once, so that zero still yields a digit.
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    for (int fill = count; fill < width; ++fill)
        text.push_back('0');
    while (count > 0)
        text.push_back(digits[--count]);
}

std::string padded(long long value, int width) {
    std::string text;
    appendPadded(text, value, width);
    return text;
}

struct ClockFields {
    long long hours;
    long long minutes;
    long long seconds;
};

// 3725 seconds give 1 hour, 2 minutes and 5 seconds; hours take whatever is left and may pass 99.
ClockFields clockFields(long long wholeSeconds) {
    return {wholeSeconds / 3600, (wholeSeconds % 3600) / 60, wholeSeconds % 60};
}

// "HH:MM:SS"
std::string clockText(const ClockFields& fields) {
    return padded(fields.hours, 2) + ":" + padded(fields.minutes, 2) + ":" + padded(fields.seconds, 2);
}

// The millisecond forms differ only in the texts after hours, minutes and seconds.
struct MillisecondSeparators {
    const char* afterHours;
    const char* afterMinutes;
    const char* afterSeconds;
};

std::string millisecondText(double seconds, const MillisecondSeparators& separators) {
    // Rounding comes before the split: 59.9996 s becomes 60000 ms and prints as 00:01:00,000,
    // never with a seconds field of 60.
    const long long milliseconds = TimeGrid::milliseconds().stepOf(seconds);
    const ClockFields fields = clockFields(milliseconds / 1000);
    std::string text;
    // The usual text has 12 characters; the spare room leaves space for longer hours.
    text.reserve(16);
    appendPadded(text, fields.hours, 2);
    text += separators.afterHours;
    appendPadded(text, fields.minutes, 2);
    text += separators.afterMinutes;
    appendPadded(text, fields.seconds, 2);
    text += separators.afterSeconds;
    appendPadded(text, milliseconds % 1000, 3);
    return text;
}

// "HH:MM:SS" and the steps of the rest, as the grid counts them.
std::string gridTimecode(double seconds, const TimeGrid& grid, int stepDigits) {
    // The grid decides what the label means: at 29.97, 3600 s is step 107892 of a frames grid,
    // which splits by 30 into 00:59:56:12, while a mediaFrames grid gives 01:00:00:00.
    const long long step = grid.stepOf(seconds);
    const long long perSecond = grid.stepsPerLabelledSecond();
    return clockText(clockFields(step / perSecond)) + ":" + padded(step % perSecond, stepDigits);
}

std::vector<std::string> nonEmptyPieces(std::string_view text) {
    std::vector<std::string> pieces;
    std::string current;
    for (const char character : text) {
        if (character == ':') {
            if (!current.empty()) pieces.push_back(std::move(current));
            // A moved-from string holds an unspecified value, so it is emptied before the next
            // piece is gathered.
            current.clear();
        } else {
            current.push_back(character == ',' ? '.' : character);
        }
    }
    if (!current.empty()) pieces.push_back(std::move(current));
    return pieces;
}

} // namespace

std::string srtTimestamp(double seconds) {
    return millisecondText(seconds, {":", ":", ","});
}

std::string vttTimestamp(double seconds) {
    return millisecondText(seconds, {":", ":", "."});
}

std::string fileNameTimestamp(double seconds) {
    return millisecondText(seconds, {"h", "m", "s"});
}

std::string frameTimecode(double seconds, double frameRate) {
    return gridTimecode(seconds, TimeGrid::frames(frameRate), 2);
}

std::string mediaFrameTimecode(double seconds, double frameRate) {
    return gridTimecode(seconds, TimeGrid::mediaFrames(frameRate), 2);
}

std::string dcpTimestamp(double seconds) {
    return gridTimecode(seconds, TimeGrid::dcpTicks(), 3);
}

std::string shortTime(double seconds) {
    const long long wholeSeconds = truncatedCount(clampedTime(seconds));
    const ClockFields fields = clockFields(wholeSeconds);
    // Minutes come straight from the whole seconds, which are below 3600 here: 3599.9 s is cut to
    // 3599 and prints as 59:59, while 3600 takes the long form.
    if (wholeSeconds < 3600) return padded(wholeSeconds / 60, 2) + ":" + padded(fields.seconds, 2);
    return clockText(fields);
}

std::optional<double> parse(std::string_view text) {
    const std::vector<std::string> pieces = nonEmptyPieces(text);
    if (pieces.size() != 3) return std::nullopt;
    const auto hours = Platform::DecimalNumber::parseFinite(pieces[0]);
    const auto minutes = Platform::DecimalNumber::parseFinite(pieces[1]);
    const auto seconds = Platform::DecimalNumber::parseFinite(pieces[2]);
    if (!hours || !minutes || !seconds) return std::nullopt;
    // Minutes and seconds are not held below 60: "0:90:0" gives 5400, and "1:02:03,5" gives
    // 3723.5.
    const double total = (*hours * 3600.0 + *minutes * 60.0) + *seconds;
    // Finite pieces can still overflow once multiplied, such as hours near the largest double.
    if (!std::isfinite(total)) return std::nullopt;
    return total;
}

} // namespace FramewrightCore::TimecodeFormatter
