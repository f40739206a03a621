#include "LaneImage.h"
#include "TimedEntry.h"

#include "Shotmark/timeline/ColorPalette.h"
#include "Shotmark/timeline/LaneFrame.h"
#include "Shotmark/timeline/TimelineSnapshot.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Shotmark;
using namespace TimelineTesting;
using Level = ATAAIssue::Level;

namespace {

const QColor rulerBand = opaque(ColorPalette::rulerBackground);

// A lane 1000 × 120 points at 100 points per second: 10 s visible, ticks every quarter second.
class LanePainterTest : public ::testing::Test {
protected:
    LaneFrame frame() const {
        LaneFrame f;
        f.width = 1000;
        f.height = 120;
        f.viewWidth = 1000;
        f.pixelsPerSecond = 100;
        f.canvasWidth = 6000;
        f.duration = 60;
        f.fps = 25;
        f.data = &data;
        f.profile = &profile;
        f.selection = &selection;
        return f;
    }
    QColor pixel(const LaneFrame& f, int x, int y) const { return paintLane(f).pixelColor(x, y); }

    TimelineSnapshot data;
    ATAAProfile profile;
    LaneSelection selection;
};

} // namespace

TEST_F(LanePainterTest, EmptyLaneShowsBackgroundAndRulerBand) {
    const QImage image = paintLane(frame());
    EXPECT_COLOR(image.pixelColor(510, 80), background);
    EXPECT_COLOR(image.pixelColor(510, 5), rulerBand);
    // Top highlight, bottom border.
    EXPECT_COLOR(image.pixelColor(510, 0), over(ColorPalette::white, 0.05, rulerBand));
    EXPECT_GT(brightness(image.pixelColor(510, 26)), brightness(background) + 20);

    auto none = frame();
    none.duration = 0;
    EXPECT_COLOR(pixel(none, 510, 5), background);
}

TEST_F(LanePainterTest, RulerTicksGridAndLabels) {
    const QImage image = paintLane(frame());
    // Major tick at 1 s (x 100) runs through the ruler; the quarter second at x 125 only near its bottom.
    EXPECT_GT(brightness(image.pixelColor(100, 5)), brightness(rulerBand) + 60);
    EXPECT_COLOR(image.pixelColor(125, 10), rulerBand);
    EXPECT_GT(brightness(image.pixelColor(125, 22)), brightness(rulerBand) + 15);
    // Major grid line in the body is brighter than the minor one.
    EXPECT_GT(brightness(image.pixelColor(100, 80)), brightness(image.pixelColor(125, 80)));
    EXPECT_GT(brightness(image.pixelColor(125, 80)), brightness(background));
    // The label "00:01" right of the tick.
    int brightest = 0;
    for (int x = 104; x < 140; ++x)
        for (int y = 6; y < 20; ++y)
            brightest = std::max(brightest, brightness(image.pixelColor(x, y)));
    EXPECT_GT(brightest, 450);
}

TEST_F(LanePainterTest, FrameTicksMarkTheHalfSecond) {
    auto f = frame();
    f.pixelsPerSecond = 200; // 8 points per frame at 25 fps, 5 s visible
    const QImage image = paintLane(f);
    // Frame 12 (x 96) is a half-second tick reaching up 13 points; frame 13 (x 104) only 5.7.
    const int halfTick = std::max(brightness(image.pixelColor(95, 16)), brightness(image.pixelColor(96, 16)));
    EXPECT_GT(halfTick, brightness(rulerBand) + 15);
    EXPECT_COLOR(image.pixelColor(104, 16), rulerBand);
    EXPECT_GT(std::max(brightness(image.pixelColor(103, 23)), brightness(image.pixelColor(104, 23))),
              brightness(rulerBand) + 10);
}

TEST_F(LanePainterTest, LoopBandAndTint) {
    auto f = frame();
    f.loopRegion = FramewrightCore::LoopRegion{1.0, 3.0};
    f.loopEnabled = true;
    const QColor green = opaque(ColorPalette::systemGreen);
    EXPECT_COLOR(pixel(f, 160, 5), over(green, 0.5, rulerBand));
    EXPECT_COLOR(pixel(f, 160, 60), over(green, 0.12, background));
    // The start handle, 7 points wide inside the loop.
    EXPECT_COLOR(pixel(f, 104, 6), green);
    f.loopEnabled = false;
    EXPECT_COLOR(pixel(f, 160, 5), over(green, 0.18, rulerBand));
    EXPECT_COLOR(pixel(f, 160, 60), background);
    // A loop of 0.1 s is not drawn.
    f.loopRegion = FramewrightCore::LoopRegion{1.6, 1.7};
    EXPECT_COLOR(pixel(f, 165, 5), rulerBand);
}

TEST_F(LanePainterTest, WaveformEnvelope) {
    auto f = frame();
    const std::vector<float> levels(600, 0.5f); // 10 per second over 60 s
    f.samples = levels;
    f.waveformDuration = 60;
    // Body 94 points: middle at y 73, half a level reaches 0.88 × 47 × 0.5 = 20.7 points out.
    const QImage image = paintLane(f);
    EXPECT_COLOR(image.pixelColor(312, 82), over(f.accent, 0.18, background));
    EXPECT_COLOR(image.pixelColor(312, 62), over(f.accent, 0.18, background));
    EXPECT_COLOR(image.pixelColor(312, 100), background);
    EXPECT_COLOR(image.pixelColor(312, 45), background);
    EXPECT_GT(brightness(image.pixelColor(312, 52)), brightness(image.pixelColor(312, 62)) + 40);

    f.waveformGain = 4; // capped at the full amplitude: 41.4 points out
    const QImage loud = paintLane(f);
    EXPECT_COLOR(loud.pixelColor(312, 105), over(f.accent, 0.18, background));
    EXPECT_COLOR(loud.pixelColor(312, 117), background);
}

TEST_F(LanePainterTest, CutMarkersAndSafetyBands) {
    profile.cutSafetyEnabled = true;
    profile.cutToleranceFrames = 2;
    profile.cutSafetyFrames = 4;
    data = data.withCutPoints({5.0});
    const QColor orange = opaque(ColorPalette::systemOrange);
    const QImage image = paintLane(frame());
    // Bands from 0.08 s to 0.16 s on both sides of the cut.
    EXPECT_COLOR(image.pixelColor(512, 60), over(orange, 0.18, background));
    EXPECT_COLOR(image.pixelColor(488, 60), over(orange, 0.18, background));
    EXPECT_COLOR(image.pixelColor(504, 60), background);
    EXPECT_COLOR(image.pixelColor(512, 23), rulerBand);
    // The purple dash starts at the bottom of the ruler.
    const QColor marker = image.pixelColor(500, 29);
    EXPECT_GT(marker.blue(), marker.green() + 30);
    EXPECT_GT(brightness(marker), brightness(background) + 60);

    profile.cutSafetyFrames = 3; // no room between tolerance and safety
    EXPECT_COLOR(pixel(frame(), 512, 60), background);
    profile.cutSafetyFrames = 4;
    profile.cutSafetyEnabled = false;
    EXPECT_COLOR(pixel(frame(), 512, 60), background);
}

TEST_F(LanePainterTest, BlockColoursFollowTheLevel) {
    struct Case {
        std::optional<Level> level;
        std::uint8_t verticalPosition;
        PaletteColor fill;
    };
    const std::vector<Case> cases{
        {Level::error, 0, ColorPalette::maroon},   {Level::warning, 0, ColorPalette::bronze},
        {Level::info, 0, ColorPalette::deepBlue},  {std::nullopt, 0, ColorPalette::blockFill},
        {std::nullopt, 5, ColorPalette::deepTeal}, {Level::error, 5, ColorPalette::maroon}};
    for (const Case& c : cases) {
        data = TimelineSnapshot().withEntries({timedEntry(2, 5, c.verticalPosition)});
        TimelineSnapshot::Levels levels;
        if (c.level) levels[data.entries()[0].id] = *c.level;
        data = data.withLevels(levels, {});
        const QImage image = paintLane(frame());
        EXPECT_COLOR(image.pixelColor(310, 45), over(c.fill, 0.78, background));
        // Unselected handles at 0.3 over the block.
        EXPECT_COLOR(image.pixelColor(202, 45),
                     over(ColorPalette::handle, 0.3, over(c.fill, 0.78, background)));
    }
}

TEST_F(LanePainterTest, LockOffShowsNoValidationColours) {
    data = TimelineSnapshot().withEntries({timedEntry(2, 5)});
    const auto id = data.entries()[0].id;
    data = data.withLevels({{id, Level::error}}, {{id, Level::error}});
    auto f = frame();
    // Text-issue bar along the bottom of the block.
    EXPECT_COLOR(pixel(f, 310, 113),
                 over(ColorPalette::magenta, 0.85, over(ColorPalette::maroon, 0.78, background)));
    f.ataaLock = false;
    const QImage image = paintLane(f);
    EXPECT_COLOR(image.pixelColor(310, 45), over(ColorPalette::blockFill, 0.78, background));
    EXPECT_COLOR(image.pixelColor(310, 113), over(ColorPalette::blockFill, 0.78, background));
}

TEST_F(LanePainterTest, SelectedBlocks) {
    data = TimelineSnapshot().withEntries({timedEntry(2, 5), timedEntry(6, 9)});
    data = data.withLevels({{data.entries()[1].id, Level::warning}}, {});
    selection = LaneSelection({data.entries()[0].id, data.entries()[1].id}, data.entries());
    const QImage image = paintLane(frame());
    // Selected: fill 0.85, the left handle at full strength, the right one at 0.75.
    EXPECT_COLOR(image.pixelColor(310, 45), over(ColorPalette::blockFill, 0.85, background));
    EXPECT_COLOR(image.pixelColor(202, 45), opaque(ColorPalette::handle));
    EXPECT_COLOR(image.pixelColor(497, 45),
                 over(ColorPalette::handle, 0.75, over(ColorPalette::blockFill, 0.85, background)));
    // A selected warning keeps its gold border and gets an accent ring outside it.
    EXPECT_COLOR(image.pixelColor(700, 31), opaque(ColorPalette::gold));
    const QColor ring = image.pixelColor(700, 29);
    EXPECT_GT(ring.blue(), ring.red() + 60);
}

TEST_F(LanePainterTest, EdgesInCutDangerZones) {
    profile.cutSafetyEnabled = true;
    profile.cutToleranceFrames = 2;
    profile.cutSafetyFrames = 4;
    data = TimelineSnapshot().withEntries({timedEntry(2, 5)}).withCutPoints({1.9, 5.1});
    const QColor red = opaque(ColorPalette::cutDanger);
    const QImage image = paintLane(frame());
    EXPECT_COLOR(image.pixelColor(203, 40), red);
    EXPECT_COLOR(image.pixelColor(497, 40), red);
    const QColor border = image.pixelColor(350, 31);
    EXPECT_GT(border.red(), border.green() + 60);
    profile.cutSafetyCheckOut = false;
    const QImage startOnly = paintLane(frame());
    EXPECT_COLOR(startOnly.pixelColor(203, 40), red);
    EXPECT_FALSE(near(startOnly.pixelColor(497, 40), red));
}

TEST_F(LanePainterTest, SplitRowsAndNarrowBlocks) {
    // Overlapping subtitles of the two groups share the zone in half rows of (84 − 5) / 2 points.
    data = TimelineSnapshot().withEntries({timedEntry(2, 5, 5), timedEntry(3, 6, 0), timedEntry(8, 8.01)});
    const QImage image = paintLane(frame());
    EXPECT_COLOR(image.pixelColor(260, 50), over(ColorPalette::deepTeal, 0.78, background));
    EXPECT_COLOR(image.pixelColor(260, 100), background);
    EXPECT_COLOR(image.pixelColor(560, 100), over(ColorPalette::blockFill, 0.78, background));
    EXPECT_COLOR(image.pixelColor(560, 50), background);
    // A 10 ms subtitle is drawn 4 points wide.
    EXPECT_FALSE(near(image.pixelColor(802, 60), background));
    EXPECT_COLOR(image.pixelColor(806, 60), background);

    auto low = frame();
    low.height = 44; // a block zone of 8 points draws nothing
    EXPECT_COLOR(pixel(low, 310, 35), background);
}

// A long top subtitle hides later bottom ones from a search on end times alone.
TEST_F(LanePainterTest, BlocksAfterALongSubtitleAreDrawn) {
    data = TimelineSnapshot().withEntries({timedEntry(0, 200, 3), timedEntry(30, 32), timedEntry(34, 36)});
    auto f = frame();
    f.scrollOffset = 3300; // 33 s to 43 s
    const QImage image = paintLane(f);
    EXPECT_COLOR(image.pixelColor(150, 100), over(ColorPalette::blockFill, 0.78, background));
    EXPECT_COLOR(image.pixelColor(50, 50), over(ColorPalette::deepTeal, 0.78, background));
}

TEST_F(LanePainterTest, PlayingBlocksAreFaint) {
    data = TimelineSnapshot().withEntries({timedEntry(2, 5)});
    auto f = frame();
    f.isPlaying = true;
    // Without waveform the body keeps its opacity but the handles fade.
    QImage image = paintLane(f);
    EXPECT_COLOR(image.pixelColor(310, 45), over(ColorPalette::blockFill, 0.78, background));
    EXPECT_COLOR(image.pixelColor(202, 45),
                 over(ColorPalette::handle, 0.15, over(ColorPalette::blockFill, 0.78, background)));
    const std::vector<float> silence(600, 0.0f);
    f.samples = silence;
    f.waveformDuration = 60;
    image = paintLane(f);
    EXPECT_COLOR(image.pixelColor(310, 45), over(ColorPalette::blockFill, 0.15, background));
}

TEST_F(LanePainterTest, GuidesOverTheLane) {
    auto f = frame();
    f.snappedTime = 3.0;
    f.videoDuration = 50.0;
    f.scrollOffset = 4500; // 45 s to 55 s
    f.entryDrawPreview = std::pair{49.0, 48.0};
    f.marquee = QRectF(850, 40, 100, 50);
    const QImage image = paintLane(f);
    // The end of the video at x 500, with a faint tint after it.
    EXPECT_COLOR(image.pixelColor(710, 60), over(ColorPalette::systemRed, 0.04, background));
    EXPECT_COLOR(image.pixelColor(460, 100), background);
    // The drawing preview from 48 s to 49 s, dragged leftwards.
    EXPECT_COLOR(image.pixelColor(310, 45), over(f.accent, 0.18, background));
    EXPECT_COLOR(image.pixelColor(910, 85),
                 over(f.accent, 0.12, over(ColorPalette::systemRed, 0.04, background)));

    auto snapped = frame();
    snapped.snappedTime = 3.0;
    const QImage guide = paintLane(snapped);
    EXPECT_COLOR(guide.pixelColor(300, 9), opaque(ColorPalette::systemYellow));
    const QColor line = guide.pixelColor(300, 60);
    EXPECT_GT(line.red(), 180);
    EXPECT_LT(line.blue(), 80);
}
