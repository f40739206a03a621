#include "Shotmark/export/KeptPictures.h"

#include <gtest/gtest.h>

using namespace Shotmark;
using FramewrightCore::LoopRegion;

namespace {

constexpr double frame = 0.04;

// Pictures 0 to `count` - 1 at 25 a second, offered in order.
void offerPictures(KeptPictures& kept, int count) {
    FramewrightCore::FramePointer picture(av_frame_alloc());
    picture->format = AV_PIX_FMT_GRAY8;
    picture->width = 16;
    picture->height = 16;
    ASSERT_EQ(av_frame_get_buffer(picture.get(), 0), 0);
    for (int index = 0; index < count; ++index)
        ASSERT_TRUE(kept.offer(*picture, index * frame));
}

} // namespace

// The copy takes the kept pictures only where they hold its whole range: the picture shown at the loop's
// start and every one up to the first at or past its end, unless they outgrew the budget.
TEST(KeptPicturesTest, TheyHoldTheLoopFromThePictureShownAtItsStartToTheOneAtItsEnd) {
    const double slack = 0.0005;
    KeptPictures loop(LoopRegion{1.01, 2.0});
    offerPictures(loop, 100);
    ASSERT_FALSE(loop.pictures().empty());
    EXPECT_DOUBLE_EQ(loop.pictures().front().time, 1.0);
    EXPECT_DOUBLE_EQ(loop.pictures().back().time, 2.0);
    EXPECT_TRUE(loop.hold(1.0, 2.0, slack));
    EXPECT_FALSE(loop.hold(0.96, 1.96, slack)) << "a picture before the one shown at the start";
    EXPECT_FALSE(loop.hold(1.04, 2.04, slack)) << "a picture after the first at the end";

    KeptPictures whole;
    offerPictures(whole, 100);
    EXPECT_EQ(whole.pictures().size(), 100u);
    EXPECT_TRUE(whole.hold(0, 3.96, slack));

    // 16 x 16 pictures take at least 256 bytes each.
    KeptPictures outgrown(std::nullopt, 256 * 50);
    offerPictures(outgrown, 100);
    EXPECT_TRUE(outgrown.pictures().empty()) << "none kept past the budget";
    EXPECT_FALSE(outgrown.hold(0, 0.04, slack));
}
