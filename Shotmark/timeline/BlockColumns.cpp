/*
 * Sorts the subtitles in view into those summed up by pixel column and those drawn whole. gather
 * walks the start-ordered index one column at a time, gatherColumn decides for each column's
 * subtitles, and add merges the summed ones into cells_. forEachRun then reads the cells back as
 * runs of equal columns. Cells are never cleared, so repeated gather calls add up and a new
 * picture needs a new object.
 */
#include "Shotmark/timeline/BlockColumns.h"

#include <algorithm>
#include <cmath>

namespace Shotmark {

namespace {

// Columns holding this few subtitles are looked at one by one when one of them is drawn whole.
constexpr std::size_t fewInColumn = 16;

// Needs `selected` ascending. With 3 and 9 selected, the range 4 to 9 finds 9, which is not below
// the end, so the answer is false; the range 4 to 10 gives true.
bool anySelected(std::span<const std::size_t> selected, std::size_t begin, std::size_t end) {
    const auto found = std::lower_bound(selected.begin(), selected.end(), begin);
    return found != selected.end() && *found < end;
}

} // namespace

BlockColumns::BlockColumns(const Grid& grid, bool splitRows)
    : grid_(grid), rows_(splitRows ? BlockSpanIndex::rowCount : 1),
      cells_(rows_ * static_cast<std::size_t>(std::max(grid.columns, 0))) {}

// Rounds down, not towards zero: from 10 s at 0.5 s a column, 9.8 s gives -0.4 and so column -1.
// The clamp comes before the cast because a double outside the range of int has no defined
// conversion.
int BlockColumns::columnOf(double seconds) const {
    const double column = std::floor((seconds - grid_.firstSeconds) / grid_.secondsPerColumn);
    return static_cast<int>(std::clamp(column, -1e9, 1e9));
}

void BlockColumns::gather(const BlockSpanIndex& spans, std::size_t first,
                          std::span<const std::size_t> selected,
                          const std::function<void(std::size_t)>& whole) {
    // Written as a negation so that a NaN width is refused too.
    if (!(grid_.secondsPerColumn > 0) || grid_.columns <= 0) return;
    // Before the margin only subtitles long enough to reach into the picture count.
    const std::size_t inMargin = spans.firstStartingAtOrAfter(secondsAt(-grid_.margin), first);
    spans.forEachEndingAfter(first, inMargin, secondsAt(grid_.span - grid_.margin), whole);
    for (std::size_t begin = inMargin; begin < spans.size();) {
        const int column = columnOf(spans.start(begin));
        // Starts ascend, so the first one past the right margin ends the walk.
        if (column >= grid_.columns + grid_.margin) break;
        const std::size_t end =
            std::max(begin + 1, spans.firstStartingAtOrAfter(secondsAt(column + 1), begin));
        gatherColumn(spans, begin, end, column, selected, whole);
        begin = end;
    }
}

void BlockColumns::gatherColumn(const BlockSpanIndex& spans, std::size_t begin, std::size_t end, int column,
                                std::span<const std::size_t> selected,
                                const std::function<void(std::size_t)>& whole) {
    const double denseEnd = secondsAt(column) + grid_.denseSeconds;
    const auto summary = spans.summary(begin, end);
    // If even the latest end falls short, all are narrow. For a column at 12 s and 0.3 dense
    // seconds, ends of 12.1 and 12.25 are both below 12.3, so one summary serves for both.
    if (summary.lastEnd < denseEnd) {
        add(column, summary, anySelected(selected, begin, end));
    } else if (end - begin <= fewInColumn) {
        // Few enough to ask singly: narrow ones are summed, and long ones go to `whole` alone,
        // still in index order.
        for (std::size_t i = begin; i < end; ++i) {
            const auto one = spans.summary(i, i + 1);
            if (one.lastEnd < denseEnd)
                add(column, one, anySelected(selected, i, i + 1));
            else
                whole(i);
        }
    } else {
        // Crowded with long ones among them: the column shows them all together, the long ones over it.
        add(column, summary, anySelected(selected, begin, end));
        spans.forEachEndingAfter(begin, end, denseEnd, whole);
    }
}

void BlockColumns::add(int column, const BlockSpanIndex::Summary& summary, bool selected) {
    // Clips to the picture: column -2 with a span of 4 covers -2 to 1 and writes columns 0 and 1.
    const int from = std::max(column, 0);
    const int to = std::min(column + grid_.span, grid_.columns);
    for (std::size_t row = 0; row < BlockSpanIndex::rowCount; ++row) {
        const auto ink = summary.rows[row];
        if (ink.group == 0) continue;
        const std::size_t target = rows_ == 1 ? 0 : row;
        for (int c = from; c < to; ++c) {
            Cell& cell =
                cells_[target * static_cast<std::size_t>(grid_.columns) + static_cast<std::size_t>(c)];
            cell.ink.merge(ink);
            // One selected subtitle marks the cell, and later unselected ones do not undo it.
            cell.selected = cell.selected || selected;
        }
    }
}

void BlockColumns::forEachRun(std::size_t row,
                              const std::function<void(int first, int last, const Cell&)>& visit) const {
    if (row >= rows_) return;
    const Cell* cells = cells_.data() + row * static_cast<std::size_t>(grid_.columns);
    for (int c = 0; c < grid_.columns;) {
        int last = c;
        // Equality takes in both ink and selection, so a change in either starts a new run. Two
        // equal cells, an empty one and another give the runs 0 to 1 and 3 to 3.
        while (last + 1 < grid_.columns && cells[last + 1] == cells[c])
            ++last;
        if (!cells[c].empty()) visit(c, last, cells[c]);
        c = last + 1;
    }
}

} // namespace Shotmark
