#include "Shotmark/norms/ATAAFixer.h"

#include "Shotmark/norms/NormsText.h"
#include "Shotmark/norms/TimingCascade.h"

#include <algorithm>
#include <cmath>

namespace Shotmark::ATAAFixer {

namespace {

using TimingCascade::framesToSeconds;
using TimingCascade::setTimes;

template <class Apply>
std::optional<std::vector<SubtitleEntry>> appliedToCopy(const std::vector<SubtitleEntry>& entries,
                                                        Apply apply) {
    auto fixed = entries;
    if (!apply(fixed)) return std::nullopt;
    return fixed;
}

// The gap after the subtitle before, and after the last one before on the same half of the screen,
// which may end later.
double earliestStart(std::size_t index, const std::vector<SubtitleEntry>& entries, double gap) {
    if (index == 0) return 0.0;
    double end = entries[index - 1].timeEnd;
    const bool top = entries[index].isTopPlaced();
    for (auto k = index; k-- > 0;) {
        if (entries[k].isTopPlaced() != top) continue;
        end = std::max(end, entries[k].timeEnd);
        break;
    }
    return end + gap;
}

} // namespace

double idealDuration(const SubtitleEntry& entry, const ATAAProfile& profile) {
    const auto lineAt = [&](std::size_t index) {
        return index < entry.lines.size() ? std::string_view(entry.lines[index]) : std::string_view();
    };
    const auto characters = NormsText::length(lineAt(0)) + NormsText::length(lineAt(1));
    // A profile without a usable reading speed asks no reading time.
    const bool canRead = characters >= 1 && std::isfinite(profile.maxCPS) && profile.maxCPS > 0.0;
    const double reading = canRead ? static_cast<double>(characters) / profile.maxCPS : 0.0;
    return std::min(std::max(reading, framesToSeconds(profile.minDurationFrames, profile)),
                    profile.maxDuration);
}

bool applyTiming(std::size_t index, std::vector<SubtitleEntry>& entries, const ATAAProfile& profile,
                 double mediaDuration) {
    auto& entry = entries[index];
    const double ideal = idealDuration(entry, profile);
    const auto limits = TimingCascade::limitsOf(profile, mediaDuration);
    const double lower = earliestStart(index, entries, limits.gap);
    const double upper =
        index + 1 < entries.size() ? entries[index + 1].timeStart - limits.gap : limits.bound;
    // No room between the neighbours: any times would be inverted.
    if (!(lower <= upper)) return false;
    double start = std::max(entry.timeStart, lower);
    double end = std::max(std::min(entry.timeEnd, upper), start + ideal);
    if (profile.maxDuration < end - start) end = start + profile.maxDuration;
    if (upper < end) {
        if (upper - start < ideal) start = std::max(lower, upper - ideal);
        end = upper;
    }
    start = std::max(start, lower);
    end = std::min(end, upper);
    return start <= end && setTimes(entry, start, end);
}

bool applyTimingCascade(std::size_t index, std::vector<SubtitleEntry>& entries, const ATAAProfile& profile,
                        double mediaDuration) {
    const auto planned =
        TimingCascade::plan(index, entries, profile, TimingCascade::limitsOf(profile, mediaDuration));
    return planned && TimingCascade::applyPlanned(index, *planned, entries);
}

std::optional<std::vector<SubtitleEntry>> fixTiming(std::size_t index,
                                                    const std::vector<SubtitleEntry>& entries,
                                                    const ATAAProfile& profile, double mediaDuration) {
    return appliedToCopy(entries,
                         [&](auto& fixed) { return applyTiming(index, fixed, profile, mediaDuration); });
}

std::optional<std::vector<SubtitleEntry>> fixTimingCascade(std::size_t index,
                                                           const std::vector<SubtitleEntry>& entries,
                                                           const ATAAProfile& profile, double mediaDuration) {
    return appliedToCopy(
        entries, [&](auto& fixed) { return applyTimingCascade(index, fixed, profile, mediaDuration); });
}

} // namespace Shotmark::ATAAFixer
