#pragma once

#include "Shotmark/timeline/BlockSpanIndex.h"
#include "Shotmark/timeline/EntryTimes.h"
#include "Shotmark/timeline/SharedBlocks.h"
#include "Shotmark/timeline/TimelineEntries.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace Shotmark {

// Brings the half rows and the running maximum of the ends of a list up to date after some of its
// subtitles changed times or group, from the subtitles near them instead of the whole list. `before`
// is a list, with its sums, in which every place but the changed ones holds the times and group it
// holds now.
class LookupsFollower {
public:
    // The times and group a changed place had when the half rows were last right.
    struct Earlier {
        EntryTimes times;
        bool topPlaced = false;
    };
    using EarlierOf = std::function<Earlier(std::size_t)>;

    LookupsFollower(const TimelineEntries& before, const BlockSpanIndex& beforeSpans)
        : before_(before), spans_(beforeSpans) {}

    // Updates `split` for the list `now` after the changes at `places` (ascending); returns the
    // places whose half-row state changed. Only those places and the subtitles of the other group
    // they left or reach may change.
    template <class List>
    std::vector<std::size_t> followSplits(const List& now, const std::vector<std::size_t>& places,
                                          const EarlierOf& earlier, SharedBlocks<std::uint8_t>& split);
    // Updates `ends` for the list `now`: from each changed place on, up to where the maximum meets
    // what it was.
    template <class List>
    void followRunningMaximum(const List& now, const std::vector<std::size_t>& places,
                              SharedBlocks<double>& ends);

    // The subtitles looked at so far.
    std::size_t visited() const { return visited_; }

private:
    // Each subtitle of `before` but `places` overlapping `times` strictly, in the other group than
    // `topPlaced`, until `visit` returns true; whether one did.
    bool anyStillOverlapping(EntryTimes times, bool topPlaced, const std::vector<std::size_t>& places,
                             const std::function<bool(std::size_t)>& visit);
    template <class List>
    bool isSplit(const List& now, std::size_t place, const std::vector<std::size_t>& places);

    const TimelineEntries& before_;
    const BlockSpanIndex& spans_;
    std::size_t visited_ = 0;
};

} // namespace Shotmark
