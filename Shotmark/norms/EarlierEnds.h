#pragma once

#include "Shotmark/document/SubtitleEntry.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace Shotmark {

// The latest end on each half of the screen among the subtitles before a point of a list in start
// order: the end a subtitle at the point keeps its gap from, whichever earlier one is nearest. The
// point takes in each subtitle once, as it passes it, so fixes made in list order cost one walk; a
// subtitle behind the point must not change after.
class EarlierEnds {
public:
    explicit EarlierEnds(const std::vector<SubtitleEntry>& entries) : entries_(entries) {}

    // Moves the point to `index`; moving it back walks the list again from its start.
    void moveTo(std::size_t index);
    std::size_t point() const { return point_; }
    // None when no subtitle before the point is on that half.
    std::optional<double> latestOn(bool top) const { return top ? top_ : bottom_; }

private:
    const std::vector<SubtitleEntry>& entries_;
    std::size_t point_ = 0;
    std::optional<double> bottom_;
    std::optional<double> top_;
};

} // namespace Shotmark
