/*
 * Pure arithmetic between points and tile indices, with no state. `wantedTiles` combines the other
 * functions into the rendering order.
 */
#include "Shotmark/timeline/TileGrid.h"

#include <algorithm>
#include <cmath>

namespace Shotmark::TileGrid {

namespace {

int tileAt(double x) {
    // Positions left of the canvas count as tile 0. A position on a boundary belongs to the tile
    // on its right: 2048 gives 1.
    return std::max(0, static_cast<int>(x / tileWidth));
}

} // namespace

int tileCount(double canvasWidth) {
    return std::max(1, static_cast<int>(std::ceil(canvasWidth / tileWidth)));
}

std::optional<Range> visibleTiles(double scrollOffset, double viewWidth, double canvasWidth) {
    const int lastTile = tileCount(canvasWidth) - 1;
    const Range range{std::clamp(tileAt(scrollOffset), 0, lastTile),
                      std::clamp(tileAt(scrollOffset + viewWidth), 0, lastTile)};
    if (range.last < range.first) return std::nullopt;
    return range;
}

Range spannedTiles(double scrollOffset, double viewWidth, double factor) {
    return {tileAt(scrollOffset), tileAt(scrollOffset + viewWidth * factor)};
}

int lookAheadCount(double viewWidth, int visibleCount) {
    // A view 1500 wide wants 4 tiles ahead, one 600 wide the minimum of 3. The 1 subtracted below
    // reserves the tile behind.
    const int wanted = std::max(3, static_cast<int>(6.0 * viewWidth / tileWidth));
    return std::max(0, std::min(wanted, maximumCachedTiles - visibleCount - 1));
}

std::vector<int> wantedTiles(double scrollOffset, double viewWidth, double canvasWidth) {
    std::vector<int> wanted;
    const auto visible = visibleTiles(scrollOffset, viewWidth, canvasWidth);
    if (!visible) return wanted;
    const int count = tileCount(canvasWidth);
    for (int i = visible->first; i <= visible->last; ++i)
        wanted.push_back(i);
    // With a canvas of 20480, an offset of 8000 and a view of 1500, tiles 3 and 4 are visible, 5
    // to 8 follow, and 2 comes last.
    const int ahead = lookAheadCount(viewWidth, visible->last - visible->first + 1);
    for (int k = 1; k <= ahead && visible->last + k < count; ++k)
        wanted.push_back(visible->last + k);
    if (visible->first - 1 >= 0) wanted.push_back(visible->first - 1);
    return wanted;
}

} // namespace Shotmark::TileGrid
