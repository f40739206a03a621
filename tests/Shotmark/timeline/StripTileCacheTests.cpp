/*
 * Tests the cache that renders the lane ahead of time into strips 2048 points wide, so that
 * playback can copy them instead of painting the lane again. ensureTiles makes missing strips
 * within a budget, and paintLane copies them only while playing and only if those in view are
 * ready. A content fingerprint guards against stale strips: setting a different one empties the
 * cache, so it has to be set before ensureTiles. The last test compares copied pixels with live
 * ones.
 */
#include "LaneImage.h"
#include "SampleLane.h"

#include "Shotmark/timeline/LanePainter.h"
#include "Shotmark/timeline/StripTileCache.h"
#include "Shotmark/timeline/TimelineSignposts.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Shotmark;
using namespace TimelineTesting;

namespace {

// Tiles one pixel per point, low so that rendering is quick.
class StripTileCacheTest : public ::testing::Test {
protected:
    StripTileCacheTest() : lane(120, 1.0), tiles(1.0) {}

    // Marked as playing because paintLane uses tiles only then.
    LaneFrame playing(double scrollOffset) const {
        auto f = lane.frame(1000, 120, 100, scrollOffset);
        f.isPlaying = true;
        return f;
    }

    SampleLane lane;
    StripTileCache tiles;
};

} // namespace

TEST_F(StripTileCacheTest, EvictsTheLeastRecentlyUsedAt25) {
    auto content = playing(0);
    // Wide enough for 30 tiles, so that all the tiles asked for below lie on the canvas.
    content.canvasWidth = 30 * 2048.0;
    // Each view sits 10 points inside tile i, and the budget of 1 goes to that visible tile, so
    // tiles 0 to 24 are made in order and 0 is the oldest.
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(tiles.ensureTiles(i * 2048.0 + 10, 100, 30, content, 1), 1);
    EXPECT_EQ(tiles.tileCount(), 24u);
    EXPECT_EQ(tiles.tile(0), nullptr);
    EXPECT_NE(tiles.tile(1), nullptr);
    // Using tile 1 saves it from the next eviction; tile 2 goes instead.
    tiles.markUsed(1);
    tiles.ensureTiles(25 * 2048.0 + 10, 100, 30, content, 1);
    EXPECT_NE(tiles.tile(1), nullptr);
    EXPECT_EQ(tiles.tile(2), nullptr);
    // One entry per tile: markUsed must move tile 1 within the order, not add it a second time.
    EXPECT_EQ(tiles.accessOrder().size(), 24u);
}

TEST_F(StripTileCacheTest, BudgetsBoundTheWorkOfOnePass) {
    const auto content = playing(0);
    // The calls below pass a height of 0, which makes the cache use this one. The cache named
    // empty has no such height and so makes nothing.
    tiles.cachedHeight = 30;
    // The view at 5000 wants tiles 2, 3 and 4 ahead, 5 and one behind: 1.
    EXPECT_EQ(tiles.ensureTiles(5000, 1000, 0, content, 3), 3);
    EXPECT_EQ(tiles.generation, 1u);
    EXPECT_TRUE(tiles.needsRebuild);
    EXPECT_EQ(tiles.ensureTiles(5000, 1000, 0, content, 0), 1); // at least one
    EXPECT_EQ(tiles.ensureTiles(5000, 1000, 0, content, 12), 1);
    EXPECT_EQ(tiles.ensureTiles(5000, 1000, 0, content, 12), 0);
    EXPECT_FALSE(tiles.needsRebuild);
    // The generation counts passes that made a tile: three did, and the fourth found nothing
    // missing.
    EXPECT_EQ(tiles.generation, 3u);
    EXPECT_TRUE(tiles.hasTiles(5000, 1000, 1.0));
    EXPECT_FALSE(tiles.hasTiles(5000, 1000, 10.0));

    tiles.invalidate();
    EXPECT_EQ(tiles.tileCount(), 0u);
    EXPECT_TRUE(tiles.needsRebuild);
    // Nothing to draw into: no height, no zoom.
    StripTileCache empty(1.0);
    EXPECT_EQ(empty.ensureTiles(0, 1000, 0, content, 3), 0);
    auto flat = content;
    // Here the height is valid, so the zero zoom alone stops the work.
    flat.pixelsPerSecond = 0;
    EXPECT_EQ(tiles.ensureTiles(0, 1000, 30, flat, 3), 0);
}

TEST_F(StripTileCacheTest, FingerprintCoversLevelsLockAndFrameRate) {
    const auto content = playing(0);
    const auto base = StripTileCache::contentFingerprint(content);
    EXPECT_EQ(StripTileCache::contentFingerprint(playing(4000)), base); // scrolling changes nothing

    // The same entries with their levels removed, so only the levels differ from the base.
    const auto relevelled = lane.data.withLevels({}, {});
    auto changed = content;
    changed.data = &relevelled;
    EXPECT_NE(StripTileCache::contentFingerprint(changed), base);
    // Starting again from content each time leaves a single difference to explain a changed
    // fingerprint.
    changed = content;
    changed.ataaLock = false;
    EXPECT_NE(StripTileCache::contentFingerprint(changed), base);
    // With the lock off the levels no longer matter.
    auto unlocked = changed;
    unlocked.data = &relevelled;
    EXPECT_EQ(StripTileCache::contentFingerprint(unlocked), StripTileCache::contentFingerprint(changed));
    changed = content;
    changed.fps = 24;
    EXPECT_NE(StripTileCache::contentFingerprint(changed), base);

    tiles.setContentFingerprint(base);
    tiles.ensureTiles(0, 1000, 30, content, 3);
    // Setting the same fingerprint again must keep the tiles, or they would be rendered anew on
    // each frame; a different one drops them at once.
    tiles.setContentFingerprint(base);
    EXPECT_GT(tiles.tileCount(), 0u);
    tiles.setContentFingerprint(base + 1);
    EXPECT_EQ(tiles.tileCount(), 0u);
}

// New levels or moved cuts must never leave old tiles on screen, even when as many replace them.
TEST_F(StripTileCacheTest, FingerprintFollowsRevisionsNotCounts) {
    const auto content = playing(0);
    const auto base = StripTileCache::contentFingerprint(content);
    auto waveform = content;
    waveform.samplesRevision = content.samplesRevision + 1;
    EXPECT_NE(StripTileCache::contentFingerprint(waveform), base);
    auto comparison = content;
    comparison.comparisonRevision = content.comparisonRevision + 1;
    EXPECT_NE(StripTileCache::contentFingerprint(comparison), base);
    auto moved = lane.data.cutPoints();
    ASSERT_FALSE(moved.empty());
    // One cut moves by half a second and the number of cuts stays the same, so a fingerprint built
    // on counts would miss it.
    moved.front() += 0.5;
    const auto recut = lane.data.withCutPoints(moved);
    auto cuts = content;
    cuts.data = &recut;
    EXPECT_NE(StripTileCache::contentFingerprint(cuts), base);
}

TEST_F(StripTileCacheTest, BlitsWhenEveryVisibleTileIsReadyAndSignpostsIt) {
    std::vector<std::string> marks;
    // The recorder is shared by the whole process and refers to the local marks, so it must be
    // removed before this test ends. It ignores the kind of mark, which is why the start and the
    // end of a span both appear as the same name.
    TimelineSignposts::setRecorder(
        [&](TimelineSignposts::Mark, std::string_view name, std::uint64_t) { marks.emplace_back(name); });
    const auto frame = playing(1500); // tiles 0 and 1
    // No tiles exist yet, so this frame is painted live.
    paintLane(frame, &tiles);
    EXPECT_FALSE(tiles.lastFrameUsedBlit);
    tiles.ensureTiles(1500, 1000, 120, frame, 12);
    // Drops the marks of the live frame, leaving only those of the blitted one to compare.
    marks.clear();
    paintLane(frame, &tiles);
    EXPECT_TRUE(tiles.lastFrameUsedBlit);
    // The blit happens inside the span of the canvas drawing, hence one mark between its start and
    // its end.
    EXPECT_EQ(marks, (std::vector<std::string>{"CanvasDraw", "TileBlit", "CanvasDraw"}));
    // Without a waveform, or when not playing, the lane is painted live.
    auto paused = frame;
    // The tiles are still ready, so the pause alone makes the lane paint live.
    paused.isPlaying = false;
    paintLane(paused, &tiles);
    EXPECT_FALSE(tiles.lastFrameUsedBlit);
    TimelineSignposts::setRecorder({});
}

// The blitted frame shows what the live one does, apart from what tiles leave out or draw otherwise.
TEST(StripTileCache, TilesMatchTheLivePainting) {
    SubtitleEntry block;
    // At 100 points a second the block covers x from 200 to 500, the loop region 600 to 700, and
    // the cut stands at 800. The sample points below are chosen from these.
    block.timeStart = 2;
    block.timeEnd = 5;
    auto data = TimelineSnapshot().withEntries({block}).withCutPoints({8.0});
    data = data.withLevels({{data.entries()[0].id, ATAAIssue::Level::warning}}, {});
    const ATAAProfile profile;
    const std::vector<float> levels(600, 0.5f);
    LaneFrame live;
    live.width = live.viewWidth = 1000;
    live.height = 120;
    live.pixelsPerSecond = 100;
    live.canvasWidth = 6000;
    live.duration = 60;
    live.data = &data;
    live.profile = &profile;
    live.samples = levels;
    live.waveformDuration = 60;
    live.loopRegion = FramewrightCore::LoopRegion{6.0, 7.0};
    live.loopEnabled = true;
    live.isPlaying = true;
    StripTileCache tiles(1.0);
    // The budget is larger than the number of tiles in view, so this one call is enough for the
    // blit.
    tiles.ensureTiles(0, 1000, 120, live, 12);
    const QImage blitted = paintLane(live, &tiles);
    ASSERT_TRUE(tiles.lastFrameUsedBlit);
    live.isPlaying = false; // blocks at full strength, as in tiles
    const QImage painted = paintLane(live);

    struct Point {
        int x, y;
        const char* what;
    };
    // A difference of up to 2 is allowed here, as the two images are composed in different ways.
    for (const Point& p :
         {Point{310, 40, "block body"}, Point{612, 82, "waveform"}, Point{612, 23, "ruler band"},
          Point{100, 5, "major tick"}, Point{660, 5, "loop band"}, Point{660, 60, "loop tint"},
          Point{800, 29, "cut marker"}})
        EXPECT_TRUE(near(blitted.pixelColor(p.x, p.y), painted.pixelColor(p.x, p.y), 2))
            << p.what << ": " << describe(blitted.pixelColor(p.x, p.y)) << " vs "
            << describe(painted.pixelColor(p.x, p.y));
    // Tiles draw the handles at 0.45 and 0.3 and no highlight along the top of the ruler.
    const QColor body = painted.pixelColor(310, 40);
    // x = 202 is two points inside the block's left edge, on its handle. The handle is laid over
    // the body colour sampled at 310, which both images share.
    EXPECT_TRUE(near(blitted.pixelColor(202, 40), over(ColorPalette::handle, 0.45, body)));
    EXPECT_TRUE(near(painted.pixelColor(202, 40), over(ColorPalette::handle, 0.3, body)));
    EXPECT_TRUE(near(blitted.pixelColor(560, 0), opaque(ColorPalette::rulerBackground)));
    // The live frame has the highlight in its top row, so this pixel must differ from the plain
    // ruler by more than 1.
    EXPECT_FALSE(near(painted.pixelColor(560, 0), opaque(ColorPalette::rulerBackground), 1));

    // With the ATAA lock off the tiles show no level either.
    live.isPlaying = true;
    live.ataaLock = false;
    // The lock is part of the fingerprint, so this drops the tiles drawn with the warning level.
    // Without it ensureTiles would find them present and the old colour would be copied.
    tiles.setContentFingerprint(StripTileCache::contentFingerprint(live));
    tiles.ensureTiles(0, 1000, 120, live, 12);
    const QImage unlocked = paintLane(live, &tiles);
    ASSERT_TRUE(tiles.lastFrameUsedBlit);
    // With no level the block is its plain fill at 0.78 over the lane background.
    EXPECT_TRUE(near(unlocked.pixelColor(310, 40),
                     over(ColorPalette::blockFill, 0.78, opaque(ColorPalette::laneBackground))))
        << describe(unlocked.pixelColor(310, 40));
}
