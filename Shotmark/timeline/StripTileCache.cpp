/*
 * Renders the lane's still content into images kept by tile index. `ensureTiles` asks the tile
 * grid which indices a view wants and renders the missing ones within a budget; `renderTile`
 * stores each image, marks it used and evicts the oldest. A cached tile is recognised by its index
 * alone, so `setContentFingerprint` has to run before `ensureTiles` when content may have changed,
 * or old images would be kept.
 */
#include "Shotmark/timeline/StripTileCache.h"

#include "Shotmark/timeline/LaneFrame.h"
#include "Shotmark/timeline/LanePainter.h"
#include "Shotmark/timeline/TileGrid.h"

#include <QPainter>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <bit>
#include <functional>

namespace Shotmark {

namespace {

// Mixes one value into a running fingerprint.
void mix(std::uint64_t& hash, std::uint64_t value) {
    // The shifted copies of the running hash make order count, so the same values mixed in another
    // sequence give another result.
    hash ^= value + 0x9E3779B97F4A7C15ULL + (hash << 6) + (hash >> 2);
}

void mix(std::uint64_t& hash, double value) {
    mix(hash, std::bit_cast<std::uint64_t>(value));
}

// Qt's raster engine hands the spans of every tall fill to its global thread pool and waits for them,
// unless it already paints on one of the pool's threads. A tile makes hundreds of such fills (every
// block, the waveform), and on a busy machine the hand-offs cost more than the painting: the tile is
// painted whole on one pool thread instead, with the caller waiting, so it has one hand-off.
void paintOnOnePoolThread(const std::function<void()>& paint) {
    QThreadPool* pool = QThreadPool::globalInstance();
    // A pool thread that waited for another one could block forever once all of them were waiting,
    // so here the work runs in place.
    if (pool->contains(QThread::currentThread())) {
        paint();
        return;
    }
    QSemaphore done;
    // Capturing by reference is sound because `acquire` keeps this stack frame alive until the job
    // has released the semaphore.
    pool->start([&] {
        paint();
        done.release();
    });
    done.acquire();
}

} // namespace

StripTileCache::StripTileCache(double scale) : scale_(scale > 0 ? scale : 2.0) {}

void StripTileCache::invalidate() {
    // Images and usage order are emptied together, since eviction relies on the order to find
    // tiles. Pointers handed out by `tile` end here.
    tiles_.clear();
    accessOrder_.clear();
    needsRebuild = true;
    lastFrameUsedBlit = false;
}

void StripTileCache::setContentFingerprint(std::uint64_t fingerprint) {
    if (fingerprint == contentFingerprint_) return;
    invalidate();
    contentFingerprint_ = fingerprint;
}

// The list runs from least to most recently used and holds an index at most once. The linear
// search stays cheap because the cache is small.
void StripTileCache::markUsed(int index) {
    const auto found = std::find(accessOrder_.begin(), accessOrder_.end(), index);
    if (found != accessOrder_.end()) accessOrder_.erase(found);
    accessOrder_.push_back(index);
}

bool StripTileCache::hasTiles(double scrollOffset, double viewWidth, double factor) const {
    const auto range = TileGrid::spannedTiles(scrollOffset, viewWidth, factor);
    for (int i = range.first; i <= range.last; ++i)
        if (!tiles_.contains(i)) return false;
    return true;
}

int StripTileCache::ensureTiles(double scrollOffset, double viewWidth, double height,
                                const LaneFrame& content, int budget) {
    const double tileHeight = height > 0 ? height : cachedHeight;
    // Without a height or a zoom nothing can be drawn. This return leaves `needsRebuild` set, so
    // the work remains pending.
    if (!(tileHeight > 0) || !(content.pixelsPerSecond > 0)) return 0;
    int rendered = 0;
    for (int index : TileGrid::wantedTiles(scrollOffset, viewWidth, content.canvasWidth)) {
        if (tiles_.contains(index)) continue;
        if (renderTile(index, content, tileHeight)) ++rendered;
        // Visible tiles come first in the list, so a small budget goes to what is on screen. A
        // budget of 0 counts as 1, and a tile that failed to render uses up none of it.
        if (rendered >= std::max(budget, 1)) break;
    }
    // The pass that renders the last missing tile still leaves `needsRebuild` set; it takes one
    // more pass that renders nothing to clear it.
    if (rendered > 0)
        ++generation;
    else
        needsRebuild = false;
    return rendered;
}

bool StripTileCache::renderTile(int index, const LaneFrame& content, double height) {
    // At scale 2 a tile is 4096 pixels wide. A height that comes to less than one pixel is
    // refused.
    const auto pixelWidth = static_cast<int>(TileGrid::tileWidth * scale_);
    const auto pixelHeight = static_cast<int>(height * scale_);
    if (pixelWidth < 1 || pixelHeight < 1) return false;
    QImage image(pixelWidth, pixelHeight, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return false;
    // Lets the painter work in points while the image holds device pixels.
    image.setDevicePixelRatio(scale_);
    LaneFrame tile = content;
    tile.target = LaneFrame::Target::tile;
    tile.width = TileGrid::tileWidth;
    tile.height = height;
    // The tile is painted as if it were a view of its own, scrolled to its place: tile 3 starts at
    // 6144 points.
    tile.scrollOffset = index * TileGrid::tileWidth;
    // Tiles show the document as it stands: no selection and no drag under way.
    tile.selection = nullptr;
    tile.drag = {};
    // The painter lives inside the job, so it has finished with the image before the image is
    // moved into the cache.
    paintOnOnePoolThread([&] {
        QPainter painter(&image);
        LanePainter::paintTileContent(painter, tile);
    });
    tiles_[index] = std::move(image);
    // Has to come before eviction: it puts the new tile at the end of the order, where it is the
    // last to go.
    markUsed(index);
    evictIfNeeded();
    return true;
}

void StripTileCache::evictIfNeeded() {
    while (tiles_.size() > static_cast<std::size_t>(TileGrid::maximumCachedTiles) && !accessOrder_.empty()) {
        tiles_.erase(accessOrder_.front());
        accessOrder_.erase(accessOrder_.begin());
    }
}

std::uint64_t StripTileCache::contentFingerprint(const LaneFrame& content) {
    const auto& data = content.snapshot();
    std::uint64_t hash = 0;
    mix(hash, data.entriesRevision());
    // Level changes count only while the lock is on. Adding 1 keeps a locked revision 0 apart from
    // the unlocked state.
    mix(hash, content.ataaLock ? data.levelsRevision() + 1 : 0);
    mix(hash, data.cutsRevision());
    mix(hash, content.samplesRevision);
    mix(hash, content.comparisonRevision);
    for (double value : {content.waveformGain, content.waveformDuration, content.comparisonDuration,
                         content.duration, content.pixelsPerSecond, content.viewWidth, content.fps})
        mix(hash, value);
    // Each switch has its own bit: cut markers and an enabled loop alone give 1 + 4 = 5. The last
    // bit tells a missing loop region from a present one.
    mix(hash, std::uint64_t{content.showCutMarkers} | std::uint64_t{content.showSubtitleBlocks} << 1 |
                  std::uint64_t{content.loopEnabled} << 2 |
                  std::uint64_t{content.loopRegion.has_value()} << 3);
    if (content.loopRegion) {
        mix(hash, content.loopRegion->start);
        mix(hash, content.loopRegion->end);
    }
    mix(hash, content.textCache != nullptr ? content.textCache->fingerprint() : std::uint64_t{0});
    return hash;
}

// The pointer holds until this tile is evicted or the cache is invalidated; adding other tiles
// does not move it. Looking a tile up does not count as use, so callers mark it with `markUsed`.
const QImage* StripTileCache::tile(int index) const {
    const auto found = tiles_.find(index);
    return found != tiles_.end() ? &found->second : nullptr;
}

std::size_t StripTileCache::memoryBytes() const {
    std::size_t bytes = 0;
    for (const auto& [index, image] : tiles_)
        bytes += static_cast<std::size_t>(image.sizeInBytes());
    return bytes;
}

} // namespace Shotmark
