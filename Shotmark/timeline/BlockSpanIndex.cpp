/*
 * Keeps a binary tree of maxima over the subtitles, next to a plain list of their start times. The
 * constructor fills the leaves and sums them upwards; refresh redoes chosen leaves and only the
 * nodes above them. Two kinds of query read the tree: summary joins a few nodes that cover a
 * range, and forEachEndingAfter walks down and skips branches that end too early. Leaves past the
 * last subtitle hold noEnd and empty rows, which change no maximum.
 */
#include "Shotmark/timeline/BlockSpanIndex.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace Shotmark {

namespace {

constexpr double noEnd = -std::numeric_limits<double>::infinity();

// Ranks rise with severity so that a plain maximum finds the strongest level; 0 is kept free for
// no level at all. levelOf is the way back, and the two must be changed together.
std::uint8_t rankOf(ATAAIssue::Level level) {
    switch (level) {
    case ATAAIssue::Level::error:
        return 3;
    case ATAAIssue::Level::warning:
        return 2;
    case ATAAIssue::Level::info:
        break;
    }
    return 1;
}

} // namespace

// Each field takes its own maximum, so the result may mix two subtitles: {3, 1} and {1, 2} give
// {3, 2}, an error and a top-placed one, though not the same one.
void BlockSpanIndex::RowInk::merge(RowInk other) {
    level = std::max(level, other.level);
    group = std::max(group, other.group);
}

std::optional<ATAAIssue::Level> BlockSpanIndex::levelOf(std::uint8_t rank) {
    if (rank == 0) return std::nullopt;
    return rank >= 3   ? ATAAIssue::Level::error
           : rank == 2 ? ATAAIssue::Level::warning
                       : ATAAIssue::Level::info;
}

// The leaf count is rounded up to a power of two: 5 subtitles get 8 leaves and 16 nodes, with
// leaves 8 to 12 in use. tree_ is sized from leaves_, so leaves_ has to stay declared before it.
BlockSpanIndex::BlockSpanIndex(const TimelineEntries& entries, const Levels& levels)
    : starts_(entries.size(), 0.0), leaves_(std::bit_ceil(std::max<std::size_t>(entries.size(), 1))),
      tree_(2 * leaves_, Summary{noEnd, {}}) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        starts_.writable(i) = entries[i].timeStart;
        tree_.writable(leaves_ + i) = leafOf(entries, i, levels);
    }
    // Runs downwards so that both children are ready before their parent. With a single leaf the
    // loop does nothing, as that leaf is the root.
    for (std::size_t node = leaves_ - 1; node >= 1; --node)
        tree_.writable(node) = merged(tree_[2 * node], tree_[2 * node + 1]);
}

BlockSpanIndex::Summary BlockSpanIndex::leafOf(const TimelineEntries& entries, std::size_t index,
                                               const Levels& levels) {
    const SubtitleEntry& entry = entries[index];
    const bool split = entries.isSplit(index);
    const Row row = !split ? fullRow : entry.isTopPlaced() ? upperRow : lowerRow;
    // A subtitle ending before its start is drawn and hit at its start.
    Summary leaf{std::max(entry.timeStart, entry.timeEnd), {}};
    // Only one of the three rows is filled: a split, top-placed subtitle with a warning gives {2,
    // 2} in the upper row and zeros in the others.
    const auto level = levels.find(entry.id);
    leaf.rows[row] = {level != levels.end() ? rankOf(level->second) : std::uint8_t{0},
                      static_cast<std::uint8_t>(entry.isTopPlaced() ? 2 : 1)};
    return leaf;
}

void BlockSpanIndex::refresh(const TimelineEntries& entries, std::span<const std::size_t> places,
                             const Levels& levels) {
    std::vector<std::size_t> nodes;
    nodes.reserve(places.size());
    for (const std::size_t place : places) {
        if (place >= size()) continue;
        starts_.writable(place) = entries[place].timeStart;
        tree_.writable(leaves_ + place) = leafOf(entries, place, levels);
        nodes.push_back((leaves_ + place) / 2);
    }
    // Level by level up to the root, each parent once.
    while (!nodes.empty() && nodes.front() >= 1) {
        // Ascending places keep equal parents side by side, which is all that unique can remove.
        // With 8 leaves, places 2, 3 and 6 have the parents 5, 5, 7, then 2, 3, then 1; the next
        // halving gives 0 and ends the loop.
        nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
        for (std::size_t& node : nodes) {
            tree_.writable(node) = merged(tree_[2 * node], tree_[2 * node + 1]);
            node /= 2;
        }
    }
}

BlockSpanIndex::Summary BlockSpanIndex::merged(const Summary& a, const Summary& b) {
    Summary sum{std::max(a.lastEnd, b.lastEnd), a.rows};
    for (std::size_t row = 0; row < rowCount; ++row)
        sum.rows[row].merge(b.rows[row]);
    return sum;
}

std::size_t BlockSpanIndex::firstStartingAtOrAfter(double seconds, std::size_t from) const {
    return starts_.lowerBound(from, seconds);
}

BlockSpanIndex::Summary BlockSpanIndex::summary(std::size_t begin, std::size_t end) const {
    Summary sum{noEnd, {}};
    end = std::min(end, size());
    if (begin >= end) return sum;
    // Climbs from both ends, taking a node when it is the right child at the low end or when the
    // high bound lies just past a left child. For [1, 4) over 8 leaves it takes leaf 9 and then
    // node 5, which covers leaves 10 and 11.
    for (std::size_t low = begin + leaves_, high = end + leaves_; low < high; low /= 2, high /= 2) {
        if (low % 2 == 1) sum = merged(sum, tree_[low++]);
        if (high % 2 == 1) sum = merged(sum, tree_[--high]);
    }
    return sum;
}

void BlockSpanIndex::forEachEndingAfter(std::size_t begin, std::size_t end, double seconds,
                                        const std::function<void(std::size_t)>& visit) const {
    end = std::min(end, size());
    if (begin < end) descend(1, 0, leaves_, begin, end, seconds, visit);
}

void BlockSpanIndex::descend(std::size_t node, std::size_t nodeBegin, std::size_t nodeEnd, std::size_t begin,
                             std::size_t end, double seconds,
                             const std::function<void(std::size_t)>& visit) const {
    // Drops a branch that lies outside the range or whose latest end is not after `seconds`.
    // Unused leaves never pass, as their end is minus infinity. Going left before right below
    // keeps the visits in list order.
    if (nodeEnd <= begin || end <= nodeBegin || !(tree_[node].lastEnd > seconds)) return;
    if (node >= leaves_) {
        visit(node - leaves_);
        return;
    }
    const std::size_t middle = (nodeBegin + nodeEnd) / 2;
    descend(2 * node, nodeBegin, middle, begin, end, seconds, visit);
    descend(2 * node + 1, middle, nodeEnd, begin, end, seconds, visit);
}

} // namespace Shotmark
