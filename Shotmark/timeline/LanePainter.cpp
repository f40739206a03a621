/*
 * Paints a lane frame either from cached tiles or layer by layer, then adds the overlays on top in
 * both cases. The tile path is tried first and reports whether it painted; if it did not, the live
 * path draws the whole frame. Both paths fill the background themselves, and the cache's
 * `lastFrameUsedBlit` records which one ran. The content of a tile is painted separately, with
 * nearly the same layers as a live frame.
 */
#include "Shotmark/timeline/LanePainter.h"

#include "Shotmark/timeline/BlockPainter.h"
#include "Shotmark/timeline/CutMarkerPainter.h"
#include "Shotmark/timeline/EndMarkerPainter.h"
#include "Shotmark/timeline/LaneFrame.h"
#include "Shotmark/timeline/LaneInk.h"
#include "Shotmark/timeline/LoopRegionPainter.h"
#include "Shotmark/timeline/OverlayPainter.h"
#include "Shotmark/timeline/RulerPainter.h"
#include "Shotmark/timeline/StripTileCache.h"
#include "Shotmark/timeline/TileGrid.h"
#include "Shotmark/timeline/TimelineSignposts.h"
#include "Shotmark/timeline/WaveformPainter.h"

#include <QPainter>

#include <cmath>

namespace Shotmark::LanePainter {

namespace {

void fillBackground(QPainter& painter, const LaneFrame& frame) {
    painter.fillRect(QRectF(0, 0, frame.width, frame.height), LaneInk::color(ColorPalette::laneBackground));
}

// Places the visible tiles when every one of them is cached; says whether it did.
bool blitTiles(QPainter& painter, const LaneFrame& frame, StripTileCache& tiles) {
    const auto visible = TileGrid::visibleTiles(frame.scrollOffset, frame.viewWidth, frame.canvasWidth);
    if (!visible) return false;
    // Checked for all visible tiles before anything is painted, so a false return leaves the
    // painter untouched for the live path, and the loop below can dereference each tile.
    for (int i = visible->first; i <= visible->last; ++i)
        if (tiles.tile(i) == nullptr) return false;
    tiles.lastFrameUsedBlit = true;
    TimelineSignposts::event(TimelineSignposts::tileBlit);
    fillBackground(painter, frame);
    const double scale = tiles.scale();
    // Example of the snapping: at scale 2 an offset of 10.3 becomes floor(20.6) / 2 = 10, and the
    // tile is drawn half a point wider than its grid step.
    for (int i = visible->first; i <= visible->last; ++i) {
        const QImage& image = *tiles.tile(i);
        // Snapped to the device pixel grid and one device pixel wider, so neighbours leave no seam.
        const double x = std::floor(scale * (i * TileGrid::tileWidth - frame.scrollOffset)) / scale;
        painter.drawImage(
            QRectF(x, 0, TileGrid::tileWidth + 1 / scale, image.deviceIndependentSize().height()), image);
        tiles.markUsed(i);
    }
    return true;
}

void paintLive(QPainter& painter, const LaneFrame& frame) {
    fillBackground(painter, frame);
    RulerPainter::paint(painter, frame);
    LoopRegionPainter::paint(painter, frame);
    // During a live resize the waveform, cut markers and blocks are left out; background, ruler,
    // loop and video end are still drawn.
    if (!frame.isLiveResizing) {
        WaveformPainter::paint(painter, frame);
        if (frame.showCutMarkers) {
            CutMarkerPainter::paintSafetyBands(painter, frame);
            CutMarkerPainter::paintMarkers(painter, frame);
        }
        if (frame.showSubtitleBlocks) BlockPainter::paint(painter, frame);
    }
    EndMarkerPainter::paintVideoEnd(painter, frame);
}

} // namespace

void paint(QPainter& painter, const LaneFrame& frame, StripTileCache* tiles) {
    const TimelineSignposts::Interval draw(TimelineSignposts::canvasDraw);
    painter.setRenderHint(QPainter::Antialiasing);
    // Without samples, or while paused or resizing, the frame is painted live even if tiles are
    // cached.
    const bool tilesUsable =
        tiles != nullptr && frame.isPlaying && !frame.samples.empty() && !frame.isLiveResizing;
    // The order of the two tests matters: `tiles` may be null and is dereferenced only once
    // `tilesUsable` holds.
    if (!tilesUsable || !blitTiles(painter, frame, *tiles)) {
        if (tiles != nullptr) tiles->lastFrameUsedBlit = false;
        paintLive(painter, frame);
    }
    OverlayPainter::paintAll(painter, frame);
}

void paintTileContent(QPainter& painter, const LaneFrame& tile) {
    painter.setRenderHint(QPainter::Antialiasing);
    fillBackground(painter, tile);
    RulerPainter::paint(painter, tile);
    LoopRegionPainter::paint(painter, tile);
    WaveformPainter::paint(painter, tile);
    // Tiles carry the markers but not the safety bands of a live frame, and below they get the
    // timeline end instead of the video end.
    if (tile.showCutMarkers) CutMarkerPainter::paintMarkers(painter, tile);
    if (tile.showSubtitleBlocks) BlockPainter::paint(painter, tile);
    EndMarkerPainter::paintTimelineEnd(painter, tile);
}

} // namespace Shotmark::LanePainter
