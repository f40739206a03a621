// The length of media as every reader takes it (the probe, the player, the waveform, the burned-in copy) on
// files whose container tells another length than their packets hold: a one-picture AVI written without
// interleaving (its header says 0.04 s) and a transport stream whose one picture is stored behind its sound,
// each under 20 s of sound; a 2 s Matroska whose header claims 10 hours, with and without its tracks'
// noted ends claiming as much (a file cut short keeps both); beside a moving film and a cover in MP4. The
// truth is where ffprobe's packets of picture and sound end, from libmpv's own zero.
#include "Shotmark/analysis/LetterboxDetector.h"
#include "Shotmark/analysis/ShotmarkDetector.h"
#include "Shotmark/export/BurnedInExporter.h"
#include "Shotmark/export/PaintedOverlay.h"

#include "FramewrightCore/MediaMetadata.h"
#include "FramewrightPlayer/MpvPlayer.h"
#include "FramewrightPlayer/PlayerViewModel.h"
#include "Platform/MainQueue.h"

#include "tests/FramewrightPlayer/CommandLineMedia.h"
#include "tests/FramewrightPlayer/MpvTestTimes.h"
#include "tests/FramewrightPlayer/PlayerView.h"
#include "tests/FramewrightPlayer/QuietPlayerModel.h"
#include "tests/FramewrightPlayer/WaveformReading.h"
#include "tests/Shotmark/export/MovieProbe.h"
#include "tests/Shotmark/export/ShownAndHeard.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>

using FramewrightPlayer::MpvPlayer;
using FramewrightPlayer::PlayerViewModel;
using Shotmark::BurnedInExporter;
using Shotmark::SubtitleEntry;

// Named apart from its neighbours' helpers, with which a unity build puts it in one file.
namespace MediaLengthTest {

// One AAC frame, or a frame of the 25 a second the files are timed on, with room to spare.
constexpr double lengthSlack = 0.03;
constexpr double halfFrame = 0.021;
// A beep of 0.1 s starts 0.02 s after each whole second.
const QString beepEachSecond =
    "aevalsrc='if(between(mod(t,1),0.02,0.12),0.5*sin(2*PI*1000*t),0)':s=48000:d=%1";
// The still's colour, far from a subtitle's white.
const QString stillColour = "0xB46414";

enum class Claim { none, segment, segmentAndTracks };

struct LengthShape {
    const char* name;
    double seconds; // of picture and sound as made
    QStringList encoding;
    bool still = true;
    Claim claim = Claim::none;
    const char* refusal = nullptr; // the whole copy's, where it has one
};

const LengthShape lengthShapes[] = {
    {"one-picture.avi", 20, {"-c:v", "mpeg4", "-q:v", "3", "-c:a", "pcm_s16le"}},
    {"picture-behind-sound.ts", 20, {"-c:v", "mpeg2video", "-q:v", "3", "-c:a", "mp2"}},
    {"claims-ten-hours.mkv", 2, {"-c:v", "libx264", "-c:a", "aac"}, false, Claim::segment},
    {"cut-short-of-ten-hours.mkv",
     2,
     {"-c:v", "libx264", "-c:a", "aac"},
     false,
     Claim::segmentAndTracks,
     "export.sourceDamaged %lld %lld"},
    {"moving.mp4", 6, {"-c:v", "libx264", "-c:a", "aac"}, false},
    {"cover.mp4", 20, {"-c:v", "libx264", "-c:a", "aac"}},
};

void PrintTo(const LengthShape& shape, std::ostream* out) {
    *out << shape.name;
}

QString argumentOf(const std::filesystem::path& file) {
    return QString::fromStdString(file.string());
}

// Matroska's Segment Duration (an 8-byte float of milliseconds) set to 10 hours, and with `tracksToo` each
// track's noted end ("00:00:0x.xxx") set 10 hours later.
void claimTenHours(const std::filesystem::path& file, bool tracksToo) {
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const auto duration = bytes.find("\x44\x89\x88");
    ASSERT_NE(duration, std::string::npos);
    const double tenHours = 36000000.0;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &tenHours, sizeof bits);
    for (int byte = 0; byte < 8; ++byte)
        bytes[duration + 3 + byte] = static_cast<char>(bits >> (56 - 8 * byte));
    for (auto at = bytes.find("00:00:0"); tracksToo && at != std::string::npos;
         at = bytes.find("00:00:0", at))
        bytes[at] = '1';
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

void writeShape(const LengthShape& shape, const std::filesystem::path& file) {
    const QString seconds = QString::number(shape.seconds);
    const QString pictures = shape.still ? QString("color=c=%1:s=320x180:r=25:d=0.04").arg(stillColour)
                                         : QString("testsrc=s=320x180:r=25:d=%1").arg(seconds);
    CommandLineMedia::run("ffmpeg",
                          QStringList{"-v", "error", "-y", "-f", "lavfi", "-i", pictures, "-f", "lavfi", "-i",
                                      beepEachSecond.arg(seconds), "-map", "0:v", "-map", "1:a"} +
                              shape.encoding + QStringList{argumentOf(file)});
    if (shape.claim != Claim::none) claimTenHours(file, shape.claim == Claim::segmentAndTracks);
}

std::vector<SubtitleEntry> oneSubtitle() {
    SubtitleEntry entry;
    entry.timeStart = 0.5;
    entry.timeEnd = 1.5;
    entry.lines = {"Sous-titre"};
    return {entry};
}

class MediaLength : public ::testing::TestWithParam<LengthShape> {
protected:
    static void SetUpTestSuite() { folder = new TestSupport::TempDir(); }
    static void TearDownTestSuite() { delete folder; }

    MediaLength() : file(*folder / GetParam().name) {
        if (!std::filesystem::exists(file)) writeShape(GetParam(), file);
        origin = PlayerView::of(file).origin;
        truth = ExportTest::streamEndsOf(file, origin);
        beeps = ExportTest::beepStarts(file, origin);
        std::erase_if(beeps, [&](double beep) { return beep > truth.sound - 0.05; });
    }

    // The copy of the source from `start` to `end` on the player's clock, or of all of it: its pictures and
    // sound as long, the still's colour on every picture, each beep at its time.
    void copyAndCheck(std::optional<FramewrightCore::LoopRegion> loop) {
        SCOPED_TRACE(loop ? "a range" : "whole");
        BurnedInExporter::Request request{.source = file,
                                          .entries = oneSubtitle(),
                                          .style = Shotmark::SubtitleStyleProfile::defaultStyle(),
                                          .output = *folder / (std::string(GetParam().name) + ".copy.mp4"),
                                          .loop = loop,
                                          .stillRate = Shotmark::FrameRate{25, 1}};
        std::filesystem::remove(request.output);
        const auto before = std::distance(std::filesystem::directory_iterator(folder->path()), {});
        const auto result = BurnedInExporter(Shotmark::PaintedOverlay::factory()).run(request);
        if (GetParam().refusal && !loop) {
            ASSERT_FALSE(result);
            EXPECT_EQ(result.error().key, GetParam().refusal);
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder->path()), {}), before)
                << "nothing is written";
            return;
        }
        ASSERT_TRUE(result) << result.error().key << " " << result.error().detail;
        const double start = loop ? loop->start : 0;
        const double end = loop ? loop->end : truth.played();
        const auto copied = ExportTest::streamEndsOf(request.output, 0);
        EXPECT_NEAR(copied.pictures, end - start, halfFrame);
        EXPECT_NEAR(copied.sound, std::min(end, truth.sound) - start, lengthSlack);

        if (GetParam().still)
            ExportTest::forEachPicture(request.output, [&](int index, const QImage& picture) {
                const QRgb centre = picture.pixel(picture.width() / 2, picture.height() / 3);
                EXPECT_NEAR(qRed(centre), 0xB4, 12) << "picture " << index;
                EXPECT_NEAR(qGreen(centre), 0x64, 12) << "picture " << index;
            });

        std::vector<double> expected;
        for (const double beep : beeps)
            // One heard so soon after the copy's start follows too little silence to be told.
            if (beep >= start + 0.05 && beep < end) expected.push_back(beep - start);
        auto heard = ExportTest::beepStarts(request.output, 0);
        std::erase_if(heard, [&](double beep) { return beep > copied.sound - 0.05; });
        ASSERT_EQ(heard.size(), expected.size());
        for (std::size_t index = 0; index < expected.size(); ++index)
            EXPECT_NEAR(heard[index], expected[index], 0.005) << "beep " << index;
    }

    static inline TestSupport::TempDir* folder = nullptr;
    std::filesystem::path file;
    double origin = 0;
    ExportTest::StreamEnds truth;
    std::vector<double> beeps;
};

// The probe, shot changes, letterbox and the waveform each find the file's picture and sound.
TEST_P(MediaLength, EveryReaderTakesWhatTheFileHolds) {
    // The first beep, 0.02 s from the start, follows too little silence to be told.
    ASSERT_EQ(beeps.size(), static_cast<std::size_t>(GetParam().seconds) - 1);
    const auto probed = FramewrightCore::MediaMetadata::load(file);
    ASSERT_TRUE(probed.duration);
    EXPECT_NEAR(*probed.duration, truth.played(), lengthSlack);
    const PlayerView shown = PlayerView::of(file);
    EXPECT_EQ(probed.width.value_or(0), shown.width);
    EXPECT_EQ(probed.height.value_or(0), shown.height);
    EXPECT_EQ(probed.stillPictureTimes.empty(), !GetParam().still);
    const auto cuts = Shotmark::ShotmarkDetector(0.5f).detect(file, [](double, int) {});
    ASSERT_TRUE(cuts) << cuts.error().detail;
    EXPECT_TRUE(cuts->empty());
    EXPECT_TRUE(Shotmark::LetterboxDetector::detect(file)) << "no picture found to measure";

    WaveformReading::expectRisesAtBeeps(file, truth.played(), lengthSlack, beeps);
}

// The player is as long as the file, and a seek near its end lands where sent.
TEST_P(MediaLength, ThePlayerPlaysWhatTheFileHoldsAndSeeksNearItsEnd) {
    TestSupport::TempDir settings;
    Platform::Defaults defaults{settings / "defaults.json"};
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    MpvPlayer* mpv = nullptr;
    const auto vm = makeQuietPlayerModel(defaults, clock, scheduler, mpv);
    vm->setVideoURL(file);
    const auto waitFor = [](const std::function<bool()>& condition, double timeout) {
        return Platform::MainQueue::drainUntil(condition, timeout);
    };
    ASSERT_TRUE(waitFor([&] { return vm->duration() > 0 && !std::isnan(mpv->currentTime()); },
                        MpvTestTimes::loadTimeout));
    EXPECT_NEAR(vm->duration(), truth.played(), lengthSlack);
    const double target = std::round((truth.played() - 0.5) * 25) / 25;
    vm->seek(target);
    EXPECT_TRUE(
        waitFor([&] { return !vm->pendingSeekTarget() && std::abs(mpv->currentTime() - target) < halfFrame; },
                MpvTestTimes::landingTimeout))
        << "the player stands at " << mpv->currentTime();
    waitFor([] { return false; }, MpvTestTimes::holdingTime);
    EXPECT_NEAR(mpv->currentTime(), target, halfFrame);
}

// Whole and over a range well inside it, the copy is as long as the file holds; whole, it is refused where
// the file holds fewer pictures than its tracks note.
TEST_P(MediaLength, TheCopyIsAsLongAsTheFileHolds) {
    copyAndCheck(std::nullopt);
    const double frames = std::floor(truth.played() * 25);
    copyAndCheck(FramewrightCore::LoopRegion{std::round(frames * 0.3) / 25 + 0.001,
                                             std::round(frames * 0.8) / 25 + 0.001});
}

INSTANTIATE_TEST_SUITE_P(Files, MediaLength, ::testing::ValuesIn(lengthShapes), [](const auto& info) {
    std::string name = info.param.name;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
    return name;
});

} // namespace MediaLengthTest
