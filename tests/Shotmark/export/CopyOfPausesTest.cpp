// The burned-in copy of files whose pictures pause between moving stretches (a still title before the video,
// a screen recording that writes pictures only while something moves, slides that fade into each other,
// video that stops before its sound), beside a moving file and a cover. The truth is what the ffmpeg tools
// read of the source and of the copy, on the player's clock: the player shows at each moment the last
// picture started, and a picture shown a second or longer is a pause, in which the player's user can stand
// anywhere.
#include "Shotmark/export/BurnedInExporter.h"
#include "Shotmark/export/PaintedOverlay.h"
#include "Shotmark/export/ProResOverlayExporter.h"

#include "MovieProbe.h"
#include "OverlayPictureProbe.h"
#include "ShownAndHeard.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Shotmark;

namespace {

// A range asked of the copy, on the player's clock.
struct AskedRange {
    double start;
    double end;
};

struct PausingShape {
    ExportTest::SourceRecipe recipe;
    std::vector<AskedRange> ranges;
};

using ExportTest::ownTimes;

// Every file holds 20 s of sound with a beep each second (the first, at the start, heard by none).
const std::vector<PausingShape>& pausingShapes() {
    // 30 pictures a second in bursts: 0-1 s, 4.5-5.5 s and 13.5-15 s, nothing in between or after.
    const QString screen = ExportTest::palettePictures("30", 20) +
                           ",select='lt(t\\,0.99)+between(t\\,4.5\\,5.49)+between(t\\,13.5\\,14.99)'";
    static const std::vector<PausingShape> made{
        // A title at 0, then 25 pictures a second from 10 s.
        {{"title-then-video.mov", ExportTest::palettePictures("25", 20) + ",select='eq(n\\,0)+gte(n\\,250)'",
          ownTimes},
         {{3.3, 7.7}, {8.3, 11.7}}},
        {{"screen-recording.mp4", screen, ownTimes}, {{6.3, 12.2}, {2.2, 4.8}, {12.5, 16.5}}},
        {{"screen-recording.mkv", screen, ownTimes}, {{6.3, 12.2}, {2.2, 4.8}, {12.5, 16.5}}},
        {ExportTest::fadingSlides("fading-slides.mp4"), {{6, 8}, {3.5, 10.1}}},
        {{"stops-before-its-sound.mp4", ExportTest::palettePictures("25", 10)}, {{12, 17}, {8.5, 12}}},
        {{"moving-25-fps.mp4", ExportTest::palettePictures("25", 20)}, {{8.6, 12.4}}},
        {{"cover.mp4", ExportTest::palettePictures("25", 0.04)}, {{8.6, 12.4}}},
    };
    return made;
}

SubtitleEntry pauseSubtitle(double start, double end) {
    SubtitleEntry entry;
    entry.timeStart = start;
    entry.timeEnd = end;
    entry.lines = {"pause"};
    return entry;
}

// A little after a frame of the recording's 30 a second, never on one: inside each pause, and one in a
// burst.
const std::vector<SubtitleEntry>& recordingSubtitles() {
    static const std::vector<SubtitleEntry> made{pauseSubtitle(2.015, 3.415), pauseSubtitle(4.615, 5.215),
                                                 pauseSubtitle(7.015, 8.015), pauseSubtitle(10.515, 11.015),
                                                 pauseSubtitle(16.015, 17.515)};
    return made;
}

class CopyOfPauses : public ::testing::Test {
protected:
    using Source = ExportTest::SourceOf<PausingShape>;

    static void SetUpTestSuite() {
        folder = new TestSupport::TempDir();
        sources = new std::vector<Source>(ExportTest::madeAndMeasured(folder->path(), pausingShapes()));
    }
    static void TearDownTestSuite() {
        delete sources;
        delete folder;
    }

    // The source's picture shown at `seconds`, and when the next one starts (or the media ends).
    static std::pair<const ExportTest::DecodedPicture*, double> shownAt(const Source& source,
                                                                        double seconds) {
        const auto& pictures = source.shown.pictures;
        const auto& shown = ExportTest::shownAt(pictures, seconds);
        const auto next = static_cast<std::size_t>(&shown - pictures.data()) + 1;
        return {&shown, next < pictures.size() ? pictures[next].time : source.ends.played()};
    }

    // Where a copy asked at `seconds` starts or ends: there inside a pause; among moving pictures, with
    // the picture shown there (asked just after its start, so that no rule of snapping is in doubt).
    struct RangeEnd {
        double asked;
        double copied;
    };
    static RangeEnd rangeEnd(const Source& source, double seconds) {
        const auto [shown, next] = shownAt(source, seconds);
        if (next - shown->time > 0.5) return {seconds, seconds};
        return {shown->time + 0.001, shown->time};
    }

    static BurnedInExporter::Request request(const Source& source, const std::string& name,
                                             std::optional<FramewrightCore::LoopRegion> loop) {
        return {.source = source.file,
                .style = SubtitleStyleProfile::defaultStyle(),
                .output = *folder / (std::string(source.shape->recipe.name) + name),
                .preset = ExportPreset::h264High,
                .loop = loop,
                .stillRate = FrameRate{25, 1}};
    }

    // The copy of the range lasts from its start to its end, picture and sound, showing the source's picture
    // of each moment and every beep at its time.
    static void copyAndCheck(const Source& source, const AskedRange& asked) {
        SCOPED_TRACE(testing::Message() << "range " << asked.start << "-" << asked.end);
        const RangeEnd start = rangeEnd(source, asked.start);
        const RangeEnd end = rangeEnd(source, asked.end);
        const auto job = request(source, "." + std::to_string(asked.start) + ".mp4",
                                 FramewrightCore::LoopRegion{start.asked, end.asked});
        const auto result = BurnedInExporter(PaintedOverlay::factory()).run(job);
        ASSERT_TRUE(result) << result.error().key << " " << result.error().detail;

        const auto copied = ExportTest::streamEndsOf(job.output, 0);
        // Timed finer than its frames (a range starting off them), an MP4's last picture is listed without
        // its length.
        EXPECT_NEAR(copied.pictures, end.copied - start.copied, 0.041);
        EXPECT_NEAR(copied.sound, std::min(end.copied, source.ends.sound) - start.copied, 0.03);

        const auto copy = ExportTest::decodeWithFfmpeg(job.output);
        ASSERT_FALSE(copy.empty());
        // Samples away from where the source's pictures change.
        for (double at = 0.05; start.copied + at < end.copied - 0.01; at += 0.07) {
            const auto [shown, next] = shownAt(source, start.copied + at);
            if (start.copied + at - shown->time < 0.004 || next - start.copied - at < 0.004) continue;
            SCOPED_TRACE(testing::Message() << "at " << start.copied + at);
            EXPECT_EQ(ExportTest::paletteIndex(ExportTest::shownAt(copy, at).image),
                      ExportTest::paletteIndex(shown->image));
        }

        // A beep is heard as the end of a silence: one that starts the copy is not.
        std::vector<double> beeps;
        for (const double beep : source.beeps)
            if (beep >= start.copied + 0.05 && beep < end.copied - 0.05) beeps.push_back(beep - start.copied);
        auto copiedBeeps = ExportTest::beepStarts(job.output, 0);
        std::erase_if(copiedBeeps, [&](double beep) { return beep > copied.sound - 0.05; });
        ASSERT_EQ(copiedBeeps.size(), beeps.size());
        for (std::size_t index = 0; index < beeps.size(); ++index)
            EXPECT_NEAR(copiedBeeps[index], beeps[index], 0.005) << "beep " << index;
    }

    static const Source& source(const char* name) {
        return *std::find_if(sources->begin(), sources->end(), [&](const Source& source) {
            return std::string(source.shape->recipe.name) == name;
        });
    }

    static inline TestSupport::TempDir* folder = nullptr;
    static inline std::vector<Source>* sources = nullptr;
};

} // namespace

// A range with an end inside a pause runs from its own start to its own end, picture and sound, where the
// pictures around it lie seconds away; an end among moving pictures keeps the picture there.
TEST_F(CopyOfPauses, ARangeEndingInAPauseIsCopiedAsAsked) {
    for (const Source& source : *sources) {
        SCOPED_TRACE(source.shape->recipe.name);
        ASSERT_EQ(source.beeps.size(), 19u);
        for (const AskedRange& range : source.shape->ranges)
            copyAndCheck(source, range);
    }
}

// The whole copy of a screen recording shows each subtitle on every frame of the recording's rate that
// falls within it, inside pauses of seconds as inside a burst, and on no other.
TEST_F(CopyOfPauses, EverySubtitleInsideAPauseIsOnEachFrameOfItsTime) {
    constexpr double recordingRate = 30;
    for (const char* name : {"screen-recording.mp4", "screen-recording.mkv"}) {
        SCOPED_TRACE(name);
        auto job = request(source(name), ".whole.mp4", std::nullopt);
        job.entries = recordingSubtitles();
        const auto result = BurnedInExporter(PaintedOverlay::factory()).run(job);
        ASSERT_TRUE(result) << result.error().key << " " << result.error().detail;

        const auto copy = ExportTest::decodeWithFfmpeg(job.output);
        std::vector<int> framesShowing(recordingSubtitles().size());
        for (const auto& picture : copy) {
            const auto showing = std::find_if(
                recordingSubtitles().begin(), recordingSubtitles().end(), [&](const SubtitleEntry& entry) {
                    return entry.timeStart <= picture.time && picture.time < entry.timeEnd;
                });
            EXPECT_EQ(ExportTest::showsText(picture.image), showing != recordingSubtitles().end())
                << "at " << picture.time;
            if (showing != recordingSubtitles().end())
                ++framesShowing[showing - recordingSubtitles().begin()];
        }
        for (std::size_t index = 0; index < framesShowing.size(); ++index) {
            const SubtitleEntry& entry = recordingSubtitles()[index];
            EXPECT_NEAR(framesShowing[index], (entry.timeEnd - entry.timeStart) * recordingRate, 1)
                << "subtitle from " << entry.timeStart;
        }
    }
}

// The overlay movie of a range inside a pause of fading slides, at the rate of their moving stretches, has
// each of the range's two subtitles on every frame of its time.
TEST(OverlayMovieOfPauses, PaintsEachSubtitleOnEveryFrameOfItsTime) {
    TestSupport::TempDir folder;
    const std::vector<SubtitleEntry> entries{pauseSubtitle(6.31, 6.91), pauseSubtitle(7.21, 7.71)};
    const ProResOverlayExporter::Options options{.entries = entries,
                                                 .style = SubtitleStyleProfile::defaultStyle(),
                                                 .width = 320,
                                                 .height = 180,
                                                 .fps = 25,
                                                 .duration = 2,
                                                 .startTime = 6,
                                                 .output = folder / "slides-6-8.mov",
                                                 .codec = ProResOverlayExporter::Codec::animation};
    const auto result = ProResOverlayExporter(PaintedOverlay::factory()).run(options);
    ASSERT_TRUE(result) << result.error().key;

    int frames = 0;
    std::vector<int> painted(entries.size());
    ExportTest::forEachPicture(options.output, [&](int index, const QImage& picture) {
        ++frames;
        const double time = 6 + index / 25.0;
        const bool shows = !ExportTest::paintedBounds(picture).isEmpty();
        for (std::size_t entry = 0; entry < entries.size(); ++entry)
            if (entries[entry].timeStart <= time && time < entries[entry].timeEnd) painted[entry] += shows;
    });
    EXPECT_EQ(frames, 50);
    EXPECT_EQ(painted, (std::vector<int>{15, 12}));
}
