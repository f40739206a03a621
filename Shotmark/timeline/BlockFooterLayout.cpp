#include "Shotmark/timeline/BlockFooterLayout.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Shotmark::BlockFooterLayout {

namespace {

// The figures in their order, as many as fit side by side in `room`, centred on `centreX` and moved
// inside the area when the block's centre is near or past one of its ends.
std::vector<Placed> placeFigures(double areaLeft, double room, double centreX, const Widths& widths) {
    const std::array<std::pair<Item, double>, 3> figures{
        {{Item::duration, widths.duration}, {Item::speed, widths.speed}, {Item::count, widths.count}}};
    std::size_t shown = 0;
    double total = 0;
    for (; shown < figures.size(); ++shown) {
        const double next = total + (shown > 0 ? widths.gap : 0) + figures[shown].second;
        if (next > room) break;
        total = next;
    }
    std::vector<Placed> placed;
    double x = std::clamp(centreX - total / 2, areaLeft, areaLeft + room - total);
    for (std::size_t i = 0; i < shown; ++i) {
        placed.push_back({figures[i].first, x, figures[i].second});
        x += figures[i].second + widths.gap;
    }
    return placed;
}

} // namespace

std::vector<Placed> place(double areaLeft, double areaWidth, double centreX, const Widths& widths) {
    if (areaWidth <= figuresMinimumWidth) return {};
    std::vector<Placed> placed = placeFigures(areaLeft, areaWidth, centreX, widths);
    if (areaWidth <= timecodesMinimumWidth) return placed;
    const double areaRight = areaLeft + areaWidth;
    // What the figures leave free on each side, a gap away from them.
    const double freeLeftEnd = placed.empty() ? areaRight : placed.front().left - widths.gap;
    const double freeRightStart = placed.empty() ? areaLeft : placed.back().right() + widths.gap;
    const Placed start{Item::startTime, areaLeft, widths.startTime};
    const Placed end{Item::endTime, areaRight - widths.endTime, widths.endTime};
    const bool startFits = start.right() <= freeLeftEnd;
    const bool endFits = end.left >= freeRightStart && (!startFits || end.left >= start.right() + widths.gap);
    if (startFits) placed.push_back(start);
    if (endFits) placed.push_back(end);
    return placed;
}

} // namespace Shotmark::BlockFooterLayout
