// Seeks and frame steps on a real libmpv over media as they come: a picture whose first frame lies off
// the grid counted from zero (sound leading it, or nothing before it), broadcast and archive
// containers (transport streams from 1.4 s and across the clock's wrap, M2TS, an open GOP, a DVD VOB whose
// muxer stamps some pictures a frame late, MPEG-1 and MPEG-2 program streams, MPEG-4 AVI with and without
// B-frames), key frames 2 s and 5 s apart or only at the cuts, a MOV cut with an edit list, a phone's clip
// at three frame rates, a transport stream that lost a picture, and sound files in Ogg and MP3. The frames
// expected are the file's own, as ffprobe lists them, counted from where libmpv starts its clock, and over
// the last second those libmpv itself shows as it steps to the end; every frame has a colour of its own.
// After every command the player, the model and the video field read one time, on one of them, and the
// picture is that frame.
#include "FramewrightPlayer/MpvPlayer.h"
#include "FramewrightPlayer/PlaybackClock.h"
#include "FramewrightPlayer/PlayerViewModel.h"
#include "Platform/MainQueue.h"
#include "tests/FramewrightPlayer/MpvModelParts.h"
#include "tests/FramewrightPlayer/QuietPlayerModel.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestMedia.h"

#include "SoftwareRenderTarget.h"
#include "tests/FramewrightPlayer/CommandLineMedia.h"
#include "tests/FramewrightPlayer/FrameColours.h"
#include "tests/FramewrightPlayer/MpvTestTimes.h"
#include "tests/FramewrightPlayer/PlayerView.h"
#include <QStringList>

#include <mpv/client.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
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
    // Frames the ffmpeg command line leaves out of the file, as a picture lost on its way: the others keep
    // their times and colours.
    std::vector<int> droppedFrames = {};
    // The fixture generator's frames at these ticks of 1 / tickRate s (variable frame rate); none: frame n
    // at tick n of 1/25 s.
    int tickRate = 25;
    std::vector<int> frameTicks = {};

    bool hasPicture() const { return pictureStart >= 0 || encoding; }
    // The frames the file was made with: frame n has colour n.
    int framesMade() const {
        if (encoding) return static_cast<int>(std::lround(seconds * commandLineRate));
        return frameTicks.empty() ? fixtureFrames : static_cast<int>(frameTicks.size());
    }
    static constexpr int fixtureFrames = 75;
};

// A phone's clip: 30 pictures 1/30 s apart, then 15 at 1/15 s, then 60 at 1/60 s, on ticks of 1/60 s.
std::vector<int> phoneClipTicks() {
    std::vector<int> ticks;
    for (int tick = 0; tick < 60; tick += 2)
        ticks.push_back(tick);
    for (int tick = 60; tick < 120; tick += 4)
        ticks.push_back(tick);
    for (int tick = 120; tick < 180; ++tick)
        ticks.push_back(tick);
    return ticks;
}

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
    // No sound, so the file ends one short frame after its last picture, well before a frame of the
    // clip's average length.
    {.name = "variableFrameRateMp4",
     .extension = "mp4",
     .pictureStart = 0,
     .tickRate = 60,
     .frameTicks = phoneClipTicks()},
    // The picture after the lost one comes two frames on; the muxer keeps every time as it was.
    {.name = "transportStreamWithADroppedPicture",
     .extension = "ts",
     .encoding = "-c:v libx264 -g 25 -c:a mp2 -fps_mode passthrough -f mpegts",
     .droppedFrames = {37}},
};

// The frame made with the colour of frame `colourFrame` that lies nearest the frame `near` (-1 for no
// picture).
int frameNear(int colourFrame, int near) {
    if (colourFrame < 0) return colourFrame;
    const double cycles = static_cast<double>(near - colourFrame) / FrameColours::distinctColours;
    return colourFrame + std::max(0, static_cast<int>(std::lround(cycles))) * FrameColours::distinctColours;
}

// A place a seek or step lands on, and the frames made for the pictures there: none for sound alone, two
// where a muxer stamped two pictures with one time (either may be shown there).
struct Place {
    double time;
    std::vector<int> frames;
};

void PrintTo(const OwnFramesMedium& medium, std::ostream* out) {
    *out << medium.name;
}

// The ffmpeg filter that leaves the medium's dropped frames out; none when it drops none.
QString droppingFilter(const OwnFramesMedium& medium) {
    if (medium.droppedFrames.empty()) return {};
    QStringList dropped;
    for (const int frame : medium.droppedFrames)
        dropped << QString("eq(n\\,%1)").arg(frame);
    return "select=not(" + dropped.join('+') + ")";
}

void writeMedium(const OwnFramesMedium& medium, const std::filesystem::path& file) {
    if (medium.encoding) {
        const QStringList encoding = QString(medium.encoding).split(' ');
        if (medium.cutAt <= 0)
            return CommandLineMedia::writeColouredFrames(file, medium.seconds, encoding,
                                                         droppingFilter(medium));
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
    spec.video = TestMedia::VideoSpec{.frameRateNumerator = medium.tickRate,
                                      .frameCount = medium.framesMade(),
                                      .frameTicks = medium.frameTicks,
                                      .startSeconds = medium.pictureStart};
    for (int index = 0; index < medium.framesMade(); ++index)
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

// The frame the picture listed `index`-th in the file was made as: a cut hides the frames made before it,
// and the frames dropped are not in the file.
int frameMadeAs(const OwnFramesMedium& medium, int index, int listedCount) {
    int frame = (medium.cutAt > 0 ? medium.framesMade() - listedCount : 0) + index;
    for (const int dropped : medium.droppedFrames)
        if (frame >= dropped) ++frame;
    return frame;
}

// The pictures ffprobe lists before `until`, on libmpv's clock, with the frames they were made as (their
// colours), rising; pictures listed at one time are one place.
std::vector<Place> listedPicturesBefore(const std::filesystem::path& file, const OwnFramesMedium& medium,
                                        double clockStart, double until) {
    const auto listed = CommandLineMedia::probedPictureTimes(file);
    std::vector<Place> pictures;
    for (std::size_t index = 0; index < listed.size(); ++index) {
        if (!listed[index]) continue;
        const double time = *listed[index] - clockStart - medium.listedLate * soundFrame;
        if (time < until - 1e-6)
            pictures.push_back(
                {time, {frameMadeAs(medium, static_cast<int>(index), static_cast<int>(listed.size()))}});
    }
    std::ranges::sort(pictures, {}, &Place::time);
    std::vector<Place> places;
    for (const Place& picture : pictures) {
        if (!places.empty() && std::abs(places.back().time - picture.time) < 1e-6)
            places.back().frames.push_back(picture.frames.front());
        else
            places.push_back(picture);
    }
    return places;
}

// How far from the end libmpv's own steps are taken for the last pictures.
constexpr double steppedToTheEnd = 1.0;

// The places a step or a seek lands on, on libmpv's clock: the pictures as ffprobe lists them, less where
// libmpv starts its clock, with the frames they were made as (their colours), and over the last second,
// the pictures libmpv itself shows as it steps to the end (a container's duration, and ffprobe's list, may
// stop short of them); or for sound alone, whole 25ths of a second up to the one before the end.
std::vector<Place> placesOf(const std::filesystem::path& file, const OwnFramesMedium& medium,
                            double clockStart) {
    const double duration = probedDuration(file);
    std::vector<Place> places;
    if (!medium.hasPicture()) {
        for (int index = 0; index * soundFrame <= duration - soundFrame + 1e-9; ++index)
            places.push_back({index * soundFrame, {}});
        return places;
    }
    const auto stepped = PlayerView::picturesSteppedFrom(file, std::max(0.0, duration - steppedToTheEnd));
    if (stepped.empty()) return places;
    places = listedPicturesBefore(file, medium, clockStart, stepped.front().time);
    for (const PlayerView::Shown& picture : stepped) {
        const int next = places.empty() ? 0 : places.back().frames.back() + 1;
        places.push_back({picture.time, {frameNear(FrameColours::frameOfColour(picture.centre), next)}});
    }
    return places;
}

class FilesOwnFramesTest : public ::testing::TestWithParam<OwnFramesMedium>, protected MpvModelParts {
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

    FilesOwnFramesTest() {
        vm = makeQuietPlayerModel(defaults, clock, scheduler, mpv, "libmpv");
        picture = std::make_unique<ClaimedRenderTarget>(*mpv);
    }

    static bool waitFor(const std::function<bool()>& condition, double timeout = loadTimeout) {
        return Platform::MainQueue::drainUntil(condition, timeout);
    }

    void load() {
        const OwnFramesMedium& medium = GetParam();
        const auto file = fileOf(medium);
        vm->setVideoURL(file);
        ASSERT_TRUE(waitFor([&] { return vm->duration() > 0 && !std::isnan(mpv->currentTime()); }));
        ASSERT_TRUE(waitFor([&] { return !vm->pendingSeekTarget(); }));
        // libmpv's own steps to the end are taken once a medium.
        static std::map<std::filesystem::path, std::vector<Place>> placesOfMedia;
        if (!placesOfMedia.contains(file))
            placesOfMedia[file] = placesOf(file, medium, demuxerStartTime(*mpv));
        for (const Place& place : placesOfMedia[file]) {
            places.push_back(place.time);
            frames.push_back(place.frames);
        }
        ASSERT_GE(places.size(), 20u);
        // The media ends where its sound ends or its last picture stops showing (as long as the one before
        // it), whichever is later.
        duration = probedDuration(file);
        if (medium.hasPicture()) duration = std::max(duration, 2 * places.back() - places[places.size() - 2]);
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

    // From a step on, the player reads the place `left` until the step lands (the picture still shown),
    // then the place `index` beside it, and stands on it (held for a while when `hold` says so); the
    // model, what commands act on and the video field read the time the player shows, and the picture is
    // that frame.
    void expectSteppedOnto(std::size_t index, std::size_t left, bool hold = false) {
        const double expected = places[index];
        std::optional<double> stray;
        const auto readOnIt = [&] {
            const double now = mpv->currentTime();
            if (std::abs(now - expected) >= near && std::abs(now - places[left]) >= near) stray = now;
            return false;
        };
        readOnIt();
        // The picture is drawn each time it is looked at, as a view draws each new picture.
        const auto landed = [&] {
            const bool showing = shows(index);
            return showing && !vm->pendingSeekTarget() && std::abs(mpv->currentTime() - expected) < near;
        };
        EXPECT_TRUE(waitFor([&] { return readOnIt() || landed(); }, landingTimeout))
            << "the player stands at " << mpv->currentTime() << ", the frame on screen is "
            << frameShown(index);
        if (hold) Platform::MainQueue::drainUntil(readOnIt, holdingTime);
        EXPECT_FALSE(stray) << "the player read " << stray.value_or(0) << " on its way";
        EXPECT_NEAR(mpv->currentTime(), expected, GetParam().hasPicture() ? sameTime : near);
        expectReadOutsAgree();
        EXPECT_TRUE(shows(index)) << "the frame on screen is " << frameShown(index);
    }

    // Sent past the end, or stepped on from the last frame, the player stands at the end, on the last
    // frame or one ffprobe gives no time, and every read-out with it.
    void expectStandsAtTheEnd() {
        EXPECT_TRUE(waitFor(
            [&] {
                return !vm->pendingSeekTarget() && !vm->stepUnderWay() &&
                       mpv->currentTime() >= places.back() - sameTime;
            },
            landingTimeout))
            << "the player stands at " << mpv->currentTime();
        const double shown = mpv->currentTime();
        EXPECT_GE(shown, places.back() - sameTime);
        EXPECT_LE(shown, duration + 1e-9);
        expectReadOutsAgree();
        const auto pixel = picture->centre();
        const int lastFrame = GetParam().hasPicture() ? frames.back().front() : -1;
        EXPECT_GE(frameNear(pixel ? FrameColours::frameOfColour(*pixel) : -1, lastFrame), lastFrame)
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

    // The frame made with the colour at the centre of the picture, the one nearest the frames at the
    // place `index` among those of that colour (-1 for none).
    int frameShown(std::size_t index) {
        const auto pixel = picture->centre();
        return frameNear(pixel ? FrameColours::frameOfColour(*pixel) : -1,
                         frames[index].empty() ? 0 : frames[index].front());
    }

    // The picture is a frame at the place `index`; sound alone has none to show.
    bool shows(std::size_t index) {
        return !GetParam().hasPicture() ||
               std::ranges::find(frames[index], frameShown(index)) != frames[index].end();
    }

    std::size_t indexNearest(double seconds) const {
        return static_cast<std::size_t>(
            std::ranges::min_element(places, {}, [seconds](double t) { return std::abs(t - seconds); }) -
            places.begin());
    }

    // The place of the frame made as `frame`; none when ffprobe gives it no time of its own.
    std::optional<std::size_t> indexOfFrame(int frame) const {
        const auto found = std::ranges::find_if(
            frames, [frame](const auto& made) { return std::ranges::find(made, frame) != made.end(); });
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
        double landed;  // where the step landed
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
        EXPECT_TRUE(waitFor([&] { return !vm->stepUnderWay(); }, landingTimeout));
        step.landed = mpv->currentTime();
        return step;
    }

    static TestSupport::TempDir* media;
    FramewrightPlayer::PlaybackClock videoField{clock, [](auto) { return nullptr; }};
    // Goes before the player.
    std::unique_ptr<ClaimedRenderTarget> picture;
    std::vector<double> places;
    std::vector<std::vector<int>> frames; // the frames made for each place

    double duration = 0;
    double near = soundFrame / 2;
};

TestSupport::TempDir* FilesOwnFramesTest::media = nullptr;

// Paused seeks to the file's frames land on them, the last ones too; a time typed between two frames lands
// on the nearer one and every read-out shows that frame; a time before zero lands at the start, one past the
// end at the end.
TEST_P(FilesOwnFramesTest, SeeksLandOnTheFilesFramesAndEveryReadOutShowsThem) {
    load();
    const std::size_t last = places.size() - 1;
    EXPECT_GE(vm->duration(), places[last] - sameTime) << "the duration stops short of the last picture";
    for (const std::size_t index :
         {std::size_t{0}, std::size_t{1}, std::size_t{11}, last / 2, last - 2, last - 1, last, last - 1}) {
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
        const std::size_t left = index;
        index = static_cast<std::size_t>(static_cast<int>(index) + step);
        SCOPED_TRACE(::testing::Message() << "step " << step << " to " << places[index]);
        vm->stepFrame(step);
        expectSteppedOnto(index, left, true);
    }
    vm->seek(places.front());
    expectLandedOn(0);
    vm->stepFrame(-1);
    expectSteppedOnto(0, 0, true);
    for (std::size_t step = 1; step <= 5; ++step) {
        SCOPED_TRACE(::testing::Message() << "step " << step << " from the start");
        vm->stepFrame(1);
        expectSteppedOnto(step, step - 1, true);
    }
}

// Paused, from every picture of the file a step forward shows the picture after it and a step back the
// picture before it, however far apart the file's pictures lie (a muxer that stamps some a frame late, a
// lost picture, three frame rates in one clip); once a step lands, the model, what commands act on and
// the video field read the time of the picture shown. From the last picture a step forward moves no
// further than the end, from the first a step back stays. The longer files are walked over their last
// 100 pictures (4 s, across a key frame far from the one before), to spare the processor.
TEST_P(FilesOwnFramesTest, PausedStepsShowThePictureBesideEveryPicture) {
    load();
    constexpr std::size_t walked = 100;
    const std::size_t first = places.size() > walked ? places.size() - walked : 0;
    vm->seek(places[first]);
    expectLandedOn(first);
    for (std::size_t index = first + 1; index < places.size(); ++index) {
        SCOPED_TRACE(::testing::Message() << "step forward from " << places[index - 1]);
        vm->stepFrame(1);
        expectSteppedOnto(index, index - 1);
    }
    {
        SCOPED_TRACE("step forward from the last picture");
        vm->stepFrame(1);
        expectStandsAtTheEnd();
    }
    vm->seek(places.back());
    expectLandedOn(places.size() - 1);
    for (std::size_t index = places.size() - 1; index-- > first;) {
        SCOPED_TRACE(::testing::Message() << "step back from " << places[index + 1]);
        vm->stepFrame(-1);
        expectSteppedOnto(index, index + 1);
    }
    if (first > 0) return;
    SCOPED_TRACE("step back from the first picture");
    vm->stepFrame(-1);
    expectSteppedOnto(0, 0, true);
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
        ASSERT_TRUE(found && indexOfFrame(keyFrame) == *found + 1);
        const std::size_t before = *found;
        vm->seek(places[before]);
        expectLandedOn(before);
        vm->stepFrame(1);
        expectSteppedOnto(before + 1, before, true);
        vm->stepFrame(-1);
        expectSteppedOnto(before, before + 1, true);
        vm->stepFrame(-1);
        expectSteppedOnto(before - 1, before, true);
        const double typed = places[before] + 0.4 * (places[before + 1] - places[before]);
        SCOPED_TRACE(::testing::Message() << "typed " << typed);
        vm->seek(typed);
        expectLandedOn(before);
    }
}

// With "return to start on stop" on, a step while playing pauses where playback is and moves one frame
// from there, each way: it does not go back to where playback started. The player stands on the frame
// the step landed on, and every read-out with it.
TEST_P(FilesOwnFramesTest, AStepWhilePlayingMovesOneFrameFromWherePlaybackIs) {
    load();
    vm->setReturnToStartOnStop(true);
    vm->seek(places[5]);
    expectLandedOn(5);
    const StepWhilePlaying forward = stepWhilePlaying(1);
    ASSERT_FALSE(std::isnan(forward.paused));
    // At least one frame on, and no further than one frame on from the pause; the player may show one
    // more frame as it pauses.
    EXPECT_GE(forward.landed, placeAfter(forward.playing) - sameTime)
        << "played to " << forward.playing << ", paused at " << forward.paused;
    EXPECT_LE(forward.landed, placeAfter(placeAfter(forward.paused)) + sameTime)
        << "paused at " << forward.paused;
    expectLandedOn(indexNearest(forward.landed));
    EXPECT_FALSE(vm->isPlaying());

    const StepWhilePlaying back = stepWhilePlaying(-1);
    ASSERT_FALSE(std::isnan(back.paused));
    EXPECT_GE(back.landed, placeBefore(back.playing) - sameTime)
        << "played to " << back.playing << ", paused at " << back.paused;
    EXPECT_LE(back.landed, back.paused + sameTime) << "paused at " << back.paused;
    expectLandedOn(indexNearest(back.landed));
    EXPECT_FALSE(vm->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(, FilesOwnFramesTest, ::testing::ValuesIn(ownFramesMedia),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
