#pragma once

#include "Shotmark/norms/ATAAIssue.h"
#include "Shotmark/timeline/SharedBlocks.h"
#include "Shotmark/timeline/TimelineEntries.h"

#include "Platform/Uuid.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace Shotmark {

// The subtitles summed up over runs of neighbours in start order, so that a frame can draw all that
// starts within one pixel column at once instead of visiting each subtitle: a tree holding, for
// every run, its last end time and, per row of the lane, the strongest level and group in it. Copies
// share the tree; a refresh of a copy writes only the branches it changes.
class BlockSpanIndex {
public:
    // The full row, and the upper and lower half rows of subtitles drawn split.
    enum Row : std::uint8_t { fullRow, upperRow, lowerRow };
    static constexpr std::size_t rowCount = 3;

    // What a row holds: `group` 0 for no subtitle, 1 for the bottom vertical group only, 2 when a
    // top-placed one is there; `level` 0 for none, then info, warning, error.
    struct RowInk {
        std::uint8_t level = 0;
        std::uint8_t group = 0;
        bool operator==(const RowInk&) const = default;
        void merge(RowInk other);
    };
    struct Summary {
        double lastEnd;
        std::array<RowInk, rowCount> rows;
    };

    using Levels = std::unordered_map<Platform::Uuid, ATAAIssue::Level>;

    BlockSpanIndex() = default;
    BlockSpanIndex(const TimelineEntries& entries, const Levels& levels);

    // Makes the subtitles at `places` (ascending) anew from `entries`, which has as many as this
    // index, and the sums above them: a few steps per place and level of the tree.
    void refresh(const TimelineEntries& entries, std::span<const std::size_t> places, const Levels& levels);

    std::size_t size() const { return starts_.size(); }
    double start(std::size_t index) const { return starts_[index]; }
    // The first index at or after `from` whose subtitle starts at or after `seconds`.
    std::size_t firstStartingAtOrAfter(double seconds, std::size_t from) const;
    // The subtitles of [begin, end) together; an empty range ends at minus infinity and holds nothing.
    Summary summary(std::size_t begin, std::size_t end) const;
    // Each index of [begin, end) whose subtitle ends after `seconds`, in order: a visit per such
    // subtitle and a few per level of the tree, whatever else the range holds.
    void forEachEndingAfter(std::size_t begin, std::size_t end, double seconds,
                            const std::function<void(std::size_t)>& visit) const;

    // The level of a row's `level`; none for 0.
    static std::optional<ATAAIssue::Level> levelOf(std::uint8_t rank);

private:
    static Summary leafOf(const TimelineEntries& entries, std::size_t index, const Levels& levels);
    static Summary merged(const Summary& a, const Summary& b);
    void descend(std::size_t node, std::size_t nodeBegin, std::size_t nodeEnd, std::size_t begin,
                 std::size_t end, double seconds, const std::function<void(std::size_t)>& visit) const;

    SharedBlocks<double> starts_;
    // A complete binary tree over the leaves, root at 1, leaves from `leaves_` on.
    std::size_t leaves_ = 0;
    SharedBlocks<Summary> tree_;
};

} // namespace Shotmark
