// Lengths that lie: MP4 whose headers claim eight times and a fifth of what it holds, Matroska whose
// Duration claims a fifth, and pictures ending 30 s before the sound in MP4, Matroska, AVI and WebM. Every
// reader takes the length where the packets end: the probe, the player's seeks past the last picture, the
// waveform and the burned-in copy, whose subtitles show from the frame the player shows them on. The truth
// is what ffprobe lists and ffmpeg hears, and the picture the player shows.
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
constexpr double halfAFrameOfTheRate = 0.5 / LengthFiles::rate;
// A subtitle where the last picture is held, starting between two frames.
constexpr double subtitleStart = 48.5;

void PrintTo(const LengthFile& file, std::ostream* out) {
    *out << file.name;
}

// Where the player shows a subtitle from `start` on: the first of the file's frames at or after it, the
// frames going on at the file's rate from its first picture past its last.
double firstFrameShowing(const std::filesystem::path& file, double origin, double start) {
    const auto times = CommandLineMedia::probedPictureTimes(file);
    std::vector<double> pictures;
    for (const auto& time : times)
        if (time) pictures.push_back(*time - origin);
    std::ranges::sort(pictures);
    const double first = pictures.front();
    return first + std::ceil((start - first) * LengthFiles::rate - 1e-6) / LengthFiles::rate;
}

class LengthsThatLie : public ::testing::TestWithParam<LengthFile>, protected ShownPicturesFixture {
protected:
    LengthsThatLie() : file(LengthFiles::made(GetParam())) {
        origin = PlayerView::of(file).origin;
        truth = ExportTest::streamEndsOf(file, origin);
    }

    // The copy of the file, whole or over `loop`, with a subtitle where the last picture is held.
    Platform::Result<void, Platform::Error> copy(std::optional<FramewrightCore::LoopRegion> loop) const {
        Shotmark::SubtitleEntry subtitle;
        subtitle.timeStart = subtitleStart;
        subtitle.timeEnd = subtitleStart + 1;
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
    // player shows it on.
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
        // Past the source's pictures: some of its colours are as light as the subtitle's.
        const auto shown = std::ranges::find_if(pictures, [&](const ExportTest::DecodedPicture& picture) {
            return picture.time + start > LengthFiles::pictureSeconds && ExportTest::showsText(picture.image);
        });
        ASSERT_NE(shown, pictures.end()) << "no picture shows the subtitle";
        EXPECT_NEAR(shown->time, firstFrameShowing(file, origin, subtitleStart) - start, 1e-3)
            << "the subtitle's first picture";
    }

    TestSupport::TempDir copies;
    std::filesystem::path file;
    double origin = 0;
    ExportTest::StreamEnds truth;
};

// The probe and the waveform take the length where the packets end, every beep in it and none past it.
TEST_P(LengthsThatLie, TheProbeAndTheWaveformTakeTheLengthThePacketsHold) {
    auto beeps = ExportTest::beepStarts(file, origin);
    std::erase_if(beeps, [&](double beep) { return beep > truth.sound - 0.05; });
    // The first beep, 0.02 s from the start, follows too little silence to be told.
    ASSERT_EQ(beeps.size(), static_cast<std::size_t>(LengthFiles::soundSeconds) - 1);
    const auto probed = FramewrightCore::MediaMetadata::load(file);
    ASSERT_TRUE(probed.duration);
    EXPECT_NEAR(*probed.duration, truth.played(), soundSlack);

    WaveformReading::expectRisesAtBeeps(file, truth.played(), soundSlack, beeps);
}

// The player is as long as the media, and a seek anywhere past the last picture lands where sent, on the
// frames of the file's rate, the last picture on screen.
TEST_P(LengthsThatLie, SeeksPastTheLastPictureLandShowingIt) {
    load(file, LengthFiles::rate, ListedPictures::Colours::frameOfTheRate);
    EXPECT_NEAR(vm->duration(), truth.played(), soundSlack);
    expectSeeksLand({19.51, 21, 23, 30, 35, 49.91});
}

// Whole, the copy is as long as the media; a range across the end is cut to it, and one after it is refused
// with nothing written.
TEST_P(LengthsThatLie, TheCopyIsAsLongAsTheMedia) {
    auto whole = copy(std::nullopt);
    ASSERT_TRUE(whole) << whole.error().key << " " << whole.error().detail;
    expectCopiedFrom(0);

    auto across = copy(FramewrightCore::LoopRegion{48, 53});
    ASSERT_TRUE(across) << across.error().key << " " << across.error().detail;
    expectCopiedFrom(48);

    std::filesystem::remove(copied());
    const auto after = copy(FramewrightCore::LoopRegion{55, 58});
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
