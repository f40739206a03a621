#pragma once

#include "Shotmark/timeline/BlockTextCache.h"

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Shotmark {

struct LaneFrame;

// The lane's content that stands still during playback (ruler, loop, waveforms, cuts, blocks with
// their text, the end of the timeline) pre-rendered into tiles 2048 points wide, so that each
// playback frame only places images. At most 24 tiles are kept, least recently used leave first.
// Main thread only.
class StripTileCache {
public:
    // `scale`: device pixels per point of the tiles.
    explicit StripTileCache(double scale = BlockTextCache::screenScale());

    // Drops every tile; the fingerprint and the height stay.
    void invalidate();
    // Drops every tile when the content changed.
    void setContentFingerprint(std::uint64_t fingerprint);
    void markUsed(int index);
    // Whether every tile from `scrollOffset` over `viewWidth × factor` is cached.
    bool hasTiles(double scrollOffset, double viewWidth, double factor) const;
    // Renders up to `budget` missing tiles of the view, then ahead, then one behind (at least one
    // even with no budget), from `content`; `height` 0 means `cachedHeight`. Returns how many.
    int ensureTiles(double scrollOffset, double viewWidth, double height, const LaneFrame& content,
                    int budget);

    // Everything a tile shows: the data and waveform revisions, gain, switches, loop,
    // zoom, frame rate, the ATAA lock and the text images. Cheap: it reads no subtitle.
    static std::uint64_t contentFingerprint(const LaneFrame& content);

    const QImage* tile(int index) const;
    std::size_t tileCount() const { return tiles_.size(); }
    const std::vector<int>& accessOrder() const { return accessOrder_; }
    std::uint64_t fingerprint() const { return contentFingerprint_; }
    double scale() const { return scale_; }
    std::size_t memoryBytes() const;

    // The lane height the tiles were made for; the lane sets it.
    double cachedHeight = 0;
    // Set whenever the tiles are dropped; cleared when a pass finds nothing left to render.
    bool needsRebuild = true;
    // Whether the last lane frame was drawn from tiles.
    bool lastFrameUsedBlit = false;
    // Rises after every pass that rendered a tile.
    std::uint64_t generation = 0;

private:
    bool renderTile(int index, const LaneFrame& content, double height);
    void evictIfNeeded();

    double scale_;
    std::unordered_map<int, QImage> tiles_;
    std::vector<int> accessOrder_;
    std::uint64_t contentFingerprint_ = 0;
};

} // namespace Shotmark
