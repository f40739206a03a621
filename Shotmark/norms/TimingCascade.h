#pragma once

#include "Shotmark/document/ATAAProfile.h"
#include "Shotmark/document/SubtitleEntry.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// How the timing cascade moves subtitles, shared by the fixer and by the sweep that tells early where
// a cascade would fail.
namespace Shotmark::TimingCascade {

struct Times {
    double start = 0.0;
    double end = 0.0;
};

struct Limits {
    double gap = 0.0;
    // The media's end, which nothing is pushed past.
    double bound = 0.0;
};

// The profile's frame counts in seconds; a profile without a usable frame rate has none.
double framesToSeconds(std::int64_t frames, const ATAAProfile& profile);

// The profile's minimum gap, and the media's end or, for 0 or less, no bound.
Limits limitsOf(const ATAAProfile& profile, double mediaDuration);

// Sets the times and tells whether they differ from the old ones (exactly).
bool setTimes(SubtitleEntry& entry, double start, double end);

// Starts more than the tolerance before `required`.
bool startsBefore(const SubtitleEntry& entry, double required);

// A subtitle moved whole to start at `required`; none when that carries it past the bound.
std::optional<Times> pushedTimes(const SubtitleEntry& entry, double required, const Limits& limits);

// A member of the run: pushed when it starts before `required`, then lengthened to its ideal
// duration (not past the bound) or shortened to the maximum duration. None when the push would
// carry it past the bound.
std::optional<Times> runMemberTimes(const SubtitleEntry& member, double required, const ATAAProfile& profile,
                                    const Limits& limits);

// Whether `candidate` joins the run behind `before` whatever the cascade does before it: it is too
// short or too long, or starts too close behind `before` on the same half of the screen.
bool joinsRunByItself(const SubtitleEntry& before, const SubtitleEntry& candidate, const ATAAProfile& profile,
                      double gap);

// The new times of the subtitle at `index`, given its ideal duration from its start, and of those
// after it that move; none when the cascade cannot be made.
std::optional<std::vector<Times>> plan(std::size_t index, const std::vector<SubtitleEntry>& entries,
                                       const ATAAProfile& profile, const Limits& limits);

// Sets the planned times from `index` on; true when a time changed.
bool applyPlanned(std::size_t index, const std::vector<Times>& times, std::vector<SubtitleEntry>& entries);

} // namespace Shotmark::TimingCascade
