// Seeks and frame steps on a real libmpv over media as they come: a picture whose first frame lies off
// the grid counted from zero (sound leading it, or nothing before it), broadcast and archive
// containers (transport streams from 1.4 s and across the clock's wrap, M2TS, an open GOP, a DVD VOB,
// MPEG-1 and MPEG-2 program streams, MPEG-4 AVI with and without B-frames), key frames 2 s and 5 s
// apart or only at the cuts, a MOV cut with an edit list, and sound files in Ogg and MP3. The frames expected
// are the file's own, as ffprobe lists them, counted from where libmpv starts its clock; every frame has a
// colour of its own. After every command the player, the model and the video field read one time, on one of
// them, and the picture is that frame.
#include "FramewrightPlayer/MpvPlayer.h"
#include "FramewrightPlayer/PlaybackClock.h"
#include "FramewrightPlayer/PlayerViewModel.h"
#include "Platform/MainQueue.h"
#include "tests/FramewrightPlayer/QuietPlayerModel.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestMedia.h"

#include "SoftwareRenderTarget.h"
#include "tests/FramewrightPlayer/CommandLineMedia.h"
#include "tests/FramewrightPlayer/FrameColours.h"
#include "tests/FramewrightPlayer/MpvTestTimes.h"
#include <QStringList>

#include <mpv/client.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using FramewrightPlayer::MpvPlayer;
using FramewrightPlayer::PlayerViewModel;

namespace {

using namespace MpvTestTimes;
using CommandLineMedia::probedDuration;
// Two read-outs of one frame agree to this. Sound alone has no frames to agree on: mpv reads a paused
// Ogg sound a few milliseconds on near its end, still within half a frame of the place.
constexpr double sameTime = 1e-3;
// The media the ffmpeg command line makes: 25 frames a second.
constexpr double commandLineRate = 25;
// Every picture and every sound here steps on 25 frames a second.
constexpr double madeFrame = soundFrame;

struct OwnFramesMedium {
    const char* name;
    const char* extension;
    double pictureStart = -1; // below 0: no picture
    double soundSeconds = 0;  // 0: no sound
    // Made by the ffmpeg command line with these codecs and muxer, separated by blanks; none: by the
    // fixture generator (or, without a picture, as a tone).
    const char* encoding = nullptr;
    // Above 0: the file is a copy of the one made, cut there without decoding.
    double cutAt = 0;
    // FFmpeg times the pictures of an AVI with B-frames by their decoding: each one a frame later than
    // the AVI's own index, by which every player counts them.
    int listedLate = 0;
    // How long the ffmpeg command line makes it.
    double seconds = 4;
    // Frames made key frames where the encoder puts few (at the cuts of a shot, or a GOP apart): the
    // frame before each is reached by a seek and by steps from either side.
    std::vector<int> keyFrames = {};

    bool hasPicture() const { return pictureStart >= 0 || encoding; }
    // The frames the file was made with: frame n has colour n.
    int framesMade() const {
        return encoding ? static_cast<int>(std::lround(seconds * commandLineRate)) : fixtureFrames;
    }
    static constexpr int fixtureFrames = 75;
};

const OwnFramesMedium ownFramesMedia[] = {
    {.name = "soundLeadsThePicture", .extension = "mp4", .pictureStart = 0.5, .soundSeconds = 3.5},
    {.name = "pictureStartsLate", .extension = "mp4", .pictureStart = 0.5},
    {.name = "oggSound", .extension = "ogg", .soundSeconds = 2.5},
    {.name = "mp3Sound", .extension = "mp3", .soundSeconds = 2.5},
    // Muxers start a transport stream near 1.4 s.
    {.name = "transportStream", .extension = "ts", .encoding = "-c:v libx264 -g 25 -c:a mp2 -f mpegts"},
    // The 33-bit clock wraps at 95,443.7 s, during the second second of this one.
    {.name = "transportStreamAcrossTheClockWrap",
     .extension = "ts",
     .encoding = "-c:v libx264 -g 25 -c:a mp2 -output_ts_offset 95441 -f mpegts"},
    {.name = "m2ts",
     .extension = "m2ts",
     .encoding = "-c:v libx264 -g 25 -c:a ac3 -mpegts_m2ts_mode 1 -f mpegts"},
    {.name = "openGopTransportStream",
     .extension = "ts",
     .encoding = "-c:v libx264 -x264-params keyint=20:min-keyint=20:scenecut=0:open-gop=1:bframes=2 -c:a mp2 "
                 "-f mpegts"},
    {.name = "dvdVob", .extension = "vob", .encoding = "-c:v mpeg2video -g 12 -q:v 2 -c:a ac3 -f vob"},
    {.name = "mpeg4Avi", .extension = "avi", .encoding = "-c:v mpeg4 -q:v 2 -bf 0 -g 25 -c:a mp2"},
    {.name = "mpeg4AviWithBFrames",
     .extension = "avi",
     .encoding = "-c:v mpeg4 -q:v 2 -bf 2 -g 25 -c:a mp2",
     .listedLate = 1},
    // Broadcast and streaming encoders put key frames 2 s apart or more; a transport stream has no index of
    // them. The encoders' scene detection is off: every frame is a colour of its own.
    {.name = "transportStreamKeyFramesTwoSecondsApart",
     .extension = "ts",
     .encoding = "-c:v libx264 -g 50 -sc_threshold 0 -c:a mp2 -f mpegts",
     .keyFrames = {50}},
    {.name = "transportStreamKeyFramesFiveSecondsApart",
     .extension = "ts",
     .encoding = "-c:v libx264 -g 125 -sc_threshold 0 -c:a mp2 -f mpegts",
     .seconds = 8,
     .keyFrames = {125}},
    // Cuts at 4 s and 9 s, and no other key frame after the first.
    {.name = "transportStreamKeyFramesOnlyAtTheCuts",
     .extension = "ts",
     .encoding = "-c:v libx264 -g 1000 -sc_threshold 0 -force_key_frames 4,9 -c:a mp2 -f mpegts",
     .seconds = 12,
     .keyFrames = {100, 225}},
    {.name = "m2tsKeyFramesTwoSecondsApart",
     .extension = "m2ts",
     .encoding = "-c:v libx264 -g 50 -sc_threshold 0 -c:a ac3 -mpegts_m2ts_mode 1 -f mpegts",
     .keyFrames = {50}},
    // Program streams stamp only some pictures with a time: the others are timed from them.
    {.name = "mpeg1ProgramStream",
     .extension = "mpg",
     .encoding = "-c:v mpeg1video -g 15 -sc_threshold 1000000000 -q:v 2 -c:a mp2 -f mpeg",
     .keyFrames = {60, 75}},
    {.name = "mpeg2ProgramStreamKeyFramesTwoSecondsApart",
     .extension = "mpg",
     .encoding = "-c:v mpeg2video -g 50 -bf 2 -sc_threshold 1000000000 -q:v 2 -c:a mp2 -f mpeg",
     .keyFrames = {50}},
    {.name = "movCutWithAnEditList",
     .extension = "mov",
     .encoding = "-c:v libx264 -g 25 -c:a aac",
     .cutAt = 1.3},
};

// FrameColours tells this many frames apart; a longer file repeats them.
constexpr int distinctColours = 216;

// The frame made with the colour of frame `colourFrame` that lies nearest the frame `near` (-1 for no
// picture).
int frameNear(int colourFrame, int near) {
    if (colourFrame < 0) return colourFrame;
    const double cycles = static_cast<double>(near - colourFrame) / distinctColours;
    return colourFrame + std::max(0, static_cast<int>(std::lround(cycles))) * distinctColours;
}

// A place a seek or step lands on, and the frame shown there (-1 for sound alone).
struct Place {
    double time;
    int frame;
};

void PrintTo(const OwnFramesMedium& medium, std::ostream* out) {
    *out << medium.name;
}

void writeMedium(const OwnFramesMedium& medium, const std::filesystem::path& file) {
    if (medium.encoding) {
        const QStringList encoding = QString(medium.encoding).split(' ');
        if (medium.cutAt <= 0) return CommandLineMedia::writeColouredFrames(file, medium.seconds, encoding);
        const auto source = file.parent_path() / ("uncut-" + file.filename().string());
        CommandLineMedia::writeColouredFrames(source, medium.seconds, encoding);
        return CommandLineMedia::cutWithoutDecoding(source, medium.cutAt, file);
    }
    if (!medium.hasPicture()) {
        // TestMedia writes no Vorbis or MP3: the ffmpeg command line does.
        CommandLineMedia::writeTone(file, medium.soundSeconds);
        return;
    }
    TestMedia::MediaSpec spec;
    spec.video = TestMedia::VideoSpec{.frameCount = OwnFramesMedium::fixtureFrames,
                                      .startSeconds = medium.pictureStart};
    for (int index = 0; index < OwnFramesMedium::fixtureFrames; ++index)
        spec.video->shots.push_back({index, FrameColours::colourOfFrame(index)});
    if (medium.soundSeconds > 0) spec.audioTracks.push_back({.durationSeconds = medium.soundSeconds});
    TestMedia::writeMedia(file, spec);
}

// Where libmpv starts its clock on the file it plays (Matroska and transport streams from their first
// timestamp), as libmpv itself tells it.
double demuxerStartTime(MpvPlayer& player) {
    double start = 0;
    return mpv_get_property(player.handle(), "demuxer-start-time", MPV_FORMAT_DOUBLE, &start) >= 0 ? start
                                                                                                   : 0;
}

// The places a step or a seek lands on, on libmpv's clock, up to the last one that starts half a frame
// before the end: the pictures as ffprobe lists them, less where libmpv starts its clock, with the
// frame each one was made as (its colour); or for sound alone, whole 25ths of a second up to the one
// before the end. Two pictures at one time are never shown one by one: that time is no place.
std::vector<Place> placesOf(const std::filesystem::path& file, const OwnFramesMedium& medium,
                            double clockStart) {
    const double duration = probedDuration(file);
    std::vector<Place> places;
    if (!medium.hasPicture()) {
        for (int index = 0; index * soundFrame <= duration - soundFrame + 1e-9; ++index)
            places.push_back({index * soundFrame, -1});
        return places;
    }
    const auto listed = CommandLineMedia::probedPictureTimes(file);
    // A cut hides the frames made before it.
    const int firstFrame = medium.cutAt > 0 ? medium.framesMade() - static_cast<int>(listed.size()) : 0;
    for (std::size_t index = 0; index < listed.size(); ++index) {
        if (!listed[index]) continue;
        const double time = *listed[index] - clockStart - medium.listedLate * soundFrame;
        if (time <= duration - soundFrame / 2 + 1e-9)
            places.push_back({time, firstFrame + static_cast<int>(index)});
    }
    std::ranges::sort(places, {}, &Place::time);
    std::vector<Place> shownOneByOne;
    for (std::size_t index = 0; index < places.size(); ++index) {
        const auto sharesItsTime = [&](std::size_t other) {
            return other < places.size() && std::abs(places[other].time - places[index].time) < 1e-6;
        };
        if (!sharesItsTime(index + 1) && !(index > 0 && sharesItsTime(index - 1)))
            shownOneByOne.push_back(places[index]);
    }
    return shownOneByOne;
}

class FilesOwnFramesTest : public ::testing::TestWithParam<OwnFramesMedium> {
protected:
    static void SetUpTestSuite() {
        media = new TestSupport::TempDir();
        for (const auto& medium : ownFramesMedia)
            writeMedium(medium, fileOf(medium));
    }
    static void TearDownTestSuite() { delete media; }

    static std::filesystem::path fileOf(const OwnFramesMedium& medium) {
        return *media / (std::string(medium.name) + "." + medium.extension);
    }

    FilesOwnFramesTest()
        : vm(makeQuietPlayerModel(defaults, clock, scheduler, mpv, "libmpv")),
          picture(std::make_unique<ClaimedRenderTarget>(*mpv)) {}

    static bool waitFor(const std::function<bool()>& condition, double timeout = loadTimeout) {
        return Platform::MainQueue::drainUntil(condition, timeout);
    }

    void load() {
        const OwnFramesMedium& medium = GetParam();
        const auto file = fileOf(medium);
        vm->setVideoURL(file);
        ASSERT_TRUE(waitFor([&] { return vm->duration() > 0 && !std::isnan(mpv->currentTime()); }));
        ASSERT_TRUE(waitFor([&] { return !vm->pendingSeekTarget(); }));
        for (const Place& place : placesOf(file, medium, demuxerStartTime(*mpv))) {
            places.push_back(place.time);
            frames.push_back(place.frame);
        }
        ASSERT_GE(places.size(), 20u);
        duration = probedDuration(file);
        for (std::size_t index = 1; index < places.size(); ++index)
            near = std::min(near, (places[index] - places[index - 1]) / 2);
        videoField.attach(vm->currentItem(), vm->player());
    }

    // From the command on, the player reads the place `index` (never the place it left, which a reader
    // would take for the landing), then stands on it; the model, what commands act on and the video
    // field read the time the player shows, and the picture is that frame.
    void expectLandedOn(std::size_t index) {
        const double expected = places[index];
        double farthest = 0;
        const auto readOnIt = [&] {
            farthest = std::max(farthest, std::abs(mpv->currentTime() - expected));
            return false;
        };
        readOnIt();
        EXPECT_TRUE(
            waitFor([&] { return readOnIt() || (!vm->pendingSeekTarget() && shows(index)); }, landingTimeout))
            << "the player stands at " << mpv->currentTime() << ", the frame on screen is "
            << frameShown(index);
        Platform::MainQueue::drainUntil(readOnIt, holdingTime);
        EXPECT_LT(farthest, near) << "the player stands at " << mpv->currentTime();
        expectReadOutsAgree();
        EXPECT_TRUE(shows(index)) << "the frame on screen is " << frameShown(index);
    }

    // Sent past the end, the player stands at the end, on the last frame or one ffprobe gives no time,
    // and every read-out with it.
    void expectStandsAtTheEnd() {
        EXPECT_TRUE(waitFor(
            [&] { return !vm->pendingSeekTarget() && mpv->currentTime() >= places.back() - sameTime; },
            landingTimeout))
            << "the player stands at " << mpv->currentTime();
        const double shown = mpv->currentTime();
        EXPECT_GE(shown, places.back() - sameTime);
        EXPECT_LE(shown, duration + 1e-9);
        expectReadOutsAgree();
        const auto pixel = picture->centre();
        EXPECT_GE(frameNear(pixel ? FrameColours::frameOfColour(*pixel) : -1, frames.back()), frames.back())
            << "the frame on screen";
    }

    void expectReadOutsAgree() {
        scheduler.advance(PlayerViewModel::stoppedObserverInterval);
        const double shown = mpv->currentTime();
        const double agreement = GetParam().hasPicture() ? sameTime : near;
        EXPECT_NEAR(vm->currentTime(), shown, agreement) << "the model beside the player";
        EXPECT_NEAR(vm->effectiveTime(), shown, agreement) << "the time commands act on";
        videoField.displayLinkTick(clock.now(), 0);
        EXPECT_NEAR(videoField.currentTime(), shown, agreement) << "the video field";
    }

    // The frame made with the colour at the centre of the picture, the one nearest the frame at the
    // place `index` among those of that colour (-1 for none).
    int frameShown(std::size_t index) {
        const auto pixel = picture->centre();
        return frameNear(pixel ? FrameColours::frameOfColour(*pixel) : -1, frames[index]);
    }

    // The picture is the frame at the place `index`; sound alone has none to show.
    bool shows(std::size_t index) { return !GetParam().hasPicture() || frameShown(index) == frames[index]; }

    std::size_t indexNearest(double seconds) const {
        return static_cast<std::size_t>(
            std::ranges::min_element(places, {}, [seconds](double t) { return std::abs(t - seconds); }) -
            places.begin());
    }

    // The place of the frame made as `frame`; none when ffprobe gives it no time of its own.
    std::optional<std::size_t> indexOfFrame(int frame) const {
        const auto found = std::ranges::find(frames, frame);
        if (found == frames.end()) return std::nullopt;
        return static_cast<std::size_t>(found - frames.begin());
    }

    // The first place after the one shown at `seconds`.
    double placeAfter(double seconds) const {
        const auto next = std::ranges::upper_bound(places, seconds + sameTime);
        return next == places.end() ? places.back() : *next;
    }

    // The place before the one shown at `seconds`.
    double placeBefore(double seconds) const {
        const auto after = std::ranges::upper_bound(places, seconds + sameTime);
        return places[static_cast<std::size_t>(std::max<std::ptrdiff_t>(after - places.begin() - 2, 0))];
    }

    struct StepWhilePlaying {
        double playing; // where playback was seen last before the step
        double paused;  // where playback paused, as the player tells it once paused
        double sent;    // where the player reads at once after the step
    };

    // Plays until playback is 0.3 s on, then steps `frames` while playing. A busy machine may play on
    // for many frames between the last reading while playing and the step.
    StepWhilePlaying stepWhilePlaying(int frames) {
        const double from = mpv->currentTime();
        vm->play();
        EXPECT_TRUE(waitFor([&] { return mpv->rate() > 0 && mpv->currentTime() > from + 0.3; }));
        StepWhilePlaying step{mpv->currentTime(), std::numeric_limits<double>::quiet_NaN(), 0};
        const auto pausing = QObject::connect(vm.get(), &PlayerViewModel::isPlayingChanged, [&] {
            if (!vm->isPlaying() && std::isnan(step.paused)) step.paused = mpv->currentTime();
        });
        vm->stepFrame(frames);
        QObject::disconnect(pausing);
        step.sent = mpv->currentTime();
        return step;
    }

    static TestSupport::TempDir* media;
    TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    MpvPlayer* mpv = nullptr;
    std::unique_ptr<PlayerViewModel> vm;
    FramewrightPlayer::PlaybackClock videoField{clock, [](auto) { return nullptr; }};
    // Goes before the player.
    std::unique_ptr<ClaimedRenderTarget> picture;
    std::vector<double> places;
    std::vector<int> frames; // the frame made for each place

    double duration = 0;
    double near = soundFrame / 2;
};

TestSupport::TempDir* FilesOwnFramesTest::media = nullptr;

// Paused seeks to the file's frames land on them; a time typed between two frames lands on the nearer
// one and every read-out shows that frame; a time before zero lands at the start, one past the end at
// the end.
TEST_P(FilesOwnFramesTest, SeeksLandOnTheFilesFramesAndEveryReadOutShowsThem) {
    load();
    const std::size_t last = places.size() - 1;
    for (const std::size_t index : {std::size_t{0}, std::size_t{1}, std::size_t{11}, last / 2, last}) {
        SCOPED_TRACE(::testing::Message() << "seek to " << places[index]);
        vm->seek(places[index]);
        expectLandedOn(index);
    }
    for (const std::size_t index : {std::size_t{10}, std::size_t{26}, last / 2 + 3}) {
        const double typed = places[index] + 0.4 * (places[index + 1] - places[index]);
        SCOPED_TRACE(::testing::Message() << "typed " << typed);
        vm->seek(typed);
        expectLandedOn(index);
    }
    {
        SCOPED_TRACE("seek before zero");
        vm->seek(-0.5);
        expectLandedOn(0);
        EXPECT_GE(vm->currentTime(), 0.0);
    }
    if (!GetParam().hasPicture()) return; // sound alone stands where its sound ends
    SCOPED_TRACE("seek past the end");
    vm->seek(duration + 1);
    expectStandsAtTheEnd();
}

// Each step moves one of the file's frames, forward and back; a step back from the first frame stays.
TEST_P(FilesOwnFramesTest, StepsMoveOneOfTheFilesFramesEachWay) {
    load();
    std::size_t index = places.size() / 2;
    vm->seek(places[index]);
    expectLandedOn(index);
    for (const int step : {1, 1, 1, -1, -1, -1, -1}) {
        index = static_cast<std::size_t>(static_cast<int>(index) + step);
        SCOPED_TRACE(::testing::Message() << "step " << step << " to " << places[index]);
        vm->stepFrame(step);
        expectLandedOn(index);
    }
    vm->seek(places.front());
    expectLandedOn(0);
    vm->stepFrame(-1);
    expectLandedOn(0);
    for (std::size_t step = 1; step <= 5; ++step) {
        SCOPED_TRACE(::testing::Message() << "step " << step << " from the start");
        vm->stepFrame(1);
        expectLandedOn(step);
    }
}

// Played to the end and stopped there, a step forward stays: nothing lies ahead, and nothing moves
// back.
TEST_P(FilesOwnFramesTest, AStepForwardFromTheEndNeverMovesBack) {
    load();
    const double nearTheEnd = places[indexNearest(duration - 0.3)];
    vm->seek(nearTheEnd);
    expectLandedOn(indexNearest(nearTheEnd));
    vm->play();
    ASSERT_TRUE(waitFor([&] { return mpv->standsAtEnd(); }));
    vm->stop();
    const double end = mpv->currentTime();
    EXPECT_LE(end, duration + 1e-9);
    for (int step = 0; step < 2; ++step) {
        vm->stepFrame(1);
        Platform::MainQueue::drainUntil([] { return false; }, holdingTime);
        EXPECT_GE(mpv->currentTime(), end - 1e-9) << "the player moved back";
        EXPECT_GE(vm->currentTime(), end - 1e-9) << "the model moved back";
        EXPECT_LE(vm->currentTime(), duration + 1e-9);
    }
}

// Where key frames lie far apart, the frame before each key frame is reached by a seek, by a time typed
// just after it and by a step back from the key frame; steps cross the key frame each way.
TEST_P(FilesOwnFramesTest, TheFrameBeforeEachKeyFrameIsReachedEachWay) {
    if (GetParam().keyFrames.empty()) GTEST_SKIP() << "key frames close together";
    load();
    for (const int keyFrame : GetParam().keyFrames) {
        SCOPED_TRACE(::testing::Message() << "key frame " << keyFrame);
        const auto found = indexOfFrame(keyFrame - 1);
        ASSERT_TRUE(found && *found + 1 < places.size() && frames[*found + 1] == keyFrame);
        const std::size_t before = *found;
        vm->seek(places[before]);
        expectLandedOn(before);
        vm->stepFrame(1);
        expectLandedOn(before + 1);
        vm->stepFrame(-1);
        expectLandedOn(before);
        vm->stepFrame(-1);
        expectLandedOn(before - 1);
        const double typed = places[before] + 0.4 * (places[before + 1] - places[before]);
        SCOPED_TRACE(::testing::Message() << "typed " << typed);
        vm->seek(typed);
        expectLandedOn(before);
    }
}

// With "return to start on stop" on, a step while playing pauses where playback is and moves one frame
// from there, each way: it does not go back to where playback started. From the step on, the player
// reads the frame it is sent to, never where it paused, and stands there.
TEST_P(FilesOwnFramesTest, AStepWhilePlayingMovesOneFrameFromWherePlaybackIs) {
    load();
    vm->setReturnToStartOnStop(true);
    vm->seek(places[5]);
    expectLandedOn(5);
    const StepWhilePlaying forward = stepWhilePlaying(1);
    ASSERT_FALSE(std::isnan(forward.paused));
    // At least one frame on, and no further than one frame on from the pause; the player may show one
    // more frame as it pauses.
    EXPECT_GE(forward.sent, placeAfter(forward.playing) - sameTime)
        << "played to " << forward.playing << ", paused at " << forward.paused;
    EXPECT_LE(forward.sent, placeAfter(placeAfter(forward.paused)) + sameTime)
        << "paused at " << forward.paused;
    expectLandedOn(indexNearest(forward.sent));
    EXPECT_FALSE(vm->isPlaying());

    const StepWhilePlaying back = stepWhilePlaying(-1);
    ASSERT_FALSE(std::isnan(back.paused));
    EXPECT_GE(back.sent, placeBefore(back.playing) - sameTime)
        << "played to " << back.playing << ", paused at " << back.paused;
    EXPECT_LE(back.sent, back.paused + sameTime) << "paused at " << back.paused;
    expectLandedOn(indexNearest(back.sent));
    EXPECT_FALSE(vm->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(, FilesOwnFramesTest, ::testing::ValuesIn(ownFramesMedia),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
