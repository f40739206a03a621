#pragma once

#include <optional>
#include <vector>

namespace Shotmark {

// The lane's canvas cut into tiles 2048 points wide, and which of them to prepare for a view:
// the visible ones, then some ahead in playback direction, then one behind.
namespace TileGrid {

inline constexpr double tileWidth = 2048.0;
inline constexpr int maximumCachedTiles = 24;

struct Range {
    int first = 0;
    int last = 0;
};

// At least 1.
int tileCount(double canvasWidth);
// The tiles the view shows, within the canvas; none when the view lies wholly before it.
std::optional<Range> visibleTiles(double scrollOffset, double viewWidth, double canvasWidth);
// The tiles from the scroll offset over `viewWidth × factor`, not limited to the canvas.
Range spannedTiles(double scrollOffset, double viewWidth, double factor);
// max(3, 6 × view width / 2048), capped so that the visible tiles, the look-ahead and the tile
// behind never exceed the cached tiles (a wider view would evict what it is about to show).
int lookAheadCount(double viewWidth, int visibleCount);
// Visible tiles first, then the look-ahead within the canvas, then the tile just behind.
std::vector<int> wantedTiles(double scrollOffset, double viewWidth, double canvasWidth);

} // namespace TileGrid

} // namespace Shotmark
