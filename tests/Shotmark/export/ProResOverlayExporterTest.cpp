/*
 * Checks the export of subtitles alone, as a movie with a transparent background. The plain
 * calculations of length come first, then the painter's sprites as time moves on, then whole
 * exports, read back with ffprobe and picture by picture. The last tests cover how a run ends
 * early: cancelled, refused for its rate or refused for its length, each time without touching the
 * output folder. Every export gets its painter from PaintedOverlay::factory().
 */
#include "Shotmark/export/ProResOverlayExporter.h"
#include "Shotmark/export/PaintedOverlay.h"

#include "MovieProbe.h"
#include "OverlayPictureProbe.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Shotmark;

namespace {

// In these tests row 0 shows at the bottom of the picture and row 1 at the top.
SubtitleEntry overlaySubtitle(double start, double end, std::string text, std::uint8_t row = 0) {
    SubtitleEntry entry;
    entry.timeStart = start;
    entry.timeEnd = end;
    entry.lines = {std::move(text)};
    entry.verticalPosition = row;
    return entry;
}

QRect paintedRows(const QImage& picture) {
    return ExportTest::paintedBounds(picture);
}

} // namespace

// A part of a frame counts as a whole one, so 10.2 frames need 11. The last case is 30 frames of
// 1001/30000 s: a rounding error in the product must not turn 30 into 31.
TEST(ProResOverlayExporterTest, FrameCountIsTheWholeFramesCoveringTheRange) {
    EXPECT_EQ(ProResOverlayExporter::frameCount(25, 0), 0);
    EXPECT_EQ(ProResOverlayExporter::frameCount(10.2, 1), 11);
    EXPECT_EQ(ProResOverlayExporter::frameCount(30000.0 / 1001.0, 1001.0 / 30000.0 * 30), 30);
}

// A known duration wins even over a subtitle that ends later, 42 against 50. A duration of 0 means
// unknown, and the latest end then counts, not the end of the last entry in the list: 50, not 4.
// With no subtitles either, the length is 10 seconds.
TEST(ProResOverlayExporterTest, WholeFilmWithoutPlayerDurationEndsAtTheLastSubtitle) {
    EXPECT_EQ(ProResOverlayExporter::wholeDuration(42, {overlaySubtitle(0, 50, "a")}), 42);
    EXPECT_EQ(
        ProResOverlayExporter::wholeDuration(0, {overlaySubtitle(0, 50, "a"), overlaySubtitle(3, 4, "b")}),
        50);
    EXPECT_EQ(ProResOverlayExporter::wholeDuration(0, {}), 10);
}

TEST(ProResOverlayExporterTest, SpritesAreDrawnWhenFirstShownAndDroppedAfterTheirEnd) {
    auto overlay =
        PaintedOverlay::make({.entries = {overlaySubtitle(1, 2, "un"), overlaySubtitle(1.5, 3, "deux", 1)},
                              .width = 320,
                              .height = 180});
    // The factory returns the general overlay type; the cast reaches the counters checked here,
    // and throws if the overlay is of another class.
    auto& painted = dynamic_cast<PaintedOverlay&>(*overlay);
    ASSERT_TRUE(painted.moveTo(0.5));
    EXPECT_TRUE(painted.rows().empty());
    EXPECT_EQ(painted.heldSprites(), 0u);
    // Both subtitles show at 1.6, one from 1 to 2 and the other from 1.5 to 3. At 1.7 the same two
    // show, so nothing has changed.
    ASSERT_TRUE(painted.moveTo(1.6));
    EXPECT_EQ(painted.heldSprites(), 2u);
    EXPECT_TRUE(painted.changed());
    ASSERT_TRUE(painted.moveTo(1.7));
    EXPECT_FALSE(painted.changed());
    // A subtitle's end is not part of it: at exactly 2.0 the first is gone, and its sprite with
    // it.
    ASSERT_TRUE(painted.moveTo(2.0));
    EXPECT_EQ(painted.heldSprites(), 1u);
    ASSERT_TRUE(painted.moveTo(3.0));
    EXPECT_EQ(painted.heldSprites(), 0u);
    EXPECT_TRUE(painted.rows().empty());
}

TEST(ProResOverlayExporterTest, BothFormatsAreTransparentWhereNoSubtitleShows) {
    TestSupport::TempDir folder;
    struct Expected {
        ProResOverlayExporter::Codec codec;
        const char* name;
        const char* tag;
        const char* pixelFormat;
    };
    for (const Expected& expected :
         {Expected{ProResOverlayExporter::Codec::proRes4444, "prores", "ap4h", "yuva444p12le"},
          Expected{ProResOverlayExporter::Codec::animation, "qtrle", "rle ", "argb"}}) {
        SCOPED_TRACE(expected.name);
        const ProResOverlayExporter::Options options{
            // Given out of order; the top and the bottom one share frames.
            .entries = {overlaySubtitle(12.5, 12.8, "en haut", 1), overlaySubtitle(12.2, 12.6, "en bas")},
            .style = SubtitleStyleProfile::defaultStyle(),
            .width = 640,
            .height = 360,
            .fps = 29.97,
            .duration = 1.0,
            .startTime = 12.0,
            .output = folder / (std::string(expected.name) + ".mov"),
            .codec = expected.codec};
        ProResOverlayExporter exporter(PaintedOverlay::factory());
        const auto result = exporter.run(options);
        ASSERT_TRUE(result) << result.error().key << " " << result.error().detail;

        const auto movie = ExportTest::probe(options.output);
        EXPECT_EQ(movie.video.value("codec_name", ""), expected.name);
        EXPECT_EQ(movie.video.value("codec_tag_string", ""), expected.tag);
        EXPECT_EQ(movie.video.value("pix_fmt", ""), expected.pixelFormat);
        // One second at 29.97 is 29.97 frames, rounded up to 30. ffprobe gives the count as a
        // string.
        EXPECT_EQ(movie.video.value("nb_read_frames", ""), "30");
        EXPECT_TRUE(movie.audio.is_null());
        ASSERT_EQ(movie.videoPacketDurations.size(), 30u);
        // Every packet must last equally long, the last one included.
        for (const auto duration : movie.videoPacketDurations)
            EXPECT_EQ(duration, movie.videoPacketDurations.front());

        ExportTest::forEachPicture(options.output, [&](int index, const QImage& picture) {
            // The rate 29.97 is written as exactly 30000/1001, so picture times are counted with
            // that fraction and from the range's start at 12.0, not from 0. The bottom subtitle
            // then covers pictures 6 to 17 and the top one 15 to 23.
            const double t = 12.0 + index * 1001.0 / 30000.0;
            const QRect painted = paintedRows(picture);
            const bool bottom = t >= 12.2 && t < 12.6;
            const bool top = t >= 12.5 && t < 12.8;
            // Paint must appear exactly while a subtitle shows, so both a late start and a
            // leftover picture fail.
            EXPECT_EQ(painted.isEmpty(), !bottom && !top) << index;
            // Rows count downwards in a picture 360 high: below 300 is the bottom subtitle, above
            // 60 the top one. While both show, the bounds reach from one to the other.
            if (bottom) {
                EXPECT_GT(painted.bottom(), 300) << index;
            }
            if (top) {
                EXPECT_LT(painted.top(), 60) << index;
            }
            EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
            // Picture 16, at about 12.534, is one of the three that show both subtitles.
            if (index == 16)
                ExportTest::keepForReview(picture,
                                          (std::string("overlay-") + expected.name + ".png").c_str());
        });
    }
}

TEST(ProResOverlayExporterTest, RunsOnAWorkerThread) {
    TestSupport::TempDir folder;
    ProResOverlayExporter exporter(PaintedOverlay::factory());
    // Starts as a failure, so a worker that never stored a result can't pass for a successful
    // export.
    Platform::Result<void, Platform::Error> result = Platform::fail(Platform::Error{"not run", {}, {}});
    std::thread worker([&] {
        result = exporter.run({.entries = {overlaySubtitle(0.2, 0.6, "sur un autre fil")},
                               .width = 320,
                               .height = 180,
                               .duration = 1,
                               .output = folder / "worker.mov",
                               .codec = ProResOverlayExporter::Codec::animation});
    });
    // The result is written by the worker without a lock, so it may be read only after the join.
    worker.join();
    ASSERT_TRUE(result) << result.error().key;
    // No rate is given, and one second makes 25 frames at the default one.
    EXPECT_EQ(ExportTest::probe(folder / "worker.mov").video.value("nb_read_frames", ""), "25");
}

// A cancel that comes before the worker has started the export still stops it.
TEST(ProResOverlayExporterTest, CancelLeavesNoFile) {
    TestSupport::TempDir folder;
    ProResOverlayExporter exporter(PaintedOverlay::factory());
    // Comes before run(), which must therefore keep the request rather than start with a clean
    // state.
    exporter.progress().cancel();
    const auto result = exporter.run({.entries = {overlaySubtitle(0, 1, "texte")},
                                      .width = 320,
                                      .height = 180,
                                      .duration = 1,
                                      .output = folder / "overlay.mov"});
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().key, "export.cancelled");
    // Neither the movie nor a partial file may stay behind.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// A rate no film has (a probe that took a stamp moved a tick for a frame read 90000) is refused as a rate,
// not as an unknown size.
TEST(ProResOverlayExporterTest, ARateNoFilmHasIsRefusedAsARate) {
    TestSupport::TempDir folder;
    ProResOverlayExporter exporter(PaintedOverlay::factory());
    const auto result = exporter.run({.entries = {overlaySubtitle(0, 1, "texte")},
                                      .width = 320,
                                      .height = 180,
                                      .fps = 90000,
                                      .duration = 1,
                                      .output = folder / "overlay.mov"});
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().key, "export.overlayFrameRate %@");
    // The rate travels as an argument beside the message key, written without decimals.
    EXPECT_EQ(result.error().arguments, std::vector<std::string>{"90000"});
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// An empty range used to replace an older movie with one of no frames; a duration too long for a
// frame count overflowed it.
TEST(ProResOverlayExporterTest, ARangeOfNoFramesOrTooManyWritesNothing) {
    TestSupport::TempDir folder;
    const auto output = folder.write("overlay.mov", "older movie");
    // Negative zero is equal to zero but keeps its sign, so it is tried by itself. 1e300 seconds
    // makes a number of frames that no integer holds.
    for (const double duration : {0.0, -0.0, 1e300}) {
        ProResOverlayExporter exporter(PaintedOverlay::factory());
        const auto result = exporter.run(
            {.entries = {overlaySubtitle(0, 1, "texte")}, .width = 320, .height = 180, .duration = duration, .output = output});
        ASSERT_FALSE(result) << duration;
        EXPECT_EQ(result.error().key, "export.overlayNoFrames") << duration;
        // The refusal must come before the output is opened for writing, or the older file would
        // be lost.
        EXPECT_EQ(TestSupport::readFile(output), "older movie") << duration;
    }
    // 1e15 frames get the same answer as an empty range, 0, instead of a count cut to fit.
    EXPECT_EQ(ProResOverlayExporter::frameCount(1000, 1e12), 0);
}
