// Pictures that end 30 s before their sound, on a real libmpv: every time from the last picture to the end of
// the sound is reached by a typed seek, a step and a drag, with the last picture on screen, in every
// container. ffmpeg's encoder gives its last pictures out only when every input has ended, so Matroska
// stores the sound after them ahead of them, past the file's last key frame.
#include "tests/FramewrightPlayer/MpvTestTimes.h"
#include "tests/FramewrightPlayer/ShownPicturesFixture.h"
#include "tests/support/LengthFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The rows of the length files whose header tells the truth, whole: their pictures end 30 s before the sound.
std::vector<LengthFiles::LengthFile> picturesEndingEarly() {
    std::vector<LengthFiles::LengthFile> rows;
    std::ranges::copy_if(LengthFiles::files(), std::back_inserter(rows), [](const auto& file) {
        return file.claim == LengthFiles::Claim::truth && file.keptShare == 1;
    });
    return rows;
}

std::string containerOf(const LengthFiles::LengthFile& file) {
    return std::filesystem::path(file.name).extension().string().substr(1);
}

class SeeksPastTheLastPictureTest : public ::testing::TestWithParam<LengthFiles::LengthFile>,
                                    protected ShownPicturesFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(
            load(LengthFiles::made(GetParam()), LengthFiles::rate, ListedPictures::Colours::frameOfTheRate));
        ASSERT_GT(LengthFiles::soundSeconds - listed->pictures().back().time, 29)
            << "the pictures end 30 s before the sound";
    }

    // The last picture is shown from where it starts to the end of the sound.
    int lastPicture() const { return listed->pictures().back().frame; }
};

TEST_P(SeeksPastTheLastPictureTest, TypedSeeksLandWhereAskedShowingTheLastPicture) {
    expectSeeksLand({21, 23, 30, 35, 49, 19.51, 45.5});
}

TEST_P(SeeksPastTheLastPictureTest, StepsGoAFrameEitherWayShowingTheLastPicture) {
    expectStepsFrom({21, 40});
}

// The drag's picture follows the pointer, and the seek it ends with lands where it was let go.
TEST_P(SeeksPastTheLastPictureTest, ADragReachesEveryTimeShowingTheLastPicture) {
    for (const double seconds : {21.0, 26.0, 33.0, 44.0, 38.0}) {
        SCOPED_TRACE(::testing::Message() << "dragged to " << seconds);
        vm->scrub(seconds);
        const auto standsThere = [&] {
            return std::abs(mpv->currentTime() - seconds) < ListedPictures::sameTime &&
                   frameShown() == lastPicture();
        };
        EXPECT_TRUE(waitFor(standsThere, MpvTestTimes::landingTimeout));
        // The player reads where the seek was sent until it lands: the reading must hold.
        waitFor([] { return false; }, MpvTestTimes::holdingTime);
        EXPECT_TRUE(standsThere()) << "the player stands at " << mpv->currentTime()
                                   << " showing the picture of frame " << frameShown();
    }
    vm->endScrub(38.5);
    expectStandsAt(listed->landingOf(38.5), lastPicture());
}

INSTANTIATE_TEST_SUITE_P(Containers, SeeksPastTheLastPictureTest, ::testing::ValuesIn(picturesEndingEarly()),
                         [](const auto& info) { return containerOf(info.param); });

} // namespace
