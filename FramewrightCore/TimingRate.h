#pragma once

namespace FramewrightCore {

// Whether pictures come often enough for subtitles to be timed on them. One picture a second or slower (a
// cover under a song, slides, a still encoded at one picture a second) is no rate to time on: those
// pictures stand still while the sound goes on, and the media is read as media without a rate of its own.
// Moving pictures at low rates (5, 12, 15 a second) keep theirs.
struct TimingRate {
    // A little above one a second: an average over pictures stamped in whole milliseconds lands beside it.
    static constexpr double slowestStill = 1.05;

    static bool holds(double picturesPerSecond) { return picturesPerSecond > slowestStill; }
    // Whether a picture shown this many seconds stands still: a pause between moving stretches, or a still.
    static bool pauses(double shownSeconds) { return !holds(1.0 / shownSeconds); }
};

} // namespace FramewrightCore
