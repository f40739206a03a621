// Seeks on a real libmpv where one picture stands under a whole song, as ffmpeg writes a song with its
// cover: the encoder gives the picture out only at its end, so Matroska stores it behind seconds of sound
// (or the whole song), while MP4 indexes each stream apart. Each seek lands where it was sent, and the
// sound plays on from there.
#include "FramewrightCore/LateStoredPictures.h"
#include "FramewrightPlayer/MpvPlayer.h"
#include "FramewrightPlayer/PlayerViewModel.h"
#include "Platform/MainQueue.h"
#include "tests/FramewrightPlayer/CommandLineMedia.h"
#include "tests/FramewrightPlayer/MpvModelParts.h"
#include "tests/FramewrightPlayer/MpvTestTimes.h"
#include "tests/FramewrightPlayer/QuietPlayerModel.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using FramewrightPlayer::MpvPlayer;
using FramewrightPlayer::PlayerViewModel;

namespace {

struct Cover {
    const char* name;
    const char* extension;
    double soundSeconds;
};

void PrintTo(const Cover& cover, std::ostream* out) {
    *out << cover.name;
}

const Cover covers[] = {
    {"songMp4", "mp4", 30},
    {"songMatroska", "mkv", 30},
    // The picture comes out after the whole song: stored at the file's end.
    {"longSongMatroska", "mkv", 120},
};

// One H.264 picture, then the song's AAC sound.
void writeCover(const std::filesystem::path& file, double soundSeconds) {
    CommandLineMedia::run(
        "ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "color=c=red:s=160x90:r=25:d=0.04", "-f", "lavfi",
                   "-i", QString("sine=frequency=440:sample_rate=48000:duration=%1").arg(soundSeconds), "-map",
                   "0:v", "-map", "1:a", "-c:v", "libx264", "-c:a", "aac", QString::fromStdString(file.string())});
}

class SeeksUnderAStillTest : public ::testing::TestWithParam<Cover>, protected MpvModelParts {
protected:
    SeeksUnderAStillTest() {
        const Cover cover = GetParam();
        const auto file = folder / (std::string(cover.name) + "." + cover.extension);
        writeCover(file, cover.soundSeconds);
        vm = makeQuietPlayerModel(defaults, clock, scheduler, mpv);
        vm->setVideoURL(file);
    }

    static bool waitFor(const std::function<bool()>& condition, double timeout) {
        return Platform::MainQueue::drainUntil(condition, timeout);
    }

    // Where the player stands once the model has let go of its target and the reading holds.
    double landingOf(double target) {
        vm->seek(target);
        waitFor([&] { return !vm->pendingSeekTarget() && std::abs(mpv->currentTime() - target) < near; },
                MpvTestTimes::landingTimeout);
        waitFor([] { return false; }, MpvTestTimes::holdingTime);
        return mpv->currentTime();
    }

    // Half a frame of the 25 a second that a still is timed on.
    const double near = 0.021;
};

// Paused seeks inside the picture, before and after the place the picture is stored, land where they
// were sent; playing from one, the time runs on from there, not from where the picture lies in the file.
TEST_P(SeeksUnderAStillTest, ASeekLandsWhereSentAndTheSoundPlaysFromThere) {
    ASSERT_TRUE(waitFor([&] { return vm->duration() > 0 && !std::isnan(mpv->currentTime()); },
                        MpvTestTimes::loadTimeout));
    const double end = vm->duration();
    for (const double target : {3.0, 0.0, 9.95, 10.05, 15.5, end - 2, 3.0}) {
        SCOPED_TRACE(::testing::Message() << "seek to " << target);
        EXPECT_NEAR(landingOf(target), target, near);
        EXPECT_NEAR(vm->currentTime(), target, near) << "the time the model publishes";
    }
    vm->play();
    ASSERT_TRUE(waitFor([&] { return mpv->currentTime() > 3.2; }, MpvTestTimes::loadTimeout));
    EXPECT_LT(mpv->currentTime(), 4.0) << "the sound plays from elsewhere";
    vm->stop();
}

// Only the still stored behind later sound is found: an ordinary film's pictures are interleaved with
// their sound, and so is a film whose encoder holds pictures back a second or two.
TEST(LateStoredPictures, AreFoundBehindLaterSoundOnly) {
    TestSupport::TempDir folder;
    const auto cover = folder / "cover.mkv";
    writeCover(cover, 30);
    EXPECT_TRUE(FramewrightCore::LateStoredPictures::found(cover));
    const auto film = folder / "film.mkv";
    CommandLineMedia::writeColouredFrames(film, 6, {"-c:v", "libx264", "-c:a", "aac"});
    EXPECT_FALSE(FramewrightCore::LateStoredPictures::found(film));
    const auto song = folder / "song.mka";
    CommandLineMedia::writeTone(song, 3);
    EXPECT_FALSE(FramewrightCore::LateStoredPictures::found(song));
}

INSTANTIATE_TEST_SUITE_P(, SeeksUnderAStillTest, ::testing::ValuesIn(covers),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
