#include "Shotmark/norms/CascadeSweep.h"

#include "Shotmark/norms/ATAAFixer.h"
#include "Shotmark/norms/NormsTolerance.h"
#include "Shotmark/norms/TimingNeighbours.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Shotmark {

namespace {

constexpr double noLimit = std::numeric_limits<double>::infinity();

// Each latest arrival is widened by this much, far more than the rounding of the cascade's sums at
// times in scale, so that a cascade is never taken to fail when it would be made.
constexpr double roundingAllowance = 1e-6;

// About 115 days. Times beyond, or a frame rate that makes the gap as long, are never taken to make
// a cascade fail: rounding there could exceed the allowance.
bool inScale(double time) {
    return std::abs(time) <= 1e7;
}

bool timesInScale(const SubtitleEntry& entry, const ATAAProfile& profile) {
    return inScale(entry.timeStart) && inScale(entry.timeEnd) &&
           inScale(ATAAFixer::idealDuration(entry, profile));
}

} // namespace

CascadeSweep::CascadeSweep(std::vector<SubtitleEntry>& entries, const ATAAProfile& profile,
                           double mediaDuration)
    : entries_(entries), profile_(profile), limits_(TimingCascade::limitsOf(profile, mediaDuration)),
      knownFrom_(entries.size()), earlier_(entries) {}

bool CascadeSweep::apply(std::size_t index) {
    knowLatestArrivalsAfter(index);
    if (certainlyFails(index)) return false;
    const auto planned = TimingCascade::plan(index, entries_, profile_, limits_);
    if (!planned || !TimingNeighbours(entries_, profile_, limits_, earlier_).allow(index, *planned) ||
        !TimingCascade::applyPlanned(index, *planned, entries_))
        return false;
    // The moved subtitles change how late a cascade may arrive at them and before them.
    workOutLatestArrivals(index + 1, index + planned->size() - 1);
    return true;
}

// The cascade from `index` arrives at the next subtitle at the end of this one's ideal duration plus
// the gap; past the latest arrival there, it fails.
bool CascadeSweep::certainlyFails(std::size_t index) const {
    if (index + 1 >= entries_.size() || entries_[index + 1].isCascadeLocked || !inScale(limits_.gap))
        return false;
    const auto& entry = entries_[index];
    const auto& next = entries_[index + 1];
    const double projectedEnd = entry.timeStart + ATAAFixer::idealDuration(entry, profile_);
    const double arrival = std::min(projectedEnd, limits_.bound) + limits_.gap;
    const bool nextInRun = TimingCascade::startsBefore(next, projectedEnd + limits_.gap) ||
                           TimingCascade::joinsRunByItself(entry, next, profile_, limits_.gap);
    return inScale(arrival) && arrival > (nextInRun ? latestInRun_[index + 1] : latestAnywhere_[index + 1]);
}

// Worked out once a cascade is asked for, from the end of the list down to the subtitle after it.
void CascadeSweep::knowLatestArrivalsAfter(std::size_t index) {
    if (knownFrom_ <= index + 1) return;
    latestInRun_.resize(entries_.size());
    latestAnywhere_.resize(entries_.size());
    workOutLatestArrivals(index + 1, knownFrom_ - 1);
    knownFrom_ = index + 1;
}

void CascadeSweep::workOutLatestArrivals(std::size_t first, std::size_t last) {
    for (auto index = last + 1; index-- > first;) {
        latestInRun_[index] = latestArrivalInRun(index);
        latestAnywhere_[index] = latestArrivalAnywhere(index);
    }
}

// Arriving at a member of the run no later than its start (and the tolerance), the cascade keeps the
// member where it is, fitted to its ideal or maximum duration, and goes on from its end unless it
// starts from the media's end on; arriving later, it pushes the member there, which lengthens it to
// its ideal duration when it is too short, or shortens it to the maximum.
double CascadeSweep::latestArrivalInRun(std::size_t index) const {
    const auto& member = entries_[index];
    if (member.isCascadeLocked || !timesInScale(member, profile_)) return latestArrivalAnywhere(index);
    const bool runGoesOn =
        index + 1 < entries_.size() && !entries_[index + 1].isCascadeLocked &&
        TimingCascade::joinsRunByItself(member, entries_[index + 1], profile_, limits_.gap);
    const double after = latestArrivalAfter(index, runGoesOn);
    const double start = member.timeStart;
    const double duration = member.timeEnd - start;
    const double ideal = ATAAFixer::idealDuration(member, profile_);
    double keptInPlace = start + normsTimeTolerance;
    if (start < limits_.bound) {
        const double fittedEnd = TimingCascade::runMemberTimes(member, -noLimit, profile_, limits_)->end;
        const bool goesOn = fittedEnd + limits_.gap <= after && start <= startCap(index);
        keptInPlace = goesOn ? std::min(keptInPlace, after) : -noLimit;
    }
    double pushed = std::min({limits_.bound - duration, startCap(index),
                              after - limits_.gap - std::min(duration, profile_.maxDuration)});
    // Lengthened to the ideal duration, or to the media's end when that comes first.
    const bool clearlyTooShort = duration + roundingAllowance < ideal - normsTimeTolerance;
    if (clearlyTooShort && after < limits_.bound + limits_.gap)
        pushed = std::min(pushed, after - limits_.gap - ideal);
    return std::max(keptInPlace, pushed) + roundingAllowance;
}

// Whether the subtitle is in the run or not: arriving no later than its start, the cascade may stop
// there; arriving later, it pushes it whole, or shortens it no further than the maximum duration.
// A locked subtitle stops the cascade, which fails when the one after it is reached.
double CascadeSweep::latestArrivalAnywhere(std::size_t index) const {
    const auto& member = entries_[index];
    if (member.isCascadeLocked) {
        const double nextStart = index + 1 < entries_.size() ? entries_[index + 1].timeStart : noLimit;
        return inScale(nextStart) ? nextStart + normsTimeTolerance + roundingAllowance : noLimit;
    }
    if (!timesInScale(member, profile_)) return noLimit;
    const double start = member.timeStart;
    const double duration = member.timeEnd - start;
    const double pushed =
        std::min({limits_.bound - duration, startCap(index),
                  latestArrivalAfter(index, false) - limits_.gap - std::min(duration, profile_.maxDuration)});
    return std::max(start + normsTimeTolerance, pushed) + roundingAllowance;
}

double CascadeSweep::latestArrivalAfter(std::size_t index, bool inRun) const {
    if (index + 1 >= entries_.size()) return noLimit;
    return inRun ? latestInRun_[index + 1] : latestAnywhere_[index + 1];
}

double CascadeSweep::startCap(std::size_t index) const {
    const bool beforeLock = index + 1 < entries_.size() && entries_[index + 1].isCascadeLocked;
    return beforeLock && inScale(entries_[index + 1].timeStart) ? entries_[index + 1].timeStart : noLimit;
}

} // namespace Shotmark
