// A cover under a song in every container, on a real libmpv with its picture drawn: MP4 and WebM store the
// picture before the sound, Matroska (x264 gives its one picture out at the end) and a transport stream
// behind it. A seek near the start or the end lands where asked with the picture on screen, in every opening
// of the file and whether the view starts to draw before the file has loaded or, as a window's first paint
// does, after; a seek far into the still is taken from the packets already read, not from the picture on; a
// step inside it goes a frame either way, also while the file is still being read.
#include "FramewrightPlayer/MpvPlayer.h"
#include "FramewrightPlayer/PlayerViewModel.h"
#include "Platform/MainQueue.h"
#include "tests/FramewrightPlayer/CommandLineMedia.h"
#include "tests/FramewrightPlayer/MpvModelParts.h"
#include "tests/FramewrightPlayer/MpvTestTimes.h"
#include "tests/FramewrightPlayer/QuietPlayerModel.h"
#include "tests/support/TempDir.h"

#include "SoftwareRenderTarget.h"

#include <mpv/client.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using FramewrightPlayer::MpvPlayer;
using FramewrightPlayer::PlayerViewModel;

namespace {

using namespace MpvTestTimes;
constexpr double coverSoundSeconds = 40;
// Half a frame of the 25 a second that a still is timed on.
constexpr double halfAFrame = 0.021;

struct CoverFile {
    const char* name;
    const char* extension;
    const char* videoCodec;
    const char* soundCodec;
};

void PrintTo(const CoverFile& cover, std::ostream* out) {
    *out << cover.name;
}

const CoverFile coverFiles[] = {
    {"mp4", "mp4", "libx264", "aac"},
    {"matroskaStoredBehindItsSound", "mkv", "libx264", "aac"},
    {"webm", "webm", "libvpx-vp9", "libopus"},
    // The muxer writes the one MPEG-2 picture after three quarters of the sound.
    {"transportStreamStoredBehindItsSound", "ts", "mpeg2video", "mp2"},
};

std::filesystem::path writeCoverFile(const CoverFile& cover, const std::filesystem::path& folder) {
    const auto file = folder / (std::string(cover.name) + "." + cover.extension);
    CommandLineMedia::run("ffmpeg",
                          {"-v",
                           "error",
                           "-y",
                           "-f",
                           "lavfi",
                           "-i",
                           "color=c=red:s=160x90:r=25:d=0.04",
                           "-f",
                           "lavfi",
                           "-i",
                           QString("sine=frequency=440:sample_rate=48000:duration=%1").arg(coverSoundSeconds),
                           "-map",
                           "0:v",
                           "-map",
                           "1:a",
                           "-c:v",
                           cover.videoCodec,
                           "-c:a",
                           cover.soundCodec,
                           QString::fromStdString(file.string())});
    return file;
}

bool isTheCover(const std::optional<std::array<unsigned char, 3>>& pixel) {
    return pixel && (*pixel)[0] > 200 && (*pixel)[1] < 60 && (*pixel)[2] < 60;
}

class CoversInEveryContainerTest : public ::testing::TestWithParam<CoverFile>, protected MpvModelParts {
protected:
    static void SetUpTestSuite() {
        media = new TestSupport::TempDir();
        for (const auto& cover : coverFiles)
            writeCoverFile(cover, media->path());
    }
    static void TearDownTestSuite() { delete media; }

    static std::filesystem::path fileOf(const CoverFile& cover) {
        return *media / (std::string(cover.name) + "." + cover.extension);
    }

    static bool waitFor(const std::function<bool()>& condition, double timeout = loadTimeout) {
        return Platform::MainQueue::drainUntil(condition, timeout);
    }

    // A model and a view of its own for each opening.
    void open(const CoverFile& cover, ClaimedRenderTarget::Drawing drawing) {
        picture.reset();
        vm = makeQuietPlayerModel(defaults, clock, scheduler, mpv, "libmpv");
        picture = std::make_unique<ClaimedRenderTarget>(*mpv, drawing);
        vm->setVideoURL(fileOf(cover));
        ASSERT_TRUE(waitFor([&] {
            return vm->mediaMetadata() && vm->duration() > 0 && !std::isnan(mpv->currentTime()) &&
                   !vm->pendingSeekTarget();
        }));
    }

    void close() {
        picture.reset();
        vm.reset();
    }

    // The player and the model stand at `target` with the cover on screen, and stay there.
    void expectShowsTheCoverAt(double target) {
        EXPECT_TRUE(waitFor(
            [&] {
                return !vm->pendingSeekTarget() && !vm->stepUnderWay() &&
                       std::abs(mpv->currentTime() - target) < halfAFrame && isTheCover(picture->centre());
            },
            landingTimeout))
            << "the player stands at " << mpv->currentTime()
            << (isTheCover(picture->centre()) ? " with" : " without") << " the cover on screen";
        Platform::MainQueue::drainUntil([] { return false; }, holdingTime);
        EXPECT_NEAR(mpv->currentTime(), target, halfAFrame) << "the player, a while later";
        scheduler.advance(PlayerViewModel::stoppedObserverInterval);
        EXPECT_NEAR(vm->currentTime(), target, halfAFrame) << "the model";
        EXPECT_TRUE(isTheCover(picture->centre())) << "the picture on screen, a while later";
    }

    void seekAndExpectTheCover(double target) {
        SCOPED_TRACE(::testing::Message() << "a seek to " << target);
        vm->seek(target);
        expectShowsTheCoverAt(target);
    }

    // What mpv's demuxer tells of the packets it keeps.
    std::int64_t cacheStateNumber(const char* name) {
        mpv_node state{};
        std::int64_t value = -1;
        if (mpv_get_property(mpv->handle(), "demuxer-cache-state", MPV_FORMAT_NODE, &state) < 0) return value;
        if (const mpv_node* entry = nodeEntry(state, name)) {
            if (entry->format == MPV_FORMAT_INT64) value = entry->u.int64;
            if (entry->format == MPV_FORMAT_FLAG) value = entry->u.flag;
        }
        mpv_free_node_contents(&state);
        return value;
    }

    // Whether one span of the packets mpv holds runs from the still's picture to `place`.
    bool heldFromThePictureOn(double place) {
        mpv_node state{};
        if (mpv_get_property(mpv->handle(), "demuxer-cache-state", MPV_FORMAT_NODE, &state) < 0) return false;
        bool held = false;
        const mpv_node* ranges = nodeEntry(state, "seekable-ranges");
        for (int i = 0; ranges && ranges->format == MPV_FORMAT_NODE_ARRAY && i < ranges->u.list->num; ++i) {
            const mpv_node* start = nodeEntry(ranges->u.list->values[i], "start");
            const mpv_node* end = nodeEntry(ranges->u.list->values[i], "end");
            held = held ||
                   (start && end && start->format == MPV_FORMAT_DOUBLE && end->format == MPV_FORMAT_DOUBLE &&
                    start->u.double_ <= halfAFrame && place <= end->u.double_);
        }
        mpv_free_node_contents(&state);
        return held;
    }

    static const mpv_node* nodeEntry(const mpv_node& map, const char* name) {
        for (int i = 0; map.format == MPV_FORMAT_NODE_MAP && i < map.u.list->num; ++i)
            if (std::string(name) == map.u.list->keys[i]) return &map.u.list->values[i];
        return nullptr;
    }

    static TestSupport::TempDir* media;
    std::unique_ptr<ClaimedRenderTarget> picture;
};

TestSupport::TempDir* CoversInEveryContainerTest::media = nullptr;

// Each opening of the file decides anew where the sound is read from and whether the picture is given out:
// the picture stays on screen at every seek of every opening.
TEST_P(CoversInEveryContainerTest, ASeekNearTheStartOrTheEndShowsTheCoverThere) {
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(::testing::Message() << "opening " << opening + 1);
        open(GetParam(), ClaimedRenderTarget::Drawing::atOnce);
        const double end = std::floor(vm->duration());
        for (const double target : {1.0, end - 1, 20.0, 0.0})
            seekAndExpectTheCover(target);
        close();
    }
}

// Far into the still, the sound of a seek is taken from the packets read when the file was opened, each
// stream from its own place, not read and decoded again from the picture on.
TEST_P(CoversInEveryContainerTest, AFarSeekIsTakenFromThePacketsRead) {
    open(GetParam(), ClaimedRenderTarget::Drawing::atOnce);
    ASSERT_TRUE(waitFor([&] {
        return cacheStateNumber("bof-cached") == 1 && cacheStateNumber("eof-cached") == 1;
    })) << "the packets from the start to the end are kept";
    const std::int64_t readsFromTheFile = cacheStateNumber("debug-low-level-seeks");
    const double end = std::floor(vm->duration());
    for (const double target : {end - 1, 1.0, end - 2})
        seekAndExpectTheCover(target);
    EXPECT_EQ(cacheStateNumber("debug-low-level-seeks"), readsFromTheFile) << "seeks sent into the file";
}

// Inside the cover a step goes a frame of 25 a second either way, the cover on screen.
TEST_P(CoversInEveryContainerTest, AStepInsideTheCoverGoesAFrameEitherWay) {
    open(GetParam(), ClaimedRenderTarget::Drawing::atOnce);
    double place = 20.08;
    seekAndExpectTheCover(place);
    for (const int direction : {-1, -1, 1, 1, 1}) {
        place += direction * 0.04;
        SCOPED_TRACE(::testing::Message() << "a step by " << direction << " to " << place);
        vm->stepFrame(direction);
        expectShowsTheCoverAt(place);
    }
}

INSTANTIATE_TEST_SUITE_P(, CoversInEveryContainerTest, ::testing::ValuesIn(coverFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// On a busy machine the file is still being read when the first seeks land. mpv then drops the oldest
// packets it holds beyond its budget, counted with its own bookkeeping: were that the still's picture, later
// seeks taken from what is held would find none and draw black. A small read-ahead keeps the reading behind
// the seeks here, as load does, in the files whose picture comes first (the others are read whole before
// they play).
TEST_F(CoversInEveryContainerTest, SeeksWhileTheFileIsStillReadKeepTheCover) {
    for (const auto& cover : {coverFiles[0], coverFiles[2]}) {
        SCOPED_TRACE(cover.name);
        picture.reset();
        vm = makeQuietPlayerModel(defaults, clock, scheduler, mpv, "libmpv");
        picture = std::make_unique<ClaimedRenderTarget>(*mpv, ClaimedRenderTarget::Drawing::atOnce);
        vm->setVideoURL(fileOf(cover));
        ASSERT_GE(mpv_set_property_string(mpv->handle(), "demuxer-max-bytes", "100000"), 0);
        ASSERT_TRUE(waitFor([&] {
            return vm->mediaMetadata() && vm->duration() > 0 && !std::isnan(mpv->currentTime()) &&
                   !vm->pendingSeekTarget();
        }));
        double place = 20.08;
        seekAndExpectTheCover(place);
        for (const int direction : {-1, 1, 1}) {
            place += direction * 0.04;
            vm->stepFrame(direction);
            expectShowsTheCoverAt(place);
        }
        EXPECT_TRUE(heldFromThePictureOn(place)) << "the packets held around " << place;
        for (const double target : {15.0, 1.0, 22.0})
            seekAndExpectTheCover(target);
        close();
    }
}

// A window's view makes its render context on its first paint, after the file has loaded: libmpv's output
// for the picture is then set while the file plays, its picture track selected anew. The cover is on
// screen from then on and every seek lands where asked, the sound read from the start as at the opening.
TEST_F(CoversInEveryContainerTest, AMatroskaCoverStoredBehindItsSoundSeeksWhereAskedInAViewDrawnOnceLoaded) {
    open(coverFiles[1], ClaimedRenderTarget::Drawing::whenAsked);
    picture->startDrawing();
    expectShowsTheCoverAt(0);
    for (const double target : {5.0, 30.0, 1.0})
        seekAndExpectTheCover(target);
}

} // namespace
