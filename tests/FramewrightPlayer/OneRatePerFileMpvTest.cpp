// The same pictures in every container's clock on a real libmpv: each file is timed on one rate, the
// pictures' own, whatever its container rounds (Matroska's whole milliseconds), averages (a muxer's rate in
// the track's header) or leaves out (a transport stream's picture times), and whether its pictures pause,
// drop out or change rate. The probe and the player publish that rate exactly; a typed seek shows the
// picture the file places at the landing time, inside a pause on the grid of that rate, and a step there goes
// one frame of it. The pictures expected are the file's own, as ffprobe lists them on libmpv's clock, each in
// the colour of the frame of the rate it was made on.
#include "FramewrightCore/MediaMetadata.h"
#include "tests/FramewrightPlayer/ShownPicturesFixture.h"
#include "tests/support/OneRateMedia.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

constexpr double exactly = 1e-6;

class OneRatePerFileTest : public ::testing::TestWithParam<OneRateFile>, protected ShownPicturesFixture {
protected:
    static void SetUpTestSuite() {
        media = new TestSupport::TempDir();
        OneRateMedia::make(media->path());
    }
    static void TearDownTestSuite() { delete media; }

    static std::filesystem::path file() { return *media / GetParam().name(); }
    static double rate() { return GetParam().source->rate(); }

    void load() { ShownPicturesFixture::load(file(), rate(), ListedPictures::Colours::frameOfTheRate); }

    static inline TestSupport::TempDir* media = nullptr;
};

TEST_P(OneRatePerFileTest, TheProbeAndThePlayerPublishThePicturesOwnRate) {
    const auto probed = FramewrightCore::MediaMetadata::load(file());
    ASSERT_TRUE(probed.fps) << "the probe publishes no rate";
    EXPECT_NEAR(*probed.fps, rate(), exactly) << "the probe";
    ASSERT_NO_FATAL_FAILURE(load());
    ASSERT_TRUE(vm->detectedFPS()) << "the player publishes no rate";
    EXPECT_NEAR(*vm->detectedFPS(), rate(), exactly) << "the player";
    EXPECT_NEAR(vm->frameGrid().frameDuration(), 1 / rate(), exactly) << "the player's frame grid";
}

// Inside a pause a seek lands at the time asked on the frames of the rate and a step goes one of them;
// elsewhere both go to the file's own pictures.
TEST_P(OneRatePerFileTest, SeeksAndStepsShowThePictureTheFilePlacesThere) {
    ASSERT_NO_FATAL_FAILURE(load());
    expectSeeksLand(GetParam().source->seeks);
    expectStepsFrom(GetParam().source->stepsFrom);
}

INSTANTIATE_TEST_SUITE_P(Files, OneRatePerFileTest, ::testing::ValuesIn(OneRateMedia::files()),
                         [](const auto& info) { return info.param.identifier(); });

} // namespace
