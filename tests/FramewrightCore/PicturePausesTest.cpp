/*
 * Builds PicturePauses from literal picture start times and an end time, in seconds, so no media
 * is read. Each picture lasts until the next one starts and the last until the end. One test
 * compares the full list of pauses, the other asks which pause, if any, holds a given time.
 */
#include "FramewrightCore/PicturePauses.h"

#include <gtest/gtest.h>

using FramewrightCore::PicturePauses;

namespace {

// A screen recording's bursts, a fade's pictures before a slide, a title before the video, video that
// stops before its sound: each picture shown a second or longer is a pause, the rest move.
TEST(PicturePausesTest, APictureShownAsLongAsAStillIsAPause) {
    // The limit sits slightly under a second: a picture shown for 0.999 s is still a pause, while
    // pictures 0.95 s apart count as moving.
    const struct {
        const char* shape;
        std::vector<double> pictures;
        double end;
        std::vector<PicturePauses::Pause> pauses;
    } cases[] = {
        {"moving at 25", {0, 0.04, 0.08, 0.12}, 0.16, {}},
        {"variable, 0.04 then 0.2 apart", {0, 0.04, 0.08, 0.28, 0.48}, 0.68, {}},
        {"title then video", {0, 30, 30.04, 30.08}, 30.12, {{0, 30}}},
        {"bursts", {0, 1.0 / 30, 2.0 / 30, 5, 5 + 1.0 / 30}, 9, {{2.0 / 30, 5}, {5 + 1.0 / 30, 9}}},
        {"fade before each slide", {0, 4.84, 4.88, 4.92, 4.96, 5}, 10, {{0, 4.84}, {5, 10}}},
        {"video stops before its sound", {19.92, 19.96}, 30, {{19.96, 30}}},
        {"one picture a second", {0, 1, 2}, 3, {{0, 1}, {1, 2}, {2, 3}}},
        {"a millisecond under a second", {0, 0.999}, 1.998, {{0, 0.999}, {0.999, 1.998}}},
        {"a little faster than one a second", {0, 0.95, 1.9}, 2.85, {}},
    };
    for (const auto& shape : cases) {
        SCOPED_TRACE(shape.shape);
        EXPECT_EQ(PicturePauses(shape.pictures, shape.end).all(), shape.pauses);
    }
}

TEST(PicturePausesTest, ATimeLiesInThePauseThatHoldsIt) {
    // The pictures last 30, 0.04, 0.96, 9 and 5 s, so only the second moves. A pause includes its
    // start but not its end: 30 already belongs to the moving picture, and 45 to nothing.
    const PicturePauses pauses({0, 30, 30.04, 31, 40}, 45);
    EXPECT_EQ(pauses.around(0), (PicturePauses::Pause{0, 30}));
    EXPECT_EQ(pauses.around(12.34), (PicturePauses::Pause{0, 30}));
    EXPECT_EQ(pauses.around(30), std::nullopt);
    EXPECT_EQ(pauses.around(30.02), std::nullopt);
    EXPECT_EQ(pauses.around(30.5), (PicturePauses::Pause{30.04, 31}));
    EXPECT_EQ(pauses.around(44.99), (PicturePauses::Pause{40, 45}));
    EXPECT_EQ(pauses.around(45), std::nullopt);
    EXPECT_EQ(pauses.around(-1), std::nullopt);
    EXPECT_TRUE(PicturePauses({}, 10).empty());
}

} // namespace
