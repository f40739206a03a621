#pragma once

#include "Shotmark/norms/EarlierEnds.h"
#include "Shotmark/norms/TimingCascade.h"

#include "Shotmark/document/ATAAProfile.h"
#include "Shotmark/document/SubtitleEntry.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace Shotmark {

// The real neighbours of a subtitle in a list kept in start order: the one before and after it in
// the list, and on its own half of the screen every earlier subtitle, through the latest end among
// them, and the next one. They give the room a fix has, and judge whether a change of times makes a
// fault of its own: a fix keeps every subtitle at least as good as it found it, or does not happen.
class TimingNeighbours {
public:
    // Where the subtitle may start and how late it may end without a fault against its neighbours.
    struct Room {
        double earliestStart = 0.0;
        double latestStart = 0.0;
        double latestEnd = 0.0;
    };

    // `earlier` walks the same list; it is moved to each subtitle asked about.
    TimingNeighbours(const std::vector<SubtitleEntry>& entries, const ATAAProfile& profile,
                     const TimingCascade::Limits& limits, EarlierEnds& earlier);

    // A locked subtitle keeps its start.
    Room roomOf(std::size_t index);

    // Whether the subtitles from `first` on may take `times`: none of them made zero-length or
    // inverted, or shorter than the minimum duration when it was not, no locked start moved, the
    // order of the starts kept, no two subtitles on one half spaced worse than they were, and
    // nothing pushed past the media's end that ended before it.
    bool allow(std::size_t first, const std::vector<TimingCascade::Times>& times);

private:
    std::optional<std::size_t> nextOnHalf(std::size_t index) const;
    bool keepsItself(const SubtitleEntry& entry, const TimingCascade::Times& times) const;
    bool keepsOrder(std::size_t first, const std::vector<TimingCascade::Times>& times) const;
    bool keepsSpacing(std::size_t first, const std::vector<TimingCascade::Times>& times) const;
    bool keepsClear(const TimingCascade::Times& was, const TimingCascade::Times& now, double latestEnd,
                    double latestGrownEnd) const;
    // Whether a subtitle starting at `start` keeps at least the gap after `end`.
    bool clearOf(double end, double start) const;

    const std::vector<SubtitleEntry>& entries_;
    TimingCascade::Limits limits_;
    double minimumDuration_;
    EarlierEnds& earlier_;
};

} // namespace Shotmark
