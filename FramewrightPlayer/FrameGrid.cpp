#include "FramewrightPlayer/FrameGrid.h"

#include "FramewrightCore/TimingRate.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace FramewrightPlayer {

namespace {

constexpr double defaultFps = 25.0;

// Halves away from zero, pinned to the range of a signed 64-bit integer (0 for not-a-number).
std::int64_t roundedToInt64(double value) {
    if (std::isnan(value)) return 0;
    constexpr double limit = 9.2e18;
    if (value >= limit) return std::numeric_limits<std::int64_t>::max();
    if (value <= -limit) return std::numeric_limits<std::int64_t>::min();
    return std::llround(value);
}

FrameGrid onTimescale(std::int32_t timescale, double rate) {
    return {timescale, std::max<std::int64_t>(1, roundedToInt64(timescale / rate))};
}

// The rate × 1000 ticks a second, one thousand to the frame: rounded, not cut, so that a rate a hair
// under a whole one (29.99971) keeps its frames on that one's.
FrameGrid onMilliframes(double rate) {
    const double scaled = std::round(rate * 1000.0);
    const std::int32_t timescale = scaled >= std::numeric_limits<std::int32_t>::max()
                                       ? std::numeric_limits<std::int32_t>::max()
                                       : std::max<std::int32_t>(1, static_cast<std::int32_t>(scaled));
    return onTimescale(timescale, rate);
}

// The N of an N × 1000/1001 rate (23.976, 29.97, 59.94, ...); none for any other rate.
std::optional<std::int64_t> ntscBase(double rate) {
    const double whole = std::round(rate * 1001.0 / 1000.0);
    if (whole >= 1 && whole * 1000.0 < std::numeric_limits<std::int32_t>::max() &&
        std::abs(rate * 1001.0 / 1000.0 - whole) <= 1e-4 * whole)
        return static_cast<std::int64_t>(whole);
    return std::nullopt;
}

// A time scale fits the rate when a frame lasts a whole number of its ticks. An N × 1000/1001 rate
// lasts exactly 1001 ticks of N × 1000 a second, which a coarser scale only nears (1.001 ticks of
// 1/30 s, 20.02 of 1/600 s) and parts from by a frame every thousand: there the count must be exact.
// Any other rate is an average, perhaps read a little off, and fits within 0.1 %.
bool holdsWholeFrames(std::int32_t timescale, double rate) {
    if (const auto base = ntscBase(rate))
        return static_cast<std::int64_t>(timescale) * 1001 % (*base * 1000) == 0;
    const double ticks = timescale / rate;
    return ticks >= 0.5 && std::abs(ticks - std::round(ticks)) <= 0.001 * ticks;
}

// N × 1000/1001 frames a second on N × 1000 ticks of 1001 each; any other rate on its milliframes.
FrameGrid onExactRate(double rate) {
    if (const auto base = ntscBase(rate)) return {static_cast<std::int32_t>(*base * 1000), 1001};
    return onMilliframes(rate);
}

FrameGrid evenGrid(std::optional<double> fps, std::optional<std::int32_t> videoTimescale) {
    const double rate = fps && *fps > 0 && std::isfinite(*fps) ? *fps : defaultFps;
    if (!videoTimescale || *videoTimescale < 1) return onMilliframes(rate);
    // A coarse time scale (Matroska counts milliseconds) would round every frame to its ticks, and
    // the rounding adds up over a film: then the grid follows the rate itself.
    if (!fps || holdsWholeFrames(*videoTimescale, rate)) return onTimescale(*videoTimescale, rate);
    return onExactRate(rate);
}

// A time within this of a frame's is that frame's.
constexpr double sameFrame = 1e-4;

} // namespace

FrameGrid FrameGrid::forMedia(std::optional<double> fps, std::optional<std::int32_t> videoTimescale,
                              std::vector<double> frameTimes, double firstFrameTime) {
    FrameGrid grid = evenGrid(fps, videoTimescale);
    grid.frameTimes = std::move(frameTimes);
    grid.firstFrameTime = std::isfinite(firstFrameTime) ? firstFrameTime : 0;
    return grid;
}

FrameGrid FrameGrid::forStillPictures(std::vector<double> pictures) {
    FrameGrid grid = onMilliframes(defaultFps);
    grid.stillPictures = std::move(pictures);
    return grid;
}

double FrameGrid::steppedSeconds(double seconds, int frames) const {
    if (frameTimes.empty() && stillPictures.empty())
        return firstFrameTime + static_cast<double>(alignedTicks(seconds) + frames * frameDurationTicks) /
                                    static_cast<double>(timescale);
    // A still picture is shown from its time to the next one's, and past the last frame the end lies: a
    // step starts from the time itself.
    double at =
        holdsStillPictures() || seconds > frameTimes.back() + sameFrame ? seconds : alignedSeconds(seconds);
    for (int step = 0; step < std::abs(frames); ++step)
        at = frames > 0 ? pictureAfter(at) : pictureBefore(at);
    return at;
}

bool FrameGrid::holdsPauses() const {
    return holdsStillPictures() ||
           std::adjacent_find(frameTimes.begin(), frameTimes.end(), [](double picture, double next) {
               return FramewrightCore::TimingRate::pauses(next - picture);
           }) != frameTimes.end();
}

// Whether the picture before `picture` (of `pictures`, perhaps its end) is shown as long as a still: past
// the last still picture it is shown to the end, and before the first there is none.
bool FrameGrid::pausesBefore(const std::vector<double>& pictures,
                             std::vector<double>::const_iterator picture) const {
    if (picture == pictures.begin()) return false;
    if (picture == pictures.end()) return holdsStillPictures();
    return FramewrightCore::TimingRate::pauses(*picture - *std::prev(picture));
}

double FrameGrid::pictureAfter(double at) const {
    const auto& pictures = ownPictures();
    const auto next = std::upper_bound(pictures.begin(), pictures.end(), at + sameFrame);
    if (next == pictures.end())
        return holdsStillPictures() ? frameAfter(at) : alignedSeconds(at + frameDuration());
    return pausesBefore(pictures, next) ? std::min(*next, frameAfter(at)) : *next;
}

double FrameGrid::pictureBefore(double at) const {
    const auto& pictures = ownPictures();
    const auto next = std::lower_bound(pictures.begin(), pictures.end(), at - sameFrame);
    if (next == pictures.begin()) return pictures.front() - frameDuration();
    const double before = *std::prev(next);
    return pausesBefore(pictures, next) ? std::max(before, frameBefore(at)) : before;
}

double FrameGrid::pauseFramesStart() const {
    return frameTimes.empty() ? firstFrameTime : frameTimes.front();
}

double FrameGrid::pauseFramesAt(double seconds) const {
    return (seconds - pauseFramesStart()) / frameDuration();
}

double FrameGrid::timeOfPauseFrame(double frames) const {
    return pauseFramesStart() + frames * frameDuration();
}

double FrameGrid::frameAfter(double at) const {
    return timeOfPauseFrame(std::floor(pauseFramesAt(at + sameFrame)) + 1);
}

double FrameGrid::frameBefore(double at) const {
    return timeOfPauseFrame(std::ceil(pauseFramesAt(at - sameFrame)) - 1);
}

double FrameGrid::nearestFrame(double seconds) const {
    return timeOfPauseFrame(std::round(pauseFramesAt(seconds)));
}

std::int64_t FrameGrid::alignedTicks(double seconds) const {
    const std::int64_t frames =
        roundedToInt64((seconds - firstFrameTime) * timescale / static_cast<double>(frameDurationTicks));
    const double ticks = static_cast<double>(frames) * static_cast<double>(frameDurationTicks);
    if (std::abs(ticks) >= 9.2e18)
        return frames < 0 ? std::numeric_limits<std::int64_t>::min()
                          : std::numeric_limits<std::int64_t>::max();
    return frames * frameDurationTicks;
}

double FrameGrid::alignedSeconds(double seconds) const {
    if (std::isnan(seconds)) return firstFrameTime;
    if (frameTimes.empty())
        return firstFrameTime + static_cast<double>(std::max<std::int64_t>(0, alignedTicks(seconds))) /
                                    static_cast<double>(timescale);
    const double last = frameTimes.back();
    if (seconds > last) return last + std::round((seconds - last) / frameDuration()) * frameDuration();
    const auto after = std::lower_bound(frameTimes.begin(), frameTimes.end(), seconds);
    if (after == frameTimes.begin()) return *after;
    const double before = *std::prev(after);
    const double nearer = seconds - before < *after - seconds ? before : *after;
    if (!pausesBefore(frameTimes, after)) return nearer;
    // Inside a pause the player shows the paused picture on every frame of the grid.
    const double frame = nearestFrame(seconds);
    const bool inside = frame > before + sameFrame && frame < *after - sameFrame;
    return inside && std::abs(frame - seconds) < std::abs(nearer - seconds) ? frame : nearer;
}

double FrameGrid::lastFrameBefore(double end) const {
    if (!frameTimes.empty()) {
        const auto after = std::lower_bound(frameTimes.begin(), frameTimes.end(), end - sameFrame);
        if (after != frameTimes.begin()) return *std::prev(after);
    }
    return alignedSeconds(std::max(0.0, end - frameDuration()));
}

double FrameGrid::frameDuration() const {
    return static_cast<double>(frameDurationTicks) / static_cast<double>(timescale);
}

} // namespace FramewrightPlayer
