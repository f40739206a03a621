// The burned-in copy of files whose pictures stand still while the sound goes on (a cover under a song,
// two pictures far apart, slides, a still encoded at one picture a second), whole and over a range in the
// middle, beside two files of moving pictures that keep today's range rule. The truth is what the ffmpeg
// tools read of the source and of the copy: the player plays a file until its sound or its last picture
// ends, whichever is later, and shows at each moment the last picture started.
#include "Shotmark/export/BurnedInExporter.h"
#include "Shotmark/export/PaintedOverlay.h"

#include "MovieProbe.h"
#include "ShownAndHeard.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Shotmark;

namespace {

constexpr double songSeconds = 20;

struct StillShape {
    ExportTest::SourceRecipe recipe;
    // Whether its pictures stand still: read as a player's user sees them, not as the code decides.
    bool standsStill;
};

const std::vector<StillShape>& stillShapes() {
    static const std::vector<StillShape> made{
        // One picture of 0.04 s, then the song.
        {{"cover.mp4", ExportTest::palettePictures("25", 0.04)}, true},
        {{"cover.mkv", ExportTest::palettePictures("25", 0.04)}, true},
        // Pictures at 0 and 10 s, the second one lasting 0.04 s.
        {{"two-pictures.mp4", ExportTest::palettePictures("25", 10.04) + ",select='eq(n\\,0)+eq(n\\,250)'",
          ExportTest::ownTimes},
         true},
        {{"slides-every-5-s.mp4", ExportTest::palettePictures("1/5", songSeconds)}, true},
        {{"slides-every-second.mkv", ExportTest::palettePictures("1", songSeconds)}, true},
        {{"still-at-one-a-second.mp4", "color=c=0xB46414:s=320x180:r=1:d=20"}, true},
        {{"moving-25-fps.mp4", ExportTest::palettePictures("25", songSeconds)}, false},
        {{"moving-5-fps.mkv", ExportTest::palettePictures("5", songSeconds)}, false},
    };
    return made;
}

const std::vector<SubtitleEntry>& songSubtitles() {
    static const std::vector<SubtitleEntry> made = [] {
        std::vector<SubtitleEntry> entries(2);
        entries[0].timeStart = 2;
        entries[0].timeEnd = 8;
        entries[0].lines = {"un"};
        entries[1].timeStart = 9;
        entries[1].timeEnd = 11;
        entries[1].lines = {"deux"};
        return entries;
    }();
    return made;
}

bool subtitledAt(double seconds) {
    return std::any_of(songSubtitles().begin(), songSubtitles().end(), [&](const SubtitleEntry& entry) {
        return entry.timeStart <= seconds && seconds < entry.timeEnd;
    });
}

class CopyOfStillPictures : public ::testing::Test {
protected:
    using Source = ExportTest::SourceOf<StillShape>;

    static void SetUpTestSuite() {
        folder = new TestSupport::TempDir();
        sources = new std::vector<Source>(ExportTest::madeAndMeasured(folder->path(), stillShapes()));
    }
    static void TearDownTestSuite() {
        delete sources;
        delete folder;
    }

    // The copy of `source` from `start` to `end` on the player's clock (the whole source, from zero, without
    // a loop), as the player plays the source there: its pictures and sound end where the range does (the
    // sound where the source's does, if sooner), the picture the source shows at each moment, each beep
    // and the subtitles at their times.
    static void copyAndCheck(const Source& source, std::optional<FramewrightCore::LoopRegion> loop) {
        SCOPED_TRACE(loop ? "range" : "whole");
        const double start = loop ? loop->start : 0;
        const double end = loop ? loop->end : source.ends.played();
        BurnedInExporter::Request request{.source = source.file,
                                          .entries = songSubtitles(),
                                          .style = SubtitleStyleProfile::defaultStyle(),
                                          .output = *folder / (std::string(source.shape->recipe.name) +
                                                               (loop ? ".range.mp4" : ".whole.mp4")),
                                          .preset = ExportPreset::h264High,
                                          .loop = loop,
                                          .stillRate = FrameRate{25, 1}};
        const auto result = BurnedInExporter(PaintedOverlay::factory()).run(request);
        ASSERT_TRUE(result) << result.error().key << " " << result.error().detail;

        const ExportTest::StreamEnds copied = ExportTest::streamEndsOf(request.output, 0);
        EXPECT_NEAR(copied.pictures, end - start, 0.021);
        EXPECT_NEAR(copied.sound, std::min(end, source.ends.sound) - start, 0.03);

        const auto copy = ExportTest::decodeWithFfmpeg(request.output);
        ASSERT_FALSE(copy.empty());
        // Samples 0.2 s from where any source's pictures or subtitles change.
        for (double at = 0.2; start + at < end; at += 0.5) {
            SCOPED_TRACE(testing::Message() << "at " << start + at);
            const auto& shown = ExportTest::shownAt(copy, at);
            EXPECT_EQ(ExportTest::paletteIndex(shown.image),
                      ExportTest::paletteIndex(ExportTest::shownAt(source.shown.pictures, start + at).image));
            EXPECT_EQ(ExportTest::showsText(shown.image), subtitledAt(start + at));
        }

        std::vector<double> beeps;
        for (const double beep : source.beeps)
            if (beep >= start && beep < end) beeps.push_back(beep - start);
        auto copiedBeeps = ExportTest::beepStarts(request.output, 0);
        std::erase_if(copiedBeeps, [&](double beep) { return beep > copied.sound - 0.05; });
        ASSERT_EQ(copiedBeeps.size(), beeps.size());
        for (std::size_t index = 0; index < beeps.size(); ++index)
            EXPECT_NEAR(copiedBeeps[index], beeps[index], 0.005) << "beep " << index;
    }

    static inline TestSupport::TempDir* folder = nullptr;
    static inline std::vector<Source>* sources = nullptr;
};

} // namespace

// Whole, the copy lasts until the source's sound ends, holding the picture shown; a range in the middle
// runs from its start to its end with the picture shown at each moment, where moving pictures keep a range
// that starts and ends with theirs (the range starts just after a picture's start here, so that no rule
// of snapping is in doubt).
TEST_F(CopyOfStillPictures, CoversTheMediaAsThePlayerPlaysIt) {
    for (const Source& source : *sources) {
        SCOPED_TRACE(source.shape->recipe.name);
        ASSERT_EQ(source.beeps.size(), 19u);
        copyAndCheck(source, std::nullopt);
        const auto shownAt = [&](double seconds) {
            return source.shape->standsStill ? seconds
                                             : ExportTest::shownAt(source.shown.pictures, seconds).time;
        };
        copyAndCheck(source, FramewrightCore::LoopRegion{shownAt(8.6) + 0.001, shownAt(12.4) + 0.001});
    }
}
