/*
 * Turns time spans into merged runs of pixel columns with a difference array: each span adds one
 * step where it starts and one where it ends, and a single pass from the left sums them. The cost
 * is spans plus columns, and the spans need no sorting.
 */
#include "FramewrightPlayer/SpanColumns.h"

#include <algorithm>
#include <cmath>

namespace FramewrightPlayer {

namespace {

// A span's columns as a half-open range, empty when it lies outside the bar.
std::pair<int, int> columnsOf(const SpanColumns::Span& span, double columnsPerSecond, int columns,
                              int shortestColumns) {
    const double from = span.first * columnsPerSecond;
    const double to = span.second * columnsPerSecond;
    // The negated comparisons also reject NaN, which would make the casts to int below undefined.
    if (!(from < columns) || !(to >= 0) || !std::isfinite(from) || !std::isfinite(to)) return {0, 0};
    const int first = static_cast<int>(std::floor(std::max(from, 0.0)));
    // At 2 columns per second, a span from 10.2 to 10.3 s gives 20.4 to 20.6, so columns 20 to 21;
    // with shortestColumns 3 it becomes 20 to 23, end excluded.
    const int end =
        std::max(static_cast<int>(std::ceil(std::min(to, double(columns)))), first + shortestColumns);
    return {first, std::min(end, columns)};
}

} // namespace

std::vector<SpanColumns::Run> SpanColumns::runs(const std::vector<Span>& spans, double duration, int columns,
                                                int shortestColumns) {
    std::vector<Run> found;
    if (!(duration > 0) || columns <= 0) return found;
    // How many spans begin minus how many end at each column, summed from the left.
    std::vector<int> steps(static_cast<std::size_t>(columns) + 1, 0);
    const double columnsPerSecond = columns / duration;
    for (const Span& span : spans) {
        const auto [first, end] = columnsOf(span, columnsPerSecond, columns, shortestColumns);
        if (first >= end) continue;
        ++steps[static_cast<std::size_t>(first)];
        --steps[static_cast<std::size_t>(end)];
    }
    int covering = 0;
    for (int column = 0; column < columns; ++column) {
        const bool wasCovered = covering > 0;
        covering += steps[static_cast<std::size_t>(column)];
        // Spans over [2,5) and [5,8) cancel out at column 5, so covering stays 1 and one run, 2 to
        // 7, results.
        if (covering > 0 && !wasCovered) found.push_back({column, column});
        if (covering > 0) found.back().last = column;
    }
    return found;
}

} // namespace FramewrightPlayer
