/*
 * Checks how the drag state picks a snap target and how it moves subtitle times onto whole frames
 * while keeping the gap and the duration within limits. Snap tests call snapTime directly.
 * Quantisation tests put entries into the fixture, run quantizeToFrames on one of them through
 * changeTimes, and read the times back from entries. Where a test sets neither the frame rate nor
 * the lock, its expected values are for 24 fps with the lock on.
 */
#include "DragFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Shotmark;
using Shotmark::Testing::DragFixture;
using Shotmark::Testing::f;
using Shotmark::Testing::noMediaEnd;
using SnapMode = TimelineDragState::SnapMode;

namespace {

class SnappingTest : public DragFixture {
protected:
    void SetUp() override { state.setSnapEnabled(true); }
};

TEST_F(SnappingTest, NearestCutWithinTheSnapDistanceWins) {
    struct Case {
        const char* what;
        bool lock;
        double fps;
        std::vector<double> cuts;
        double time;
        double expected;
    };
    // The cases put the snap distance at 0.08 s, inclusive: 10.08 is taken from 10.0 and 10.081 is
    // not. Under the lock the cut at 10.03 is frame 250.75 at 25 fps, which rounds to 251, or
    // 10.04 s.
    for (const auto& c : {
             Case{"taken to the frame under the lock", true, 25, {10.03}, 10.0, 10.04},
             Case{"kept as it is without the lock", false, 25, {10.03}, 10.0, 10.03},
             Case{"later of two at equal distance", false, 25, {9.95, 10.05}, 10.0, 10.05},
             Case{"nearer of two", false, 25, {9.97, 10.05}, 10.0, 9.97},
             Case{"exactly the snap distance", false, 25, {10.08}, 10.0, 10.08},
             Case{"beyond the snap distance", false, 25, {10.081}, 10.0, 10.0},
             Case{"all targets earlier", false, 25, {1.0, 9.93}, 10.0, 9.93},
             Case{"cuts that are not numbers are ignored", false, 25, {std::nan(""), 10.05}, 10.0, 10.05},
         }) {
        state.setAtaaLock(c.lock);
        setFps(c.fps);
        state.setCutPoints(c.cuts);
        EXPECT_DOUBLE_EQ(state.snapTime(c.time, false), c.expected) << c.what;
    }
    // The cut at 10.05 from the last case is still within reach, so only the switch explains the
    // unchanged time.
    state.setSnapEnabled(false);
    EXPECT_EQ(state.snapTime(10.0, false), 10.0);
}

TEST_F(SnappingTest, OtherSubtitlesEdgesAreTargetsForEitherEdgeButTheDraggedOnesAreNot) {
    state.setAtaaLock(false);
    state.setSnapMode(SnapMode::snapIn);
    state.setCutPoints({10.5});
    entries = {entry(2, 10.05, 1), entry(12, 13)};
    // The press makes the second entry the dragged one, which takes its edges out of the targets.
    // Otherwise 13.02 would snap to its own end at 13.
    state.beginPress(HitResult::body(entries[1].id), data(), {}, {0, 0});
    EXPECT_EQ(state.snapTime(10.02, true), 10.05); // the other row's end
    EXPECT_EQ(state.snapTime(10.48, true), 10.48); // no cuts for an end edge with snapIn
    EXPECT_EQ(state.snapTime(10.48, false), 10.5);
    EXPECT_EQ(state.snapTime(13.02, true), 13.02); // its own end
}

class QuantisationTest : public DragFixture {
protected:
    // Quantises the one entry at index i; the others serve as its neighbours.
    void quantize(std::size_t i, double mediaEnd = noMediaEnd) {
        changeTimes([&](DragEntries& live) { state.quantizeToFrames({i}, live, mediaEnd); });
    }
};

TEST_F(QuantisationTest, TimesLandOnWholeFramesOfTheProfileRate) {
    struct Case {
        double fps;
        double start;
        double end;
        double startFrame;
        double endFrame;
    };
    // Frames are rounded to the nearest: 10 s at 23.976 fps is 239.76, so 240, and 1.01 s at 25
    // fps is 25.25, so 25. The comparison is exact, so the code must end with the same division of
    // frame by rate.
    for (const auto& c :
         {Case{23.976, 10.0, 12.0, 240, 288}, Case{25, 1.01, 3.03, 25, 76}, Case{29.97, 1.0, 2.5, 30, 75}}) {
        setFps(c.fps);
        entries = {entry(c.start, c.end)};
        quantize(0);
        EXPECT_EQ(entries[0].timeStart, c.startFrame / c.fps) << c.fps;
        EXPECT_EQ(entries[0].timeEnd, c.endFrame / c.fps) << c.fps;
    }
}

TEST_F(QuantisationTest, GapToTheNeighboursIsCountedInWholeFrames) {
    // Two frames after its neighbour with four required: moved to four, and the end follows to keep
    // the minimum duration.
    entries = {entry(1, 2), entry(50 / 24.0, 66 / 24.0)};
    quantize(1);
    // The neighbour ends on frame 48, so the start goes from 50 to 52. That would leave 14 frames
    // up to 66, and the minimum of 16 pushes the end to 68.
    EXPECT_EQ(entries[1].timeStart, 52 / 24.0);
    EXPECT_EQ(entries[1].timeEnd, 68 / 24.0);

    // Exactly four frames at 25 fps both ways, though in floating point 0.28 * 25 is a hair above 7
    // and 2.28 * 25 a hair below 57.
    setFps(25);
    // In frames: 7, then 11 to 53, then 57. Rounding the neighbours' edges outwards without a
    // tolerance would count a frame too few on either side and move times that are already right.
    entries = {entry(0, 0.28), entry(0.44, 2.12), entry(2.28, 3.0)};
    quantize(1);
    EXPECT_EQ(entries[1].timeStart, 0.44);
    EXPECT_EQ(entries[1].timeEnd, 2.12);
}

TEST_F(QuantisationTest, GapBeforeTheNextNeighbourShortensTheEnd) {
    entries = {entry(1, 3.0), entry(3.05, 5)};
    quantize(0);
    // The next start is frame 73.2, which counts as 73; four frames before it is 69. The start
    // stays on frame 24.
    EXPECT_EQ(entries[0].timeEnd, 69 / 24.0);
    EXPECT_EQ(entries[0].timeStart, 1.0);
}

TEST_F(QuantisationTest, DurationIsBroughtBetweenTheMinimumAndWithAutoFitTheMaximum) {
    entries = {entry(5, 5.3)};
    quantize(0);
    // 5.3 s falls on frame 127, only 7 after the start, so the end is moved out to the 16 frame
    // minimum.
    EXPECT_EQ(entries[0].timeEnd, 5 + 16 / 24.0);

    entries = {entry(5, 11)};
    quantize(0, 60);
    EXPECT_EQ(entries[0].timeEnd, 11.0);
    // The 6 s entry is unchanged by the first pass, as the 5 s maximum applies only with auto fit
    // on. The second pass then cuts it to 10 s.
    state.setAutoFit(true);
    quantize(0, 60);
    EXPECT_EQ(entries[0].timeEnd, 10.0);
}

TEST_F(QuantisationTest, WithoutTheLockNothingIsQuantised) {
    state.setAtaaLock(false);
    // A gap of 0.01 s and a length of 0.19 s would both be corrected under the lock.
    entries = {entry(1, 2), entry(2.01, 2.2)};
    quantize(1);
    EXPECT_EQ(entries[1].timeStart, 2.01);
    EXPECT_EQ(entries[1].timeEnd, 2.2);
}

TEST_F(QuantisationTest, MinimumDurationHoldsTheReadingTimeOnlyForASubtitleAlreadyThatLong) {
    // Two lines of 15 characters, counting the space and the full stop. The expected 2.0 s means
    // 15 characters a second.
    const std::vector<std::string> thirtyCharacters{"Quinze lettres.", "Quinze lettres."};
    struct Case {
        const char* what;
        bool lock;
        std::vector<std::string> lines;
        double length;
        double expected;
    };
    // An entry shorter than its reading time by more than half a frame falls back to 16 frames, so
    // a short subtitle isn't forced to grow. In the capped case 120 characters would need 8 s,
    // which the maximum brings down to 5 s.
    for (const auto& c : {
             Case{"long enough", true, thirtyCharacters, 2.0, 2.0},
             Case{"within half a frame", true, thirtyCharacters, 2.0 - 0.5 / 24, 2.0},
             Case{"shorter", true, thirtyCharacters, 2.0 - 0.5 / 24 - 0.001, 16 / 24.0},
             Case{"third line not read",
                  true,
                  {"Quinze lettres.", "Quinze lettres.", "Encore trente caract\u00e8res ici."},
                  2.5,
                  2.0},
             Case{"accents count once",
                  true,
                  {"e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e"
                   "\u0301e\u0301e\u0301",
                   ""},
                  3.0,
                  1.0},
             Case{"capped at the maximum", true, {std::string(60, 'a'), std::string(60, 'a')}, 6.0, 5.0},
             Case{"frames only without the lock", false, thirtyCharacters, 3.0, 16 / 24.0},
         }) {
        state.setAtaaLock(c.lock);
        SubtitleEntry e = entry(10, 10 + c.length);
        e.lines = c.lines;
        EXPECT_DOUBLE_EQ(state.minimumDuration(e), c.expected) << c.what;
    }
}

} // namespace
