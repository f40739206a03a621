// The playback model on a real libmpv with null video and audio outputs, on generated media.
#include "FramewrightCore/MediaFile.h"
#include "FramewrightPlayer/MpvPlayer.h"
#include "FramewrightPlayer/PlayerViewModel.h"
#include "Platform/MainQueue.h"
#include "tests/FramewrightPlayer/CommandLineMedia.h"
#include "tests/FramewrightPlayer/MpvModelParts.h"
#include "tests/FramewrightPlayer/QuietPlayerModel.h"
#include "tests/support/NoSoundOutput.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestMedia.h"

#include <gtest/gtest.h>
#include <mpv/client.h>

#include <algorithm>
#include <cmath>

using FramewrightCore::LoopRegion;
using FramewrightPlayer::MpvPlayer;
using FramewrightPlayer::PlayerItemStatus;
using FramewrightPlayer::PlayerViewModel;

namespace {

constexpr double timeout = 20.0;

class PlayerOnMpvTest : public ::testing::Test, protected MpvModelParts {
protected:
    static void SetUpTestSuite() {
        media = new TestSupport::TempDir();
        TestMedia::MediaSpec video;
        video.video = TestMedia::VideoSpec{.frameCount = 50, .shots = {{0, {200, 0, 0}}, {25, {0, 0, 200}}}};
        video.audioTracks.push_back({.channels = 2, .language = "fra"});
        video.audioTracks.push_back({.channels = 6, .codec = TestMedia::AudioCodec::AC3, .language = "eng"});
        TestMedia::writeMedia(*media / "two-tracks.mp4", video);
        TestMedia::MediaSpec picture;
        picture.video = video.video;
        TestMedia::writeMedia(*media / "picture-only.mp4", picture);
        TestMedia::MediaSpec sound;
        sound.audioTracks.push_back({.durationSeconds = 3.0, .codec = TestMedia::AudioCodec::PCM16});
        TestMedia::writeMedia(*media / "voice.wav", sound);
    }
    static void TearDownTestSuite() { delete media; }

    PlayerOnMpvTest() { vm = makeQuietPlayerModel(defaults, clock, scheduler, mpv); }

    bool waitFor(const std::function<bool()>& condition) {
        return Platform::MainQueue::drainUntil(condition, timeout);
    }

    void loadAndWait(const std::filesystem::path& file) {
        ready = false;
        vm->setVideoURL(file);
        itemStatus =
            vm->player().observeItemStatus(vm->currentItem(), [this](auto status, const std::string&) {
                ready = status == FramewrightPlayer::PlayerItemStatus::readyToPlay;
            });
        ASSERT_TRUE(
            waitFor([&] { return ready && vm->mediaMetadata() && !vm->embeddedAudioTracks().empty(); }));
    }

    // Seeks and waits until the player stands on the target.
    void landSeek(double seconds) {
        vm->seek(seconds);
        ASSERT_TRUE(waitFor([&] { return !vm->pendingSeekTarget(); }));
    }

    // The model lets go of a seek target within 0.1 s of it, nearer than one frame: a frame step
    // has landed once the player itself stands on the frame.
    bool playerStandsOn(double seconds) {
        return waitFor([&] { return std::abs(mpv->currentTime() - seconds) < 1e-3; });
    }

    // Plays the last frames until the player holds at the end, done with what it does there (a
    // player told to pause at the end pauses a moment after it has reached it).
    void playToTheEnd() {
        landSeek(vm->duration() - 0.2);
        vm->play();
        const bool pausesAtTheEnd = mpvProperty("keep-open-pause") == "yes";
        ASSERT_TRUE(waitFor(
            [&] { return mpv->standsAtEnd() && (!pausesAtTheEnd || mpvProperty("pause") == "yes"); }));
    }

    std::string mpvProperty(const char* name) const {
        char* text = mpv_get_property_string(mpv->handle(), name);
        std::string value = text ? text : "";
        mpv_free(text);
        return value;
    }

    static TestSupport::TempDir* media;
    Platform::Connection itemStatus;
    bool ready = false;
};

TestSupport::TempDir* PlayerOnMpvTest::media = nullptr;

TEST_F(PlayerOnMpvTest, LoadsAVideoWithItsFactsAndAudioTracks) {
    loadAndWait(*media / "two-tracks.mp4");
    EXPECT_NEAR(vm->duration(), 2.0, 0.02);
    EXPECT_EQ(vm->detectedFPS(), 25.0);
    EXPECT_EQ(vm->videoNaturalSize(), QSize(160, 90));
    ASSERT_EQ(vm->embeddedAudioTracks().size(), 2u);
    EXPECT_EQ(vm->embeddedAudioTracks()[1].channels, 6);
    EXPECT_FALSE(vm->loadFailed());
}

TEST_F(PlayerOnMpvTest, LoadsAnAudioFile) {
    loadAndWait(*media / "voice.wav");
    EXPECT_NEAR(vm->duration(), 3.0, 0.01);
    EXPECT_EQ(vm->videoNaturalSize(), QSize(0, 0));
    landSeek(1.5);
    EXPECT_NEAR(mpv->currentTime(), 1.52, 1e-3); // 37.5 frames of the 25 fps fallback grid become 38
}

// Without a sound output mpv ends a file that has no picture with an error, as it ends a file it cannot
// read: the two are told apart, and a picture with sound plays on without the sound.
TEST_F(PlayerOnMpvTest, AMachineWithoutSoundIsToldApartFromAFileThatCannotBeRead) {
    const TestSupport::NoSoundOutput noSound;
    CommandLineMedia::writeTone(folder / "tone.ogg", 1.0);
    struct Case {
        std::filesystem::path file;
        std::optional<PlayerItemStatus> failure;
    };
    const Case cases[] = {{*media / "voice.wav", PlayerItemStatus::noSoundOutput},
                          {folder / "tone.ogg", PlayerItemStatus::noSoundOutput},
                          {folder.write("damaged.wav", std::string(4096, 'x')), PlayerItemStatus::failed},
                          {*media / "two-tracks.mp4", std::nullopt}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.file.filename().string());
        // The system's own sound output, as the app has it.
        MpvPlayer player{MpvPlayer::Options{"null", ""}, scheduler};
        std::optional<PlayerItemStatus> failure;
        std::string reason;
        FramewrightPlayer::MediaSource source;
        source.file = each.file;
        const auto item = player.replaceCurrentItem(source);
        const auto status =
            player.observeItemStatus(item, [&](PlayerItemStatus told, const std::string& text) {
                if (told == PlayerItemStatus::readyToPlay) return;
                failure = told;
                reason = text;
            });
        player.setRate(1.0);
        ASSERT_TRUE(waitFor([&] { return failure || player.currentTime() > 0.3; }));
        EXPECT_EQ(failure, each.failure) << reason;
        EXPECT_EQ(failure == PlayerItemStatus::noSoundOutput, reason == "audio output initialization failed")
            << reason;
        if (failure != PlayerItemStatus::noSoundOutput) continue;
        // The item let go of stands where its sound stopped, then where a seek sends it.
        EXPECT_FALSE(std::isnan(player.currentTime()));
        bool landed = false;
        player.seek(0.25, [&] { landed = true; });
        ASSERT_TRUE(waitFor([&] { return landed; }));
        EXPECT_DOUBLE_EQ(player.currentTime(), 0.25);
    }
}

TEST_F(PlayerOnMpvTest, ExactSeeksAndFrameStepsLandOnWholeFrames) {
    loadAndWait(*media / "two-tracks.mp4");
    vm->seek(1.02);
    EXPECT_TRUE(playerStandsOn(1.04));
    vm->stepFrame(1);
    EXPECT_TRUE(playerStandsOn(1.08));
    vm->stepFrame(-1);
    vm->stepFrame(-1);
    EXPECT_TRUE(playerStandsOn(1.0));
    EXPECT_TRUE(waitFor([&] { return !vm->stepUnderWay(); }));
    EXPECT_DOUBLE_EQ(vm->currentTime(), 1.0);
}

TEST_F(PlayerOnMpvTest, PlaybackWrapsAtTheLoopEnd) {
    loadAndWait(*media / "two-tracks.mp4");
    vm->setLoopRegion(LoopRegion{0.4, 0.8});
    landSeek(0.6);
    int restarts = 0;
    QObject::connect(vm.get(), &PlayerViewModel::pendingSeekTargetChanged, [&] {
        if (vm->pendingSeekTarget() == 0.4) ++restarts;
    });
    vm->play();
    ASSERT_TRUE(waitFor([&] { return restarts == 2; }));
    EXPECT_TRUE(vm->isLooping());
    const double now = mpv->currentTime();
    EXPECT_GE(now, 0.39);
    EXPECT_LE(now, 0.85);
    vm->stop();
    EXPECT_FALSE(vm->isLooping());
}

// The player holds the file open at its end while the model plays on; whatever moves the playhead
// from there leaves player and model in one state: playing on from the new place, or stopped.
TEST_F(PlayerOnMpvTest, EveryWayOfMovingOnFromTheEndKeepsThePlayerAndTheModelInStep) {
    constexpr double resumeDelay = 0.5;
    const std::pair<const char*, std::function<void()>> moves[] = {
        {"exact seek (navigation bar, scrub bar click)", [&] { vm->seek(0.5); }},
        {"scrub drag and release (cinema scrub bar)",
         [&] {
             vm->scrub(0.3);
             vm->scrub(0.4);
             vm->endScrub(0.5);
         }},
        {"scrub drag without release", [&] { vm->scrub(0.5); }},
        {"seek with resume (keys, timeline lane)",
         [&] {
             vm->seekWithResume(0.5, resumeDelay);
             scheduler.advance(resumeDelay);
         }},
        {"frame step (transport buttons)", [&] { vm->stepFrame(-1); }},
    };
    loadAndWait(*media / "two-tracks.mp4");
    for (const auto& [path, move] : moves) {
        SCOPED_TRACE(path);
        vm->stop();
        playToTheEnd();
        EXPECT_TRUE(vm->isPlaying()) << "the end changes nothing in the model";
        move();
        if (vm->isPlaying()) {
            EXPECT_TRUE(waitFor([&] { return mpv->currentTime() >= 0.8 && mpv->currentTime() < 1.9; }))
                << "the player stands at " << mpv->currentTime() << " while the model plays";
            EXPECT_EQ(mpvProperty("pause"), "no");
        } else {
            EXPECT_TRUE(waitFor([&] { return !vm->stepUnderWay(); }));
            EXPECT_TRUE(playerStandsOn(vm->currentTime()));
            EXPECT_EQ(mpvProperty("pause"), "yes");
        }
    }
}

// A loop on a player of its own, counting its wraps and the latest time read while it plays.
struct LoopOnItsOwnPlayer {
    std::string name;
    MpvPlayer* player = nullptr;
    std::unique_ptr<PlayerViewModel> model;
    FramewrightCore::LoopRegion loop;
    int wraps = 0;
    double latestReading = -1;

    void readTimes() {
        for (double reading : {player->currentTime(), model->effectiveTime()})
            if (!std::isnan(reading)) latestReading = std::max(latestReading, reading);
    }
};

// At the end the player stands still without pausing: on the last frame for a file without sound,
// on the sound's end otherwise. A loop whose end is there or beyond wraps there, as any loop does
// at its end, and no loop is read past its end. The loops play side by side.
TEST_F(PlayerOnMpvTest, LoopsEndingAtOrPastTheEndOfTheMediaWrapThere) {
    constexpr double duration = 2.0;
    constexpr double frame = 0.04;
    const std::pair<const char*, double> loopEnds[] = {{"0.2 s before the end", duration - 0.2},
                                                       {"one frame before the end", duration - frame},
                                                       {"inside the last frame", duration - frame / 2},
                                                       {"at the duration", duration},
                                                       {"past the duration", duration + 0.5}};
    std::vector<LoopOnItsOwnPlayer> loops;
    for (const char* file : {"two-tracks.mp4", "picture-only.mp4"}) {
        for (const auto& [where, end] : loopEnds) {
            LoopOnItsOwnPlayer loop;
            loop.name = std::string(file) + ", loop ending " + where;
            loop.model = makeQuietPlayerModel(defaults, clock, scheduler, loop.player);
            loop.loop = LoopRegion{end - 1.0, end};
            loop.model->setVideoURL(*media / file);
            loops.push_back(std::move(loop));
        }
    }
    ASSERT_TRUE(waitFor([&] {
        return std::ranges::all_of(loops, [](const auto& loop) {
            return loop.model->duration() > 0 && !std::isnan(loop.player->currentTime());
        });
    }));
    for (auto& loop : loops) {
        loop.model->setLoopRegion(loop.loop);
        loop.model->seek(loop.loop.start);
        loop.model->play();
        QObject::connect(loop.model.get(), &PlayerViewModel::pendingSeekTargetChanged, [&loop] {
            if (loop.model->isPlaying() && loop.model->pendingSeekTarget() == loop.loop.start) ++loop.wraps;
        });
    }
    Platform::MainQueue::drainUntil(
        [&] {
            for (auto& loop : loops)
                loop.readTimes();
            return false;
        },
        3.5);
    for (auto& loop : loops) {
        SCOPED_TRACE(loop.name);
        EXPECT_GE(loop.wraps, 2);
        EXPECT_TRUE(loop.model->isLooping());
        // A loop ends on a whole frame.
        EXPECT_LE(loop.latestReading, loop.model->frameAlignedTime(loop.loop.end) + 1e-9);
    }
}

// A loop made while playback stands at the end (loop keys, handles dragged there) wraps at once
// when it ends there; one ending before leaves the player standing.
TEST_F(PlayerOnMpvTest, ALoopMadeWhilePlaybackStandsAtTheEndWrapsWhenItEndsThere) {
    loadAndWait(*media / "two-tracks.mp4");
    for (const auto& [loop, wraps] : {std::pair{LoopRegion{0.5, 1.5}, false}, {LoopRegion{1.0, 2.0}, true}}) {
        SCOPED_TRACE(loop.end);
        playToTheEnd();
        vm->setLoopRegion(loop);
        vm->installLoopBoundaryObserver();
        if (wraps) {
            EXPECT_TRUE(waitFor([&] { return mpv->currentTime() > 1.1 && mpv->currentTime() < 1.9; }));
        } else {
            Platform::MainQueue::drainUntil([] { return false; }, 0.3);
            EXPECT_TRUE(mpv->standsAtEnd());
        }
        vm->stop();
        vm->setLoopRegion(std::nullopt);
    }
}

TEST_F(PlayerOnMpvTest, ChoosesTheAudibleTrack) {
    loadAndWait(*media / "two-tracks.mp4");
    EXPECT_EQ(mpvProperty("aid"), "1");
    vm->setSelectedEmbeddedTrackIndex(1);
    EXPECT_EQ(mpvProperty("aid"), "2");
}

TEST_F(PlayerOnMpvTest, PlaysASeparateAudioFileUntilThePictureEnds) {
    loadAndWait(*media / "two-tracks.mp4");
    vm->setExternalAudioURL(*media / "voice.wav");
    ASSERT_TRUE(waitFor([&] { return mpvProperty("current-tracks/audio/external") == "yes"; }));
    EXPECT_EQ(mpvProperty("current-tracks/audio/external-filename"),
              std::filesystem::canonical(*media / "voice.wav").string());
    EXPECT_EQ(std::stod(mpvProperty("end")), vm->duration());
    vm->setExternalAudioURL(std::nullopt);
    ASSERT_TRUE(waitFor([&] { return mpvProperty("current-tracks/audio/external") == "no"; }));
}

// mpv's "audio-files" option splits its value at ":", so such a folder once lost the sound.
TEST_F(PlayerOnMpvTest, PlaysASeparateAudioFileWhosePathHoldsAColon) {
    const auto colonFolder = folder / "take 1: final";
    std::filesystem::create_directories(colonFolder);
    std::filesystem::copy_file(*media / "voice.wav", colonFolder / "voice:mix.wav");
    loadAndWait(*media / "two-tracks.mp4");
    vm->setExternalAudioURL(colonFolder / "voice:mix.wav");
    ASSERT_TRUE(waitFor([&] { return mpvProperty("current-tracks/audio/external") == "yes"; }));
    EXPECT_EQ(mpvProperty("current-tracks/audio/external-filename"),
              std::filesystem::canonical(colonFolder / "voice:mix.wav").string());
}

TEST_F(PlayerOnMpvTest, ASeparateAudioFileThatCannotBeAddedIsReportedAsAFailure) {
    std::string error;
    FramewrightPlayer::MediaSource source;
    source.file = *media / "two-tracks.mp4";
    source.externalAudio = folder / "missing: audio.wav";
    const auto item = mpv->replaceCurrentItem(source);
    auto status = mpv->observeItemStatus(item, [&](auto itemStatus, const std::string& text) {
        if (itemStatus == FramewrightPlayer::PlayerItemStatus::failed) error = text;
    });
    ASSERT_TRUE(waitFor([&] { return !error.empty(); }));
    EXPECT_NE(error.find("missing: audio.wav"), std::string::npos);
}

// The core, and libmpv with it, is made for the first media item; what was set before holds.
TEST_F(PlayerOnMpvTest, TheCoreIsMadeForTheFirstItemWithTheSettingsMadeBefore) {
    vm->setVolume(0.5f);
    vm->setMuted(true);
    vm->setLoopRegion(LoopRegion{0.4, 0.8});
    vm->setRate(0.5);
    EXPECT_FALSE(mpv->hasCore());
    EXPECT_EQ(mpv->handle(), nullptr);
    EXPECT_TRUE(std::isnan(mpv->currentTime()));
    EXPECT_EQ(vm->duration(), 0);
    EXPECT_TRUE(vm->embeddedAudioTracks().empty());

    loadAndWait(*media / "two-tracks.mp4");
    EXPECT_TRUE(mpv->hasCore());
    EXPECT_NEAR(vm->duration(), 2.0, 0.02);
    EXPECT_EQ(mpvProperty("volume"), "50.000000");
    EXPECT_EQ(mpvProperty("mute"), "yes");
    EXPECT_EQ(mpvProperty("speed"), "0.500000");
    EXPECT_EQ(vm->loopRegion(), (LoopRegion{0.4, 0.8}));
    const double start = mpv->currentTime();
    EXPECT_TRUE(waitFor([&] { return mpv->currentTime() > start + 0.1; })) << "the item does not play";
}

TEST_F(PlayerOnMpvTest, VolumeAndMuteReachAStartedCore) {
    loadAndWait(*media / "two-tracks.mp4");
    vm->setVolume(0.25f);
    vm->setMuted(true);
    EXPECT_EQ(mpvProperty("volume"), "25.000000");
    EXPECT_EQ(mpvProperty("mute"), "yes");
}

TEST_F(PlayerOnMpvTest, PlaysOnAVirtualClockWithoutMedia) {
    vm->seek(3.0);
    vm->play();
    scheduler.advance(1.0);
    EXPECT_NEAR(vm->currentTime(), 4.0, 1.0 / 60.0);
    EXPECT_TRUE(std::isnan(mpv->currentTime()));
}

TEST_F(PlayerOnMpvTest, TheLastLoadWinsOverAnEarlierOne) {
    vm->setVideoURL(*media / "two-tracks.mp4");
    vm->setVideoURL(*media / "voice.wav");
    ASSERT_TRUE(waitFor([&] { return vm->embeddedAudioTracks().size() == 1; }));
    EXPECT_EQ(vm->mediaMetadata()->fileName, "voice.wav");
    EXPECT_NEAR(vm->duration(), 3.0, 0.01);
}

TEST_F(PlayerOnMpvTest, AFileThatIsNoMediaFailsToLoad) {
    const auto junk = folder.write("junk.mp4", "definitely not a movie");
    vm->setVideoURL(junk);
    ASSERT_TRUE(waitFor([&] { return vm->loadFailed(); }));
}

// The player opens the files every other reader of media opens, from the one list: FLV, DV and Windows
// Media play, while a container no reader takes (NUT) fails in the player too.
TEST_F(PlayerOnMpvTest, ThePlayerOpensTheContainersEveryReaderOpensAndNoOther) {
    const QString source = "testsrc=s=160x90:r=25:d=1";
    for (const auto& [name, codec] : {std::pair{"flash.flv", "flv1"}, {"windows.wmv", "wmv2"}}) {
        SCOPED_TRACE(name);
        CommandLineMedia::run("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", source, "-c:v", codec,
                                         QString::fromStdString((folder / name).string())});
        EXPECT_TRUE(FramewrightCore::MediaFile::open(folder / name));
        ready = false;
        vm->setVideoURL(folder / name);
        itemStatus =
            vm->player().observeItemStatus(vm->currentItem(), [this](auto status, const std::string&) {
                ready = status == FramewrightPlayer::PlayerItemStatus::readyToPlay;
            });
        ASSERT_TRUE(waitFor([&] { return ready && vm->duration() > 0.9; }));
    }
    const auto unlisted = folder / "unlisted.nut";
    CommandLineMedia::run("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", source, "-c:v", "mpeg4",
                                     QString::fromStdString(unlisted.string())});
    EXPECT_FALSE(FramewrightCore::MediaFile::open(unlisted));
    vm->setVideoURL(unlisted);
    ASSERT_TRUE(waitFor([&] { return vm->loadFailed(); }));
}

} // namespace
