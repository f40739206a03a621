#include "Shotmark/timeline/RulerScale.h"

#include "Shotmark/timeline/TimelineFrameRate.h"

#include "FramewrightCore/TimecodeFormatter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Shotmark {

namespace {

// A major step with the minor step that divides it and the decimals its labels need.
struct Rung {
    double major;
    double minor;
    int decimals;
};

constexpr double day = 86400;

// From a second to a day, the clock's own divisions.
constexpr std::array<Rung, 18> clockRungs{{
    {1, 0.25, 0},
    {2, 0.5, 0},
    {5, 1, 0},
    {10, 2, 0},
    {15, 5, 0},
    {30, 5, 0},
    {60, 15, 0},
    {120, 30, 0},
    {300, 60, 0},
    {600, 120, 0},
    {900, 300, 0},
    {1800, 300, 0},
    {3600, 900, 0},
    {7200, 1800, 0},
    {10800, 3600, 0},
    {21600, 3600, 0},
    {43200, 10800, 0},
    {day, 21600, 0},
}};

// The 1-2-5 steps of `unit`: index 0 is 1 × unit, 1 is 2 × unit, 3 is 10 × unit, −1 is unit / 2.
// A 2 is divided in quarters, a 1 or a 5 in fifths.
Rung decimalRung(int index, double unit) {
    const int decade = index >= 0 ? index / 3 : -((2 - index) / 3);
    const int place = index - 3 * decade;
    constexpr std::array<double, 3> mantissas{1, 2, 5};
    const double major = mantissas[static_cast<std::size_t>(place)] * std::pow(10.0, decade) * unit;
    return {major, major / (place == 1 ? 4 : 5), std::max(0, -decade)};
}

// The ladder of steps, without end either way: fractions of a second below index 0, the clock's
// divisions from a second to a day, whole days above.
Rung rungAt(int index) {
    if (index < 0) return decimalRung(index, 1.0);
    if (index < static_cast<int>(clockRungs.size())) return clockRungs[static_cast<std::size_t>(index)];
    return decimalRung(index - static_cast<int>(clockRungs.size()) + 1, day);
}

// The finest step, a nanosecond: far below what a timeline's zoom reaches, and its labels stay exact.
constexpr int finestRungIndex = -27;

// The lowest rung worth trying: whole seconds while a second is narrow, else the fraction of a second
// just below what the comfortable spacing needs.
int firstRungIndex(double pixelsPerSecond) {
    if (pixelsPerSecond <= RulerScale::widestWholeSecond) return 0;
    const double seconds = RulerScale::comfortableLabelSpacing / pixelsPerSecond;
    return std::max(finestRungIndex, 3 * static_cast<int>(std::floor(std::log10(seconds))));
}

std::string labelText(double seconds, int decimals) {
    const double clamped = std::max(seconds, 0.0);
    if (decimals == 0) return FramewrightCore::TimecodeFormatter::shortTime(clamped);
    long long perSecond = 1;
    for (int i = 0; i < decimals; ++i)
        perSecond *= 10;
    const long long units = std::llround(clamped * static_cast<double>(perSecond));
    std::string fraction = std::to_string(units % perSecond);
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    return FramewrightCore::TimecodeFormatter::shortTime(static_cast<double>(units / perSecond)) + "." +
           fraction;
}

// Whether labels of `rung` fit between its ticks, none wider than that of `latestTime`.
bool labelsFit(const Rung& rung, double pixelsPerSecond, double latestTime,
               const RulerScale::LabelWidth& labelWidth) {
    const double spacing = rung.major * pixelsPerSecond;
    if (spacing < RulerScale::comfortableLabelSpacing) return false;
    const double width = labelWidth(labelText(latestTime, rung.decimals));
    return spacing >= RulerScale::labelInset + width + RulerScale::labelGap;
}

} // namespace

RulerScale RulerScale::choose(double pixelsPerSecond, double fps, double latestTime,
                              const LabelWidth& labelWidth) {
    RulerScale scale;
    scale.fps = TimelineFrameRate::usable(fps);
    const bool drawable = pixelsPerSecond > 0 && std::isfinite(pixelsPerSecond);
    Rung rung = rungAt(0);
    // Ends at the latest where the step outgrows every number: an infinite spacing fits any label.
    for (int index = drawable ? firstRungIndex(pixelsPerSecond) : 0; drawable; ++index) {
        rung = rungAt(index);
        if (labelsFit(rung, pixelsPerSecond, latestTime, labelWidth)) break;
    }
    scale.majorStep = rung.major;
    scale.labelDecimals = rung.decimals;
    const double frame = 1.0 / scale.fps;
    // Frames replace the minor ticks wherever they stand apart and a major step holds one or more.
    scale.frameMode =
        drawable && frame * pixelsPerSecond >= minimumFrameTickSpacing && frame <= rung.major + 1e-9;
    scale.minorStep = scale.frameMode ? frame : rung.minor;
    return scale;
}

bool RulerScale::isHalfSecondFrame(std::int64_t frame) const {
    const auto framesPerSecond = static_cast<std::int64_t>(std::round(fps));
    return frame % framesPerSecond == framesPerSecond / 2;
}

std::string RulerScale::label(double seconds) const {
    return labelText(seconds, labelDecimals);
}

} // namespace Shotmark
