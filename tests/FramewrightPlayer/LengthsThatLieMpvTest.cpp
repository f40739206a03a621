// Lengths that lie: MP4 whose headers claim eight times and a fifth of what it holds, Matroska whose
// Duration claims a fifth, pictures ending 30 s before the sound in MP4, Matroska, AVI and WebM, and MP4 and
// MOV downloads cut off, whose index lists packets past their bytes. Every reader takes the length where the
// packets end: the probe, the player's seeks past the last picture and past the end, the waveform and the
// burned-in copy, whose subtitles show from the frame the player shows them on. The truth is what ffprobe
// lists and ffmpeg hears, and the picture the player shows.
#include "Shotmark/export/BurnedInExporter.h"
#include "Shotmark/export/PaintedOverlay.h"

#include "FramewrightCore/MediaMetadata.h"

#include "tests/FramewrightPlayer/CommandLineMedia.h"
#include "tests/FramewrightPlayer/PlayerView.h"
#include "tests/FramewrightPlayer/ShownPicturesFixture.h"
#include "tests/FramewrightPlayer/WaveformReading.h"
#include "tests/Shotmark/export/MovieProbe.h"
#include "tests/Shotmark/export/ShownAndHeard.h"
#include "tests/support/LengthFiles.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>

using LengthFiles::LengthFile;
using Shotmark::BurnedInExporter;

// Named apart from its neighbours' helpers, with which a unity build puts it in one file.
namespace LengthsThatLieTest {

// One AAC or Opus frame, or a frame of 25 a second, with room to spare.
constexpr double soundSlack = 0.03;
// The length published: a sound packet's length read wrong is 21 ms.
constexpr double lengthSlack = 0.005;
constexpr double halfAFrameOfTheRate = 0.5 / LengthFiles::rate;
// Seeks from the last picture on, past the end of the shorter files.
const std::vector<double> seeksNearTheEnd{19.51, 21, 23, 30, 35, 49.91};

void PrintTo(const LengthFile& file, std::ostream* out) {
    *out << file.name;
}

// The times of the file's pictures as ffprobe lists them, on the player's clock, rising.
std::vector<double> listedPictures(const std::filesystem::path& file, double origin) {
    std::vector<double> pictures;
    for (const auto& time : CommandLineMedia::probedPictureTimes(file))
        if (time) pictures.push_back(*time - origin);
    std::ranges::sort(pictures);
    return pictures;
}

// Where the player shows a subtitle from `start` on: the first of the file's frames at or after it, the
// frames going on at the file's rate from its first picture past its last.
double firstFrameShowing(const std::vector<double>& pictures, double start) {
    const double first = pictures.front();
    return first + std::ceil((start - first) * LengthFiles::rate - 1e-6) / LengthFiles::rate;
}

class LengthsThatLie : public ::testing::TestWithParam<LengthFile>, protected ShownPicturesFixture {
protected:
    LengthsThatLie() : file(LengthFiles::made(GetParam())) {
        origin = PlayerView::of(file).origin;
        truth = ExportTest::streamEndsOf(file, origin);
        sourcePictures = listedPictures(file, origin);
    }

    // The last whole second of the media, from which the subtitle and the ranges are placed.
    double lastSecond() const { return std::floor(truth.played()); }
    // A subtitle near the end, starting between two frames: where the last picture is held, where the
    // pictures end before the sound.
    double subtitleStart() const { return lastSecond() - 1.5; }

    // The copy of the file, whole or over `loop`, with a subtitle where the last picture is held.
    Platform::Result<void, Platform::Error> copy(std::optional<FramewrightCore::LoopRegion> loop) const {
        Shotmark::SubtitleEntry subtitle;
        subtitle.timeStart = subtitleStart();
        subtitle.timeEnd = subtitleStart() + 1;
        subtitle.lines = {"Sous-titre"};
        const BurnedInExporter::Request request{.source = file,
                                                .entries = {subtitle},
                                                .style = Shotmark::SubtitleStyleProfile::defaultStyle(),
                                                .output = copied(),
                                                .loop = loop};
        std::filesystem::remove(request.output);
        return BurnedInExporter(Shotmark::PaintedOverlay::factory()).run(request);
    }

    std::filesystem::path copied() const { return copies / (std::string(GetParam().name) + ".copy.mp4"); }

    // The copy from `start` holds pictures and sound to the media's end, and the subtitle from the frame the
    // player shows it on where it starts past the last picture.
    void expectCopiedFrom(double start) const {
        SCOPED_TRACE(::testing::Message() << "a copy from " << start);
        EXPECT_NEAR(ExportTest::streamEndsOf(copied(), 0).sound, truth.sound - start, soundSlack)
            << "the copy's sound";
        const auto pictures = ExportTest::decodeWithFfmpeg(copied());
        ASSERT_FALSE(pictures.empty());
        // The last picture lasts a frame (a copy's packets may not tell their own lengths).
        EXPECT_NEAR(pictures.back().time + 1.0 / LengthFiles::rate, truth.played() - start,
                    halfAFrameOfTheRate)
            << "the copy's pictures";
        // Past the source's pictures only: some of its colours are as light as the subtitle's.
        const double lastPictureEnds = sourcePictures.back() + 1.0 / LengthFiles::rate;
        if (subtitleStart() < lastPictureEnds) return;
        const auto shown = std::ranges::find_if(pictures, [&](const ExportTest::DecodedPicture& picture) {
            return picture.time + start > lastPictureEnds - 1e-3 && ExportTest::showsText(picture.image);
        });
        ASSERT_NE(shown, pictures.end()) << "no picture shows the subtitle";
        EXPECT_NEAR(shown->time, firstFrameShowing(sourcePictures, subtitleStart()) - start, 1e-3)
            << "the subtitle's first picture";
    }

    TestSupport::TempDir copies;
    std::filesystem::path file;
    double origin = 0;
    ExportTest::StreamEnds truth;
    // As ffprobe lists them.
    std::vector<double> sourcePictures;
};

// The probe and the waveform take the length where the packets end, every beep in it and none past it.
TEST_P(LengthsThatLie, TheProbeAndTheWaveformTakeTheLengthThePacketsHold) {
    auto beeps = ExportTest::beepStarts(file, origin);
    constexpr double heardBeforeTheEnd = 0.05;
    std::erase_if(beeps, [&](double beep) { return beep > truth.sound - heardBeforeTheEnd; });
    // One 0.02 s into each second heard; the first, 0.02 s from the start, follows too little silence to be
    // told.
    ASSERT_EQ(beeps.size(), static_cast<std::size_t>(std::floor(truth.sound - heardBeforeTheEnd - 0.02)));
    const auto probed = FramewrightCore::MediaMetadata::load(file);
    ASSERT_TRUE(probed.duration);
    EXPECT_NEAR(*probed.duration, truth.played(), lengthSlack);

    WaveformReading::expectRisesAtBeeps(file, truth.played(), soundSlack, beeps);
}

// The player is as long as the media, and a seek anywhere past the last picture lands where sent, on the
// frames of the file's rate, the last picture on screen; past the end, at the end (on its frame, never past
// it) showing the last picture.
TEST_P(LengthsThatLie, SeeksPastTheLastPictureLandShowingIt) {
    load(file, LengthFiles::rate, ListedPictures::Colours::frameOfTheRate);
    EXPECT_NEAR(vm->duration(), truth.played(), lengthSlack);
    const double end = truth.played();
    std::vector<double> inside;
    std::vector<double> past;
    std::ranges::partition_copy(seeksNearTheEnd, std::back_inserter(inside), std::back_inserter(past),
                                [&](double seek) { return seek < end; });
    expectSeeksLand(inside);
    const double landing = std::min(listed->landingOf(end), end);
    for (const double seek : past) {
        SCOPED_TRACE(::testing::Message() << "a seek past the end to " << seek);
        vm->seek(seek);
        expectStandsAt(landing, listed->shownAt(landing).frame);
    }
}

// Whole, the copy is as long as the media; a range across the end is cut to it, and one after it is refused
// with nothing written.
TEST_P(LengthsThatLie, TheCopyIsAsLongAsTheMedia) {
    auto whole = copy(std::nullopt);
    ASSERT_TRUE(whole) << whole.error().key << " " << whole.error().detail;
    expectCopiedFrom(0);

    auto across = copy(FramewrightCore::LoopRegion{lastSecond() - 2, lastSecond() + 3});
    ASSERT_TRUE(across) << across.error().key << " " << across.error().detail;
    expectCopiedFrom(lastSecond() - 2);

    std::filesystem::remove(copied());
    const auto after = copy(FramewrightCore::LoopRegion{lastSecond() + 5, lastSecond() + 8});
    ASSERT_FALSE(after);
    EXPECT_EQ(after.error().key, "export.rangePastTheEnd %lld %lld");
    EXPECT_TRUE(std::filesystem::is_empty(copies.path())) << "nothing is written";
}

INSTANTIATE_TEST_SUITE_P(Files, LengthsThatLie, ::testing::ValuesIn(LengthFiles::files()),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

} // namespace LengthsThatLieTest
