#include "LaneImage.h"
#include "SampleDrag.h"
#include "SampleLane.h"
#include "ShapeCounter.h"

#include "Shotmark/timeline/LanePainter.h"
#include "Shotmark/timeline/PlaybackRef.h"
#include "Shotmark/timeline/TimelineLayoutState.h"
#include "Shotmark/timeline/TimelineOverview.h"

#include "tests/support/TempDir.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace Shotmark;
using namespace TimelineTesting;
using Level = ATAAIssue::Level;

namespace {

constexpr double laneHeight = 170;

// The lane zoomed out over the whole of `sample`, `width` points wide.
LaneFrame wholeLane(const SampleLane& sample, double width) {
    return sample.frame(width, laneHeight, width / sample.duration, 0);
}

std::vector<std::size_t> placesUpTo(std::size_t count) {
    std::vector<std::size_t> places(count);
    for (std::size_t i = 0; i < count; ++i)
        places[i] = i;
    return places;
}

long long shapesDrawn(const LaneFrame& frame) {
    ShapeCounter device(static_cast<int>(frame.width), static_cast<int>(frame.height));
    QPainter painter(&device);
    LanePainter::paint(painter, frame, nullptr);
    painter.end();
    return device.shapes();
}

} // namespace

// Subtitles of 2 ms by the ten thousand: what a frame draws follows the lane's width, not their
// number, whether paused or playing, live or in a tile.
TEST(DenseLane, ShapesDrawnFollowTheWidthNotTheSubtitles) {
    const SampleLane twenty(denseEntries(20000, 38), 1.0);
    const SampleLane twoHundred(denseEntries(200000, 38), 1.0);
    for (const double width : {400.0, 1600.0}) {
        for (const bool playing : {false, true}) {
            auto few = wholeLane(twenty, width);
            auto many = wholeLane(twoHundred, width);
            few.isPlaying = many.isPlaying = playing;
            const long long drawn = shapesDrawn(few);
            EXPECT_LE(drawn, 4 * width) << width << " points wide, playing " << playing;
            EXPECT_LE(shapesDrawn(many), 4 * width) << width << " points wide, playing " << playing;
        }
        auto tile = wholeLane(twenty, width);
        tile.target = LaneFrame::Target::tile;
        EXPECT_LE(shapesDrawn(tile), 4 * width) << "tile " << width;
    }
}

// A drag over subtitles of 2 ms by the ten thousand, of one of them or of all of them selected: the
// blocks that stay are drawn by pixel column too.
TEST(DenseLane, ADragDrawsWhatTheWidthHolds) {
    constexpr double width = 800;
    for (const int count : {20000, 200000}) {
        const SampleLane sample(denseEntries(count, 38), 1.0);
        const SampleDrag one(sample, {static_cast<std::size_t>(count / 2)}, 0.1, true);
        EXPECT_LE(shapesDrawn(one.over(wholeLane(sample, width))), 4 * width) << count << ", one dragged";
        const SampleDrag all(sample, placesUpTo(static_cast<std::size_t>(count)), 0.1, true);
        EXPECT_LE(shapesDrawn(all.over(wholeLane(sample, width))), 4 * width) << count << ", all dragged";
    }
}

// The dragged subtitle's columns follow it, shown as selected where it is moved to, not where it was,
// even when it is not selected, as when its edge is dragged.
TEST(DenseLane, ADraggedSubtitleShowsWhereItIsMoved) {
    SampleLane sample(denseEntries(4000, 8), 1.0);
    sample.samples.clear();
    const std::size_t dragged = 2000; // at 5 s
    const SampleDrag drag(sample, {dragged}, 1.0, false);
    const auto frame = drag.over(sample.frame(1000, laneHeight, 100, 0));
    const QImage image = paintLane(frame);
    const int from = static_cast<int>(frame.x(sample.data.entries()[dragged].timeStart)) + 1;
    const int to = static_cast<int>(frame.x(drag.live[dragged].timeStart)) + 1;
    EXPECT_COLOR(image.pixelColor(to, 80), over(frame.accent, 0.5, background));
    EXPECT_COLOR(image.pixelColor(from, 80), over(ColorPalette::blockFill, 0.45, background));
}

// 4,000 subtitles of 2 ms over 8 s at 100 points a second, every one of them narrower than a point:
// errors from 3 to 4 s, warnings from 5 to 6 s, one selected at 7 s. They are drawn in the colours
// of their blocks, the selection as on a block.
TEST(DenseLane, ColumnsShowTheLevelsAndTheSelection) {
    SampleLane sample(denseEntries(4000, 8), 1.0);
    sample.samples.clear();
    TimelineSnapshot::Levels levels;
    const auto& entries = sample.data.entries();
    std::size_t selected = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const double t = entries[i].timeStart;
        if (t >= 3 && t < 4) levels[entries[i].id] = Level::error;
        if (t >= 5 && t < 6) levels[entries[i].id] = Level::warning;
        if (t < 7) selected = i;
    }
    sample.data = sample.data.withCutPoints({}).withLevels(std::move(levels), {});
    sample.selection = LaneSelection({entries[selected].id}, entries);
    const auto frame = sample.frame(1000, laneHeight, 100, 0);
    const QImage image = paintLane(frame);
    const auto picture = TestSupport::testOutputDir() / "timeline-lane-dense.png";
    ASSERT_TRUE(image.save(QString::fromStdString(picture.string())));

    EXPECT_COLOR(image.pixelColor(250, 80), over(ColorPalette::blockFill, 0.78, background));
    EXPECT_COLOR(image.pixelColor(350, 80), over(ColorPalette::maroon, 0.78, background));
    EXPECT_COLOR(image.pixelColor(550, 80), over(ColorPalette::bronze, 0.78, background));
    // The selected one's columns: the accent border, 2 points wide, and its fill at 0.85.
    const int x = static_cast<int>(frame.x(entries[selected].timeStart)) + 2;
    EXPECT_COLOR(image.pixelColor(x, 31), frame.accent);
    EXPECT_COLOR(image.pixelColor(x, 80), over(ColorPalette::blockFill, 0.85, background));
}

// The overview strip draws the whole programme: its subtitles of 2 ms share their pixel columns.
TEST(DenseLane, TheOverviewDrawsByColumn) {
    const SampleLane sample(denseEntries(20000, 38), 1.0);
    TimelineLayoutState layout;
    const PlaybackRef playRef;
    TimelineOverview overview(layout, playRef, {});
    TimelineOverview::State state;
    state.data = &sample.data;
    state.selection = &sample.selection;
    state.duration = sample.duration;
    state.showCutMarkers = false;
    overview.setState(state);
    constexpr int width = 400;
    overview.resize(width, TimelineOverview::stripHeight);
    ShapeCounter device(width, TimelineOverview::stripHeight);
    overview.render(&device);
    EXPECT_LE(device.shapes(), 2 * width);

    // A move of the playhead draws the strip kept from before, the view's frame and the playhead.
    state.currentTime = sample.duration / 2;
    overview.setState(state);
    ShapeCounter moved(width, TimelineOverview::stripHeight);
    overview.render(&moved);
    EXPECT_LE(moved.shapes(), 4);
}
