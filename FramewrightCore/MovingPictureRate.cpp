#include "FramewrightCore/MovingPictureRate.h"

#include "FramewrightCore/TimingRate.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace FramewrightCore {

namespace {

// The rates cameras, films, broadcasts and screen recorders keep.
constexpr double standardRates[] = {24000.0 / 1001, 24, 25,  30000.0 / 1001,  30, 48000.0 / 1001, 48, 50,
                                    60000.0 / 1001, 60, 100, 120000.0 / 1001, 120};

// A picture stamped less than half the fastest rate's frame after the one before it shares that one's stamp,
// moved on by a muxer whose times must rise: it is no frame of its own.
constexpr double shortestFrame = 0.5 / 120;

// The pictures that are frames of their own, in ticks, rising.
std::vector<std::int64_t> framesOnly(const std::vector<std::int64_t>& ticks, double tick) {
    const auto moved = static_cast<std::int64_t>(shortestFrame / tick);
    std::vector<std::int64_t> kept;
    kept.reserve(ticks.size());
    for (const std::int64_t time : ticks)
        if (kept.empty() || time - kept.back() > moved) kept.push_back(time);
    return kept;
}

// A picture shown as long as a still pauses: its spacing is no frame.
bool moves(std::int64_t spacing, double tick) {
    return spacing > 0 && !TimingRate::pauses(static_cast<double>(spacing) * tick);
}

// The spacings of neighbouring pictures that move, in ticks, rising.
std::vector<std::int64_t> movingSpacings(const std::vector<std::int64_t>& pictures, double tick) {
    std::vector<std::int64_t> spacings;
    for (std::size_t index = 1; index < pictures.size(); ++index)
        if (const std::int64_t spacing = pictures[index] - pictures[index - 1]; moves(spacing, tick))
            spacings.push_back(spacing);
    std::sort(spacings.begin(), spacings.end());
    return spacings;
}

// Spacings that are one frame blurred by the clock's rounding and the capture clock's spread, in ticks.
struct Band {
    std::int64_t shortest = 0;
    std::int64_t longest = 0;
    std::size_t count = 0;

    bool holds(std::int64_t spacing) const { return spacing >= shortest && spacing <= longest; }
    // How far one picture's stamp may lie off its frame, in ticks: the band's spread and the tick the clock
    // rounds by; none where every spacing is the same whole number of ticks, which the clock keeps exactly.
    double blur() const { return shortest == longest ? 0 : static_cast<double>(1 + longest - shortest); }
};

// A frame in ticks, and how far the blur of its pictures may have moved it.
struct Measured {
    double ticks = 0;
    double uncertainty = 0;
};

// Whether `ticks` lie `frames` frames on, within `blur` and what the frame's uncertainty adds up to over
// them.
bool lieFramesOn(double ticks, double frames, Measured frame, double blur) {
    const double floatingPoint = 1e-9 * ticks;
    return std::abs(ticks - frames * frame.ticks) <= blur + frames * frame.uncertainty + floatingPoint;
}

// The frames `spacing` spans, where it lies on their grid within `blur`; else 0.
std::int64_t framesSpanned(std::int64_t spacing, Measured frame, double blur) {
    const double frames = std::round(static_cast<double>(spacing) / frame.ticks);
    return frames >= 1 && lieFramesOn(static_cast<double>(spacing), frames, frame, blur)
               ? static_cast<std::int64_t>(frames)
               : 0;
}

// The mean frame over the runs of neighbouring pictures whose spacings span whole frames (`framesOf`), each
// run measured end to end: its two ends lie off their frames by the blur once, whatever its length, so that
// a long run tells 30 from 29.97 even in milliseconds or at a capture clock's spread.
template <class FramesOf>
Measured measuredOver(const std::vector<std::int64_t>& pictures, double tick, double blur,
                      FramesOf framesOf) {
    std::int64_t sum = 0;
    std::int64_t frames = 0;
    std::size_t runs = 0;
    bool inRun = false;
    for (std::size_t index = 1; index < pictures.size(); ++index) {
        const std::int64_t spacing = pictures[index] - pictures[index - 1];
        const std::int64_t spanned = moves(spacing, tick) ? framesOf(spacing) : 0;
        if (spanned > 0) {
            sum += spacing;
            frames += spanned;
            runs += !inRun;
        }
        inRun = spanned > 0;
    }
    const double counted = static_cast<double>(frames);
    return {static_cast<double>(sum) / counted, static_cast<double>(runs) * blur / counted};
}

// The band's frame, measured over the runs of its own spacings.
Measured measuredInside(const std::vector<std::int64_t>& pictures, double tick, const Band& band) {
    return measuredOver(pictures, tick, band.blur(),
                        [&](std::int64_t spacing) -> std::int64_t { return band.holds(spacing); });
}

// The band's frame measured over every moving picture, dropped ones and holds counted in whole frames.
Measured measuredOverAll(const std::vector<std::int64_t>& pictures, double tick, const Band& band) {
    const Measured inside = measuredInside(pictures, tick, band);
    return measuredOver(pictures, tick, band.blur(),
                        [&](std::int64_t spacing) { return framesSpanned(spacing, inside, band.blur()); });
}

// Whether the band's pictures lie on one grid, each within the blur of its run's start and a whole number of
// frames: a tick either way is then the clock rounding one frame (Matroska's milliseconds keep 1/30 s as 33
// or 34), never two rates whose frames are whole ticks (24 then 30 on a 120 clock keep 5 and 4).
bool onOneGrid(const std::vector<std::int64_t>& pictures, double tick, const Band& band) {
    const Measured frame = measuredInside(pictures, tick, band);
    std::int64_t runStart = 0;
    std::int64_t frames = 0;
    for (std::size_t index = 1; index < pictures.size(); ++index) {
        if (!band.holds(pictures[index] - pictures[index - 1])) {
            frames = 0;
            continue;
        }
        if (frames++ == 0) runStart = pictures[index - 1];
        if (!lieFramesOn(static_cast<double>(pictures[index] - runStart), static_cast<double>(frames), frame,
                         band.blur()))
            return false;
    }
    return true;
}

// A spacing a twentieth longer than the one before is another frame: a capture clock's spread fills its
// band densely, and the rates one file changes between (24 and 30, 25 and 50) lie a fifth or more apart.
bool anotherFrame(std::int64_t shorter, std::int64_t longer) {
    return longer - shorter > std::max<std::int64_t>(1, shorter / 20);
}

using SortedSpacing = std::vector<std::int64_t>::const_iterator;

Band bandOf(SortedSpacing first, SortedSpacing last) {
    return {*first, *std::prev(last), static_cast<std::size_t>(last - first)};
}

// The sorted spacings in [first, last), a chain without a gap of another frame, as bands: a tick either way
// is one frame only where its pictures lie on one grid. A wider chain is one frame blurred by a capture
// clock.
void addBands(SortedSpacing first, SortedSpacing last, const std::vector<std::int64_t>& pictures, double tick,
              std::vector<Band>& bands) {
    const Band chain = bandOf(first, last);
    if (chain.longest - chain.shortest != 1 || onOneGrid(pictures, tick, chain))
        return bands.push_back(chain);
    const SortedSpacing longer = std::upper_bound(first, last, chain.shortest);
    bands.push_back(bandOf(first, longer));
    bands.push_back(bandOf(longer, last));
}

// The moving spacings as bands of one frame each, shortest first.
std::vector<Band> bandsOf(const std::vector<std::int64_t>& sorted, const std::vector<std::int64_t>& pictures,
                          double tick) {
    std::vector<Band> bands;
    SortedSpacing start = sorted.begin();
    for (SortedSpacing at = sorted.begin(); at != sorted.end(); ++at)
        if (at != start && anotherFrame(*std::prev(at), *at)) {
            addBands(start, at, pictures, tick, bands);
            start = at;
        }
    addBands(start, sorted.end(), pictures, tick, bands);
    return bands;
}

// Whether every moving spacing lasts a whole number of the band's frames.
bool holdsEveryPicture(const std::vector<std::int64_t>& sorted, const std::vector<std::int64_t>& pictures,
                       double tick, const Band& band) {
    const Measured frame = measuredInside(pictures, tick, band);
    return std::ranges::all_of(
        sorted, [&](std::int64_t spacing) { return framesSpanned(spacing, frame, band.blur()) > 0; });
}

// A faster band than the commonest wins where a tenth as many pictures keep it and every picture lies on its
// grid: the file is that rate, with stretches of every other frame.
constexpr std::size_t fasterShare = 10;

Band timedBand(const std::vector<std::int64_t>& sorted, const std::vector<std::int64_t>& pictures,
               double tick) {
    const auto bands = bandsOf(sorted, pictures, tick);
    const Band common = *std::ranges::max_element(bands, {}, &Band::count);
    for (const Band& faster : bands)
        if (faster.longest < common.shortest && faster.count >= 2 &&
            faster.count * fasterShare >= common.count && holdsEveryPicture(sorted, pictures, tick, faster))
            return faster;
    return common;
}

bool usable(double rate) {
    return rate > 0 && std::isfinite(rate);
}

// The rate of `candidates` whose frame of `tick`s lies nearest the measured one, where it lies within its
// uncertainty.
template <class Rates>
std::optional<double> nearestWithin(Measured frame, double tick, const Rates& candidates) {
    std::optional<double> best;
    double bestGap = std::numeric_limits<double>::infinity();
    for (const double rate : candidates)
        if (const double gap = std::abs(1 / (rate * tick) - frame.ticks); usable(rate) && gap < bestGap) {
            best = rate;
            bestGap = gap;
        }
    const double floatingPoint = 1e-9 * frame.ticks;
    return bestGap <= frame.uncertainty + floatingPoint ? best : std::nullopt;
}

// The standard rates the stream states (a muxer writes 60 a second as a duration of whole nanoseconds).
std::vector<double> statedStandardRates(const std::vector<double>& stated) {
    std::vector<double> rates;
    std::ranges::copy_if(standardRates, std::back_inserter(rates), [&](double standard) {
        return std::ranges::any_of(stated,
                                   [&](double rate) { return std::abs(rate - standard) <= 1e-6 * standard; });
    });
    return rates;
}

// A standard rate the stream states, where it fits the spacing (a muxer that rounds its times up moves the
// spacing nearer 59.94 than the 60 it states); else the standard or stated rate nearest it within its
// uncertainty; else the spacing's own rate.
double named(Measured frame, double tick, const std::vector<double>& stated) {
    if (const auto rate = nearestWithin(frame, tick, statedStandardRates(stated))) return *rate;
    std::vector<double> candidates(std::begin(standardRates), std::end(standardRates));
    candidates.insert(candidates.end(), stated.begin(), stated.end());
    return nearestWithin(frame, tick, candidates).value_or(1 / (frame.ticks * tick));
}

} // namespace

std::optional<double> MovingPictureRate::of(const std::vector<std::int64_t>& ticks, double tick,
                                            const std::vector<double>& stated) {
    if (!(tick > 0) || !std::isfinite(tick)) return std::nullopt;
    const auto pictures = framesOnly(ticks, tick);
    const auto sorted = movingSpacings(pictures, tick);
    if (sorted.empty()) return std::nullopt;
    return named(measuredOverAll(pictures, tick, timedBand(sorted, pictures, tick)), tick, stated);
}

} // namespace FramewrightCore
