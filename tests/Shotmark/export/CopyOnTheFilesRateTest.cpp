// The burned-in copy and the overlay movie of files whose containers round their times, average their rate,
// or leave out their pictures' times, and whose pictures pause, drop out or change rate: each is made on the
// file's one rate, the pictures' own as the table states it. The copy has a frame of that rate at every
// k / rate from the first picture, so that a subtitle a little over a frame long, inside a pause as anywhere,
// is burned on the first frame at or after its start; the overlay movie is written at that rate exactly.
// The truth is what the ffmpeg tools read of the source and of the copy, on the player's clock.
#include "FramewrightCore/MediaMetadata.h"
#include "Shotmark/export/BurnedInExporter.h"
#include "Shotmark/export/PaintedOverlay.h"
#include "Shotmark/export/ProResOverlayExporter.h"

#include "MovieProbe.h"
#include "ShownAndHeard.h"

#include "tests/FramewrightPlayer/PlayerView.h"
#include "tests/support/OneRateMedia.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

using namespace Shotmark;

namespace {

constexpr int subtitleCount = 5;
constexpr double subtitleSpacing = 0.1;
// How far past a frame's start a subtitle starts: off the frames by far more than any container's rounding.
constexpr double intoAFrame = 0.3;
// How long a range runs on before the subtitles and after them.
constexpr double rangeLead = 0.5;
constexpr double rangeTail = 1;
// A subtitle lasts a frame and this much: more than any container's rounding.
constexpr double overAFrame = 0.0017;
// A copied frame's time, read back from the copy's container.
constexpr double aFrameTime = 0.002;

// Every file of the table, made once for all the tests here.
const std::filesystem::path& media() {
    static const auto folder = [] {
        auto made = std::make_unique<TestSupport::TempDir>();
        OneRateMedia::make(made->path());
        return made;
    }();
    return folder->path();
}

std::vector<OneRateFile> filesWhere(const std::function<bool(const OneRateSource&)>& applies) {
    std::vector<OneRateFile> chosen;
    std::ranges::copy_if(OneRateMedia::files(), std::back_inserter(chosen),
                         [&](const OneRateFile& file) { return applies(*file.source); });
    return chosen;
}

std::string testName(const ::testing::TestParamInfo<OneRateFile>& info) {
    return info.param.identifier();
}

class OneRateCopy : public ::testing::TestWithParam<OneRateFile> {
protected:
    static std::filesystem::path source() { return media() / GetParam().name(); }
    static double rate() { return GetParam().source->rate(); }

    // The frames of the rate lie at k / rate from the file's first picture, on the player's clock.
    double firstPicture() const {
        if (!firstPicture_) firstPicture_ = ExportTest::listWithFfprobe(source()).pictures.front().time;
        return *firstPicture_;
    }
    double framesAt(double seconds) const { return (seconds - firstPicture()) * rate(); }
    double timeOfFrame(double frames) const { return firstPicture() + frames / rate(); }
    double firstFrameFrom(double seconds) const { return timeOfFrame(std::ceil(framesAt(seconds))); }

    // Five subtitles a little over a frame long, 0.1 s apart from the table's place, each starting a little
    // into a frame of the rate.
    std::vector<SubtitleEntry> subtitles() const {
        const double first =
            timeOfFrame(std::floor(framesAt(*GetParam().source->subtitlesFrom)) + intoAFrame);
        const double length = 1 / rate() + overAFrame;
        std::vector<SubtitleEntry> made(subtitleCount);
        for (int index = 0; index < subtitleCount; ++index) {
            made[index].timeStart = first + index * subtitleSpacing;
            made[index].timeEnd = made[index].timeStart + length;
            made[index].lines = {"subtitle"};
        }
        return made;
    }

    BurnedInExporter::Request request(const std::string& name,
                                      std::optional<FramewrightCore::LoopRegion> range) const {
        return {.source = source(),
                .entries = GetParam().source->subtitlesFrom ? subtitles() : std::vector<SubtitleEntry>{},
                .style = SubtitleStyleProfile::defaultStyle(),
                .output = folder / name,
                .preset = ExportPreset::h264High,
                .loop = range,
                .stillRate = FrameRate{25, 1}};
    }

    // The copy, from `start` on the player's clock, has `frames` frames; around the subtitles each shows
    // text exactly while one of them is on, and each subtitle is on the first frame of the rate at or after
    // its start.
    void expectCopied(const BurnedInExporter::Request& job, double start, double frames) const {
        const auto result = BurnedInExporter(PaintedOverlay::factory()).run(job);
        ASSERT_TRUE(result) << result.error().key << " " << result.error().detail;
        const auto copy = ExportTest::decodeWithFfmpeg(job.output);
        ASSERT_FALSE(copy.empty());
        EXPECT_NEAR(static_cast<double>(copy.size()), frames, 1) << "frames in the copy";
        if (job.entries.empty()) return;
        // Only around the subtitles: elsewhere a picture may be as light as the text.
        const double from = job.entries.front().timeStart - subtitleSpacing;
        const double to = job.entries.back().timeEnd + subtitleSpacing;
        for (const auto& picture : copy) {
            const double at = start + picture.time;
            if (at < from || at > to) continue;
            const bool on = std::ranges::any_of(job.entries, [&](const SubtitleEntry& entry) {
                return entry.timeStart <= at && at < entry.timeEnd;
            });
            EXPECT_EQ(ExportTest::showsText(picture.image), on) << "the copy's frame at " << at;
        }
        for (const SubtitleEntry& entry : job.entries) {
            const double expected = firstFrameFrom(entry.timeStart);
            const auto& nearest = std::ranges::min(copy, {}, [&](const ExportTest::DecodedPicture& picture) {
                return std::abs(start + picture.time - expected);
            });
            EXPECT_NEAR(start + nearest.time, expected, aFrameTime)
                << "no frame of the copy at the first frame of the rate in the subtitle from "
                << entry.timeStart;
            EXPECT_TRUE(ExportTest::showsText(nearest.image)) << "the subtitle from " << entry.timeStart;
        }
    }

    // Where the media ends on the player's clock: its last picture or its sound, whichever is later.
    static double playedLength() {
        return ExportTest::streamEndsOf(source(), PlayerView::of(source()).origin).played();
    }

    TestSupport::TempDir folder;

private:
    mutable std::optional<double> firstPicture_;
};

class WholeCopy : public OneRateCopy {};
class WholeCopyOffTheFrames : public OneRateCopy {};
class RangeCopy : public OneRateCopy {};
class OverlayMovie : public OneRateCopy {};

// The whole copy has every frame of the rate over the media's length, and each subtitle inside a pause or
// a hold on its frame.
TEST_P(WholeCopy, HasEveryFrameOfTheRateAndEverySubtitle) {
    expectCopied(request("whole.mp4", std::nullopt), 0, playedLength() * rate());
}

// Pictures off the frames of the rate keep their own times: the whole copy is as long as the media.
TEST_P(WholeCopyOffTheFrames, IsAsLongAsTheMedia) {
    // No subtitles: one a frame long between two pictures is on no frame, and the copy is refused.
    auto job = request("whole.mp4", std::nullopt);
    job.entries.clear();
    const auto result = BurnedInExporter(PaintedOverlay::factory()).run(job);
    ASSERT_TRUE(result) << result.error().key << " " << result.error().detail;
    EXPECT_NEAR(ExportTest::streamEndsOf(job.output, 0).played(), playedLength(), 1 / rate());
}

// A range from a frame of the rate has its frames from there, each subtitle on its frame.
TEST_P(RangeCopy, HasTheFramesOfTheRateFromItsStartAndEverySubtitle) {
    const double subtitlesFrom = *GetParam().source->subtitlesFrom;
    const double start = firstFrameFrom(subtitlesFrom - rangeLead);
    const double end = subtitlesFrom + rangeTail;
    expectCopied(request("range.mp4", FramewrightCore::LoopRegion{start, end}), start,
                 (end - start) * rate());
}

// Made at the rate the probe publishes, as the program makes it, the overlay movie is written at the
// pictures' own rate, stated exactly.
TEST_P(OverlayMovie, IsWrittenAtThePicturesOwnRate) {
    const auto probed = FramewrightCore::MediaMetadata::load(source());
    ASSERT_TRUE(probed.fps) << "the probe publishes no rate";
    const ProResOverlayExporter::Options options{.style = SubtitleStyleProfile::defaultStyle(),
                                                 .width = 160,
                                                 .height = 90,
                                                 .fps = *probed.fps,
                                                 .duration = 1,
                                                 .output = folder / "overlay.mov",
                                                 .codec = ProResOverlayExporter::Codec::animation};
    const auto result = ProResOverlayExporter(PaintedOverlay::factory()).run(options);
    ASSERT_TRUE(result) << result.error().key;
    const auto written = ExportTest::probe(options.output).video;
    const OneRateSource& stated = *GetParam().source;
    const std::string exact =
        std::to_string(stated.rateNumerator) + "/" + std::to_string(stated.rateDenominator);
    EXPECT_EQ(written.value("r_frame_rate", ""), exact);
    EXPECT_EQ(written.value("avg_frame_rate", ""), exact);
}

INSTANTIATE_TEST_SUITE_P(Files, WholeCopy, ::testing::ValuesIn(filesWhere([](const OneRateSource& s) {
                             return s.copiedWhole && s.onTheRatesFrames;
                         })),
                         testName);
INSTANTIATE_TEST_SUITE_P(Files, WholeCopyOffTheFrames,
                         ::testing::ValuesIn(filesWhere([](const OneRateSource& s) {
                             return s.copiedWhole && !s.onTheRatesFrames;
                         })),
                         testName);
INSTANTIATE_TEST_SUITE_P(Files, RangeCopy, ::testing::ValuesIn(filesWhere([](const OneRateSource& s) {
                             return s.subtitlesFrom.has_value() && s.onTheRatesFrames;
                         })),
                         testName);
INSTANTIATE_TEST_SUITE_P(Files, OverlayMovie, ::testing::ValuesIn(OneRateMedia::files()), testName);

} // namespace
