#pragma once

#include "Shotmark/norms/EarlierEnds.h"
#include "Shotmark/norms/TimingCascade.h"

#include "Shotmark/document/ATAAProfile.h"
#include "Shotmark/document/SubtitleEntry.h"

#include <cstddef>
#include <vector>

namespace Shotmark {

// The timing cascade tried from one subtitle after another down one list, as fixing many subtitles
// does, with the results of ATAAFixer::applyTimingCascade. A cascade plans every subtitle it may
// reach, so on a long list packed up to the media's end each one that fails would read the rest of
// the list. The sweep finds most of those at once: for each subtitle it keeps how late a cascade may
// arrive there and still be made, worked out from the end of the list, and plans in full only a
// cascade that arrives no later.
class CascadeSweep {
public:
    // The sweep works on `entries` in place. Between two cascades the caller may change only the
    // subtitles from the one the last cascade started from up to the one the next starts from.
    CascadeSweep(std::vector<SubtitleEntry>& entries, const ATAAProfile& profile, double mediaDuration);

    // As ATAAFixer::applyTimingCascade; the index rises from one call to the next.
    bool apply(std::size_t index);

private:
    void knowLatestArrivalsAfter(std::size_t index);
    bool certainlyFails(std::size_t index) const;
    // Works out the latest arrivals at `first` to `last`, from the last down; those after `last`
    // are known.
    void workOutLatestArrivals(std::size_t first, std::size_t last);
    double latestArrivalInRun(std::size_t index) const;
    double latestArrivalAnywhere(std::size_t index) const;
    double latestArrivalAfter(std::size_t index, bool inRun) const;
    // The latest start of the subtitle at `index` that keeps it before a locked subtitle after it.
    double startCap(std::size_t index) const;

    std::vector<SubtitleEntry>& entries_;
    const ATAAProfile& profile_;
    TimingCascade::Limits limits_;
    // For each subtitle, the latest `required` time at which a cascade may arrive there and still
    // be made: as a member of its run, and whether it is one or not. Known from `knownFrom_` on.
    std::vector<double> latestInRun_;
    std::vector<double> latestAnywhere_;
    std::size_t knownFrom_;
    EarlierEnds earlier_;
};

} // namespace Shotmark
