#include "SampleLane.h"

#include "Shotmark/timeline/LanePainter.h"
#include "Shotmark/timeline/StripTileCache.h"

#include "tests/support/TempDir.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <unordered_map>
#include <unordered_set>

using namespace Shotmark;
using namespace TimelineTesting;

namespace {

constexpr double scale = 2.0;

QImage render(const LaneFrame& frame, StripTileCache* tiles = nullptr) {
    QImage image(static_cast<int>(frame.width * scale), static_cast<int>(frame.height * scale),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    LanePainter::paint(painter, frame, tiles);
    return image;
}

void save(const QImage& image, const char* name) {
    const auto path = TestSupport::testOutputDir() / name;
    ASSERT_TRUE(image.save(QString::fromStdString(path.string())));
}

} // namespace

// Pictures of a realistic lane for people to look at: paused with a selection, playing from tiles,
// during a drag, and the whole of a long programme, its waveform many levels to a pixel.
TEST(LanePicture, RealisticLane) {
    SampleLane lane(300, scale);
    const auto paused = lane.frame(1600, 170, 80, 700);
    save(render(paused), "timeline-lane-paused.png");

    auto zoomedIn = lane.frame(1600, 170, 240, 2400);
    zoomedIn.snappedTime = 12.0;
    zoomedIn.marquee = QRectF(1200, 60, 220, 80);
    save(render(zoomedIn), "timeline-lane-zoomed.png");
    // A narrow window on two blocks, to see their marks at full size.
    save(render(lane.frame(640, 170, 240, 2380)), "timeline-lane-detail.png");

    const SampleLane longLane(130, scale);
    auto whole = longLane.frame(1600, 170, 1600 / longLane.duration, 0);
    whole.showSubtitleBlocks = false;
    whole.showCutMarkers = false;
    save(render(whole), "timeline-lane-long.png");

    auto playing = lane.frame(1600, 170, 80, 700);
    playing.isPlaying = true;
    StripTileCache tiles(scale);
    tiles.ensureTiles(playing.scrollOffset, playing.viewWidth, playing.height, playing, 12);
    const QImage blitted = render(playing, &tiles);
    EXPECT_TRUE(tiles.lastFrameUsedBlit);
    save(blitted, "timeline-lane-playing.png");

    // A move of two subtitles with the cascade on: the rest of the view is drawn plainly.
    const auto& entries = lane.data.entries();
    std::vector<SubtitleEntry> moved = entries.list();
    for (std::size_t i = 6; i < moved.size(); ++i) {
        moved[i].timeStart += 0.6;
        moved[i].timeEnd += 0.6;
    }
    const TimelineEntries live(moved);
    const BlockSpanIndex liveSpans(live, {});
    const std::unordered_set<Platform::Uuid> dragged{moved[6].id, moved[7].id};
    const LaneSelection selection(dragged, entries);
    const std::vector<std::size_t> marked{6, 7};
    auto dragging = lane.frame(1600, 170, 80, 700);
    dragging.selection = &selection;
    dragging.drag = {.liveEntries = &live,
                     .liveSpans = &liveSpans,
                     .markedPlaces = marked,
                     .visualTimes = nullptr,
                     .dragIDs = &dragged,
                     .isMove = true,
                     .cascadeMode = true};
    save(render(dragging), "timeline-lane-dragging.png");
}
