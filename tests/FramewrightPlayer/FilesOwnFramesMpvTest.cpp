// Seeks and frame steps on a real libmpv over media as they come: a picture whose first frame lies off
// the grid counted from zero (sound leading it, or nothing before it) and sound files in Ogg and MP3.
// The frames expected are the file's own, as ffprobe lists them; after every command the player, the
// model and the video field read one time, on one of them.
#include "FramewrightPlayer/MpvPlayer.h"
#include "FramewrightPlayer/PlaybackClock.h"
#include "FramewrightPlayer/PlayerViewModel.h"
#include "Platform/MainQueue.h"
#include "tests/FramewrightPlayer/QuietPlayerModel.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestMedia.h"

#include "tests/FramewrightPlayer/CommandLineMedia.h"
#include "tests/FramewrightPlayer/MpvTestTimes.h"
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using FramewrightPlayer::MpvPlayer;
using FramewrightPlayer::PlayerViewModel;

namespace {

using namespace MpvTestTimes;
using CommandLineMedia::probedDuration;
using CommandLineMedia::run;
// Two read-outs of one frame agree to this. Sound alone has no frames to agree on: mpv reads a paused
// Ogg sound a few milliseconds on near its end, still within half a frame of the place.
constexpr double sameTime = 1e-3;

struct OwnFramesMedium {
    const char* name;
    const char* extension;
    double pictureStart; // below 0: no picture
    double soundSeconds; // 0: no sound

    bool hasPicture() const { return pictureStart >= 0; }
};

const OwnFramesMedium ownFramesMedia[] = {
    {"soundLeadsThePicture", "mp4", 0.5, 3.5},
    {"pictureStartsLate", "mp4", 0.5, 0},
    {"oggSound", "ogg", -1, 2.5},
    {"mp3Sound", "mp3", -1, 2.5},
};

void PrintTo(const OwnFramesMedium& medium, std::ostream* out) {
    *out << medium.name;
}

QString pathText(const std::filesystem::path& file) {
    return QString::fromStdString(file.string());
}

void writeMedium(const OwnFramesMedium& medium, const std::filesystem::path& file) {
    if (!medium.hasPicture()) {
        // TestMedia writes no Vorbis or MP3: the ffmpeg command line does.
        CommandLineMedia::writeTone(file, medium.soundSeconds);
        return;
    }
    TestMedia::MediaSpec spec;
    spec.video = TestMedia::VideoSpec{.frameCount = 75, .startSeconds = medium.pictureStart};
    if (medium.soundSeconds > 0) spec.audioTracks.push_back({.durationSeconds = medium.soundSeconds});
    TestMedia::writeMedia(file, spec);
}

// The times of the file's own frames, in presentation order, as ffprobe reads them.
std::vector<double> probedFrameTimes(const std::filesystem::path& file) {
    const std::string listed =
        run("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries",
                        "frame=best_effort_timestamp_time", "-of", "csv=p=0", pathText(file)});
    std::vector<double> times;
    std::size_t start = 0;
    while (start < listed.size()) {
        const std::size_t end = listed.find('\n', start);
        const std::string line =
            listed.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty()) times.push_back(std::stod(line));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    std::sort(times.begin(), times.end());
    return times;
}

// The places a step or a seek lands on: the file's frames, or for sound alone whole 25ths of a second
// up to the one before the end.
std::vector<double> placesOf(const std::filesystem::path& file, bool hasPicture) {
    if (hasPicture) return probedFrameTimes(file);
    std::vector<double> places;
    const double duration = probedDuration(file);
    for (int index = 0; index * soundFrame <= duration - soundFrame + 1e-9; ++index)
        places.push_back(index * soundFrame);
    return places;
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

    FilesOwnFramesTest() : vm(makeQuietPlayerModel(defaults, clock, scheduler, mpv)) {}

    static bool waitFor(const std::function<bool()>& condition, double timeout = loadTimeout) {
        return Platform::MainQueue::drainUntil(condition, timeout);
    }

    void load() {
        const auto file = fileOf(GetParam());
        places = placesOf(file, GetParam().hasPicture());
        ASSERT_GE(places.size(), 20u);
        duration = probedDuration(file);
        for (std::size_t index = 1; index < places.size(); ++index)
            near = std::min(near, (places[index] - places[index - 1]) / 2);
        vm->setVideoURL(file);
        ASSERT_TRUE(waitFor([&] { return vm->duration() > 0 && !std::isnan(mpv->currentTime()); }));
        ASSERT_TRUE(waitFor([&] { return !vm->pendingSeekTarget(); }));
        videoField.attach(vm->currentItem(), vm->player());
    }

    // The player stands on `expected` for a while, and the model, what commands act on and the video
    // field read the time the player shows.
    void expectLandedOn(double expected) {
        EXPECT_TRUE(waitFor(
            [&] { return !vm->pendingSeekTarget() && std::abs(mpv->currentTime() - expected) < near; },
            landingTimeout))
            << "the player stands at " << mpv->currentTime();
        double farthest = 0;
        Platform::MainQueue::drainUntil(
            [&] {
                farthest = std::max(farthest, std::abs(mpv->currentTime() - expected));
                return false;
            },
            holdingTime);
        scheduler.advance(PlayerViewModel::stoppedObserverInterval);
        const double shown = mpv->currentTime();
        const double agreement = GetParam().hasPicture() ? sameTime : near;
        EXPECT_LT(farthest, near) << "the player stands at " << shown;
        EXPECT_NEAR(vm->currentTime(), shown, agreement) << "the model beside the player";
        EXPECT_NEAR(vm->effectiveTime(), shown, agreement) << "the time commands act on";
        videoField.displayLinkTick(clock.now(), 0);
        EXPECT_NEAR(videoField.currentTime(), shown, agreement) << "the video field";
    }

    std::size_t indexNearest(double seconds) const {
        return static_cast<std::size_t>(
            std::ranges::min_element(places, {}, [seconds](double t) { return std::abs(t - seconds); }) -
            places.begin());
    }

    // The first place after the one shown at `seconds`.
    double placeAfter(double seconds) const {
        const auto next = std::ranges::upper_bound(places, seconds + sameTime);
        return next == places.end() ? places.back() : *next;
    }

    static TestSupport::TempDir* media;
    TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    MpvPlayer* mpv = nullptr;
    std::unique_ptr<PlayerViewModel> vm;
    FramewrightPlayer::PlaybackClock videoField{clock, [](auto) { return nullptr; }};
    std::vector<double> places;
    double duration = 0;
    double near = soundFrame / 2;
};

TestSupport::TempDir* FilesOwnFramesTest::media = nullptr;

// Paused seeks to the file's frames land on them; a time typed between two frames lands on the nearer
// one and every read-out shows that frame; a time before zero lands at the start.
TEST_P(FilesOwnFramesTest, SeeksLandOnTheFilesFramesAndEveryReadOutShowsThem) {
    load();
    const std::size_t last = places.size() - 1;
    for (const std::size_t index : {std::size_t{0}, std::size_t{1}, std::size_t{11}, last / 2, last}) {
        SCOPED_TRACE(::testing::Message() << "seek to " << places[index]);
        vm->seek(places[index]);
        expectLandedOn(places[index]);
    }
    for (const std::size_t index : {std::size_t{10}, last / 2 + 3}) {
        const double typed = places[index] + 0.4 * (places[index + 1] - places[index]);
        SCOPED_TRACE(::testing::Message() << "typed " << typed);
        vm->seek(typed);
        expectLandedOn(places[index]);
    }
    SCOPED_TRACE("seek before zero");
    vm->seek(-0.1);
    expectLandedOn(places.front());
    EXPECT_GE(vm->currentTime(), 0.0);
}

// Each step moves one of the file's frames, forward and back; a step back from the first frame stays.
TEST_P(FilesOwnFramesTest, StepsMoveOneOfTheFilesFramesEachWay) {
    load();
    std::size_t index = places.size() / 2;
    vm->seek(places[index]);
    expectLandedOn(places[index]);
    for (const int step : {1, 1, 1, -1, -1, -1, -1}) {
        index = static_cast<std::size_t>(static_cast<int>(index) + step);
        SCOPED_TRACE(::testing::Message() << "step " << step << " to " << places[index]);
        vm->stepFrame(step);
        expectLandedOn(places[index]);
    }
    vm->seek(places.front());
    expectLandedOn(places.front());
    vm->stepFrame(-1);
    expectLandedOn(places.front());
}

// Played to the end and stopped there, a step forward stays: nothing lies ahead, and nothing moves
// back.
TEST_P(FilesOwnFramesTest, AStepForwardFromTheEndNeverMovesBack) {
    load();
    const double nearTheEnd = places[indexNearest(duration - 0.3)];
    vm->seek(nearTheEnd);
    expectLandedOn(nearTheEnd);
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

// With "return to start on stop" on, a step while playing pauses where playback is and moves one frame
// on from there: it does not go back to where playback started.
TEST_P(FilesOwnFramesTest, AStepWhilePlayingMovesOneFrameOnFromWherePlaybackIs) {
    load();
    vm->setReturnToStartOnStop(true);
    const double start = places[5];
    vm->seek(start);
    expectLandedOn(start);
    vm->play();
    ASSERT_TRUE(waitFor([&] { return mpv->rate() > 0 && mpv->currentTime() > start + 0.3; }));
    const double playing = mpv->currentTime();
    vm->stepFrame(1);
    const double next = placeAfter(playing);
    ASSERT_TRUE(waitFor([&] { return !vm->pendingSeekTarget(); }, landingTimeout));
    const double landed = mpv->currentTime();
    // The player may show one more frame between the reading above and the step.
    EXPECT_GE(landed, next - sameTime) << "played to " << playing;
    EXPECT_LE(landed, placeAfter(next) + sameTime) << "played to " << playing;
    expectLandedOn(places[indexNearest(landed)]);
    EXPECT_FALSE(vm->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(, FilesOwnFramesTest, ::testing::ValuesIn(ownFramesMedia),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
