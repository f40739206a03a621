#pragma once

#include <utility>
#include <vector>

namespace FramewrightPlayer {

// Time spans gathered by pixel column: the runs of neighbouring columns that some span covers, so
// that drawing them costs what the bar is wide, however many spans there are.
struct SpanColumns {
    // Start and end times in seconds.
    using Span = std::pair<double, double>;
    // Columns `first` to `last` included.
    struct Run {
        int first = 0;
        int last = 0;
        bool operator==(const Run&) const = default;
    };

    // The runs of `columns` columns sharing `duration` out among them, in order; each span covers at
    // least `shortestColumns` from its start's column. A span outside the duration covers nothing.
    static std::vector<Run> runs(const std::vector<Span>& spans, double duration, int columns,
                                 int shortestColumns);
};

} // namespace FramewrightPlayer
