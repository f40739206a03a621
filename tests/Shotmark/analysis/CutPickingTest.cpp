#include "Shotmark/analysis/ShotmarkDetector.h"

#include <gtest/gtest.h>

#include <vector>

using Score = Shotmark::ShotmarkDetector::FrameScore;
using Shotmark::ShotmarkDetector;

namespace {

constexpr double fps = 25;

// Scores of consecutive frames whose combined value is the given one (blockRatio 1 keeps it whole).
std::vector<Score> scoresOf(const std::vector<float>& values, int firstFrame = 1) {
    std::vector<Score> scores;
    for (std::size_t i = 0; i < values.size(); ++i)
        scores.push_back({(firstFrame + static_cast<double>(i)) / fps, values[i], 1.0f});
    return scores;
}

std::vector<double> pick(const std::vector<Score>& scores, float k = 3.75f) {
    return ShotmarkDetector::pickCuts(scores, k, ShotmarkDetector::minimumCutSpacing);
}

std::vector<float> quiet(std::size_t count) {
    return std::vector<float>(count, 0.0f);
}

} // namespace

TEST(CutPicking, NoScoresAndSingleScoresGiveNoCut) {
    EXPECT_TRUE(pick({}).empty());
    EXPECT_TRUE(pick(scoresOf({5.0f})).empty());
}

TEST(CutPicking, ConstantValuesGiveNoCut) {
    EXPECT_TRUE(pick(scoresOf(std::vector<float>(50, 2.0f))).empty());
}

TEST(CutPicking, AnIsolatedPeakIsACut) {
    auto values = quiet(40);
    values[20] = 3.0f;
    EXPECT_EQ(pick(scoresOf(values)), std::vector<double>{21.0 / fps});
}

TEST(CutPicking, BlockRatioWeighsTheColourDistance) {
    // Threshold with the quiet rest: 0 + 3.75 × 0.03 = 0.1125.
    struct Case {
        float blockRatio;
        float globalDist;
        bool cut;
    };
    const Case cases[] = {{0.39f, 6.0f, false}, {0.6f, 0.2f, false}, {0.6f, 0.3f, true}, {0.8f, 0.12f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blockRatio);
        auto scores = scoresOf(quiet(20));
        scores[10].globalDist = c.globalDist;
        scores[10].blockRatio = c.blockRatio;
        EXPECT_EQ(pick(scores).size(), c.cut ? 1u : 0u);
    }
}

TEST(CutPicking, MedianAndDeviationAreTheUpperMiddleValues) {
    // Eight values: the upper middle of {0,0,0,0,1,1,1,P} is 1 (the lower one would be 0), and so is
    // the deviation, so T = 1 + 1.5 × 1.4826 = 3.22 and only a peak above it is a cut.
    EXPECT_TRUE(pick(scoresOf({0, 1, 0, 1, 0, 1, 0, 3.0f}), 1.5f).empty());
    EXPECT_EQ(pick(scoresOf({0, 1, 0, 1, 0, 1, 0, 3.5f}), 1.5f), std::vector<double>{8.0 / fps});
}

TEST(CutPicking, FirstScoreNeedsNoQuietPredecessor) {
    auto values = quiet(20);
    values[0] = 4.0f;
    EXPECT_EQ(pick(scoresOf(values, 0)), std::vector<double>{0.0});
}

TEST(CutPicking, APeakInsideABurstNeedsAQuietPredecessor) {
    // Fast motion or a flash: every predecessor of the peak is loud.
    auto values = quiet(60);
    for (int i = 20; i < 36; ++i)
        values[i] = 2.0f;
    values[30] = 8.0f;
    EXPECT_TRUE(pick(scoresOf(values)).empty());
    values[28] = 0.0f;
    EXPECT_EQ(pick(scoresOf(values)), std::vector<double>{31.0 / fps});
}

TEST(CutPicking, APeakMustStandOutFromItsNeighbourhood) {
    // One quiet predecessor, but the eight neighbours average 1.75: the peak needs more than 5.25.
    std::vector<float> values = quiet(40);
    const float busy[] = {2.0f, 2.0f, 2.0f, 0.0f, 4.5f, 2.0f, 2.0f, 2.0f, 2.0f};
    for (int i = 0; i < 9; ++i)
        values[16 + i] = busy[i];
    EXPECT_TRUE(pick(scoresOf(values)).empty());
    values[20] = 6.0f;
    EXPECT_EQ(pick(scoresOf(values)), std::vector<double>{21.0 / fps});
}

TEST(CutPicking, SpacingCountsFromTheLastAcceptedCut) {
    // Peaks at 1.0 s, 1.4 s and 1.6 s: the second is too close to the first, the third is not.
    std::vector<Score> scores;
    for (int i = 0; i < 60; ++i)
        scores.push_back({i / fps, 0.0f, 1.0f});
    for (int frame : {25, 35, 40})
        scores[frame].globalDist = 5.0f;
    EXPECT_EQ(pick(scores), (std::vector<double>{1.0, 1.6}));
}

TEST(CutPicking, NegativeTimesNeverPassTheSpacingTest) {
    auto scores = scoresOf(quiet(20), -10); // from -0.4 s
    scores[0].globalDist = 5.0f;
    EXPECT_TRUE(pick(scores).empty());
}

TEST(CutPicking, TheQuietLevelFollowsTheThreshold) {
    // With a quiet rest the spread is 0.03: k = 6 gives T = 0.18 and a quiet level of 0.072, k = 1.5
    // gives T = 0.045 and 0.018. Predecessors at 0.05 are quiet only under the higher k.
    auto values = quiet(30);
    values[12] = values[13] = values[14] = 0.05f;
    values[15] = 40.0f;
    EXPECT_EQ(pick(scoresOf(values), 6.0f), std::vector<double>{16.0 / fps});
    EXPECT_TRUE(pick(scoresOf(values), 1.5f).empty());
}
