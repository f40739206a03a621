#include "FramewrightCore/MovingPictureRate.h"

#include "FramewrightCore/TimingRate.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace FramewrightCore {

namespace {

// The rates cameras, films, broadcasts and screen recorders keep.
constexpr double standardRates[] = {24000.0 / 1001, 24, 25,  30000.0 / 1001,  30, 48000.0 / 1001, 48, 50,
                                    60000.0 / 1001, 60, 100, 120000.0 / 1001, 120};

// A picture shown as long as a still pauses: its spacing is no frame.
bool moves(std::int64_t spacing, double tick) {
    return spacing > 0 && !TimingRate::pauses(static_cast<double>(spacing) * tick);
}

// The spacings of neighbouring pictures that move, in ticks, rising.
std::vector<std::int64_t> movingSpacings(const std::vector<std::int64_t>& ticks, double tick) {
    std::vector<std::int64_t> spacings;
    for (std::size_t index = 1; index < ticks.size(); ++index)
        if (const std::int64_t spacing = ticks[index] - ticks[index - 1]; moves(spacing, tick))
            spacings.push_back(spacing);
    std::sort(spacings.begin(), spacings.end());
    return spacings;
}

// A coarse clock rounds one spacing to a tick either side (Matroska's milliseconds keep 1/30 s as 33 or 34):
// spacings within a tick of `centre` are one.
bool near(std::int64_t spacing, std::int64_t centre) {
    return std::abs(spacing - centre) <= 1;
}

std::size_t countNear(const std::vector<std::int64_t>& sorted, std::int64_t centre) {
    return static_cast<std::size_t>(std::upper_bound(sorted.begin(), sorted.end(), centre + 1) -
                                    std::lower_bound(sorted.begin(), sorted.end(), centre - 1));
}

// The spacing most pictures keep, in ticks, and how many keep it; of two as common, the shorter.
std::pair<std::int64_t, std::size_t> commonest(const std::vector<std::int64_t>& sorted) {
    std::pair<std::int64_t, std::size_t> best{sorted.front(), 0};
    for (auto value = sorted.begin(); value != sorted.end();
         value = std::upper_bound(value, sorted.end(), *value))
        if (const std::size_t count = countNear(sorted, *value); count > best.second) best = {*value, count};
    return best;
}

// A spacing in seconds, and how far the clock's rounding may have moved it.
struct Measured {
    double seconds = 0;
    double uncertainty = 0;
};

// The mean of the spacings near `centre`, each run of neighbours at that spacing measured end to end: the
// clock rounds a run's two ends once, whatever its length, so that a long run tells 30 from 29.97 even in
// milliseconds.
Measured measured(const std::vector<std::int64_t>& ticks, double tick, std::int64_t centre) {
    std::int64_t sum = 0;
    std::size_t count = 0;
    std::size_t runs = 0;
    bool inRun = false;
    for (std::size_t index = 1; index < ticks.size(); ++index) {
        const std::int64_t spacing = ticks[index] - ticks[index - 1];
        const bool counted = moves(spacing, tick) && near(spacing, centre);
        if (counted) {
            sum += spacing;
            ++count;
            runs += !inRun;
        }
        inRun = counted;
    }
    const double pictures = static_cast<double>(count);
    return {static_cast<double>(sum) * tick / pictures, static_cast<double>(runs) * tick / pictures};
}

// Whether every moving spacing lasts a whole number of `frame`s, to what the clock rounds.
bool holdsEveryPicture(const std::vector<std::int64_t>& sorted, double tick, Measured frame) {
    for (auto value = sorted.begin(); value != sorted.end();
         value = std::upper_bound(value, sorted.end(), *value)) {
        const double seconds = static_cast<double>(*value) * tick;
        const double frames = std::round(seconds / frame.seconds);
        if (frames < 1 || std::abs(seconds - frames * frame.seconds) > tick + frames * frame.uncertainty)
            return false;
    }
    return true;
}

// A faster spacing than the commonest wins where a tenth as many pictures keep it and every picture lies on
// its grid: the file is that rate, with stretches of every other frame.
constexpr std::size_t fasterShare = 10;

std::int64_t timedSpacing(const std::vector<std::int64_t>& ticks, const std::vector<std::int64_t>& sorted,
                          double tick) {
    const auto [common, count] = commonest(sorted);
    for (auto value = sorted.begin(); value != sorted.end() && *value < common - 1;
         value = std::upper_bound(value, sorted.end(), *value)) {
        const std::size_t keeping = countNear(sorted, *value);
        if (keeping >= 2 && keeping * fasterShare >= count &&
            holdsEveryPicture(sorted, tick, measured(ticks, tick, *value)))
            return *value;
    }
    return common;
}

// The standard or stated rate whose frame lies nearest the spacing, where it lies within the clock's
// rounding; else the spacing's own rate.
double named(Measured spacing, const std::vector<double>& stated) {
    double best = 1 / spacing.seconds;
    double bestGap = std::numeric_limits<double>::infinity();
    const auto consider = [&](double rate) {
        if (!(rate > 0) || !std::isfinite(rate)) return;
        if (const double gap = std::abs(1 / rate - spacing.seconds); gap < bestGap) {
            best = rate;
            bestGap = gap;
        }
    };
    for (const double rate : standardRates)
        consider(rate);
    for (const double rate : stated)
        consider(rate);
    const double floatingPoint = 1e-9 * spacing.seconds;
    return bestGap <= spacing.uncertainty + floatingPoint ? best : 1 / spacing.seconds;
}

} // namespace

std::optional<double> MovingPictureRate::of(const std::vector<std::int64_t>& ticks, double tick,
                                            const std::vector<double>& stated) {
    if (!(tick > 0) || !std::isfinite(tick)) return std::nullopt;
    const auto sorted = movingSpacings(ticks, tick);
    if (sorted.empty()) return std::nullopt;
    return named(measured(ticks, tick, timedSpacing(ticks, sorted, tick)), stated);
}

} // namespace FramewrightCore
