/*
 * Checks the zone around each cut where a subtitle edge is in danger: farther away than the
 * tolerance but nearer than the safety distance, on either side. Both distances are set in frames
 * and compared in seconds.
 */
#include "Shotmark/timeline/CutSafety.h"

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

// At 25 fps a frame lasts 0.04 s, so 2 and 4 frames become 0.08 and 0.16 s.
ATAAProfile cutProfile(std::int64_t tolerance, std::int64_t safety, bool enabled = true) {
    ATAAProfile p;
    p.fps = 25;
    p.cutToleranceFrames = tolerance;
    p.cutSafetyFrames = safety;
    p.cutSafetyEnabled = enabled;
    return p;
}

} // namespace

TEST(CutSafety, DangerLiesBetweenToleranceAndSafety) {
    const SortedCutPoints cuts({10.0, 20.0});
    const CutSafety safety(cutProfile(2, 4), cuts);
    ASSERT_TRUE(safety.isActive());
    EXPECT_DOUBLE_EQ(safety.tolerance(), 0.08);
    EXPECT_DOUBLE_EQ(safety.safety(), 0.16);
    struct Case {
        double time;
        bool danger;
    };
    // 10.1 is 0.1 s from its cut, inside the zone. 10.0805 is barely past the tolerance and still
    // counts as on it.
    for (const Case& c : {Case{10.0, false}, Case{10.08, false}, Case{10.0805, false}, Case{10.1, true},
                          Case{9.9, true}, Case{10.16, false}, Case{19.85, true}, Case{15.0, false}})
        EXPECT_EQ(safety.isInDangerZone(c.time), c.danger) << c.time;
}

// Edges exactly on a boundary, where the subtraction leaves a residue on either side of it.
TEST(CutSafety, EdgesOnTheBoundariesAreOutside) {
    const SortedCutPoints cuts({5.0, 7.3});
    const CutSafety safety(cutProfile(1, 4), cuts);
    for (double edge : {5.041, 4.959, 7.341, 7.259, 5.16, 4.84, 7.46, 7.14})
        EXPECT_FALSE(safety.isInDangerZone(edge)) << edge;
    for (double edge : {5.042, 4.958, 5.159, 4.841})
        EXPECT_TRUE(safety.isInDangerZone(edge)) << edge;
}

TEST(CutSafety, InactiveWithoutRoomSwitchOrCuts) {
    const SortedCutPoints cuts({10.0});
    // With 2 and 3 frames no whole frame lies strictly between the limits, so the check is off.
    EXPECT_FALSE(CutSafety(cutProfile(2, 3), cuts).isActive());
    EXPECT_FALSE(CutSafety(cutProfile(2, 4, false), cuts).isActive());
    const SortedCutPoints none;
    EXPECT_FALSE(CutSafety(cutProfile(2, 4), none).isActive());
    EXPECT_FALSE(CutSafety(cutProfile(2, 3), cuts).isInDangerZone(10.1));
}

TEST(CutSafety, ZeroFrameRateCountsAsOne) {
    auto p = cutProfile(0, 2);
    p.fps = 0;
    const SortedCutPoints cuts({10.0});
    const CutSafety safety(p, cuts);
    // Two frames at one frame per second make 2 s.
    EXPECT_DOUBLE_EQ(safety.safety(), 2.0);
    EXPECT_TRUE(safety.isInDangerZone(11.0));
}
