// The burned-in copy of pictures held longer than a frame: a 25/s recording that left out the pictures of
// most of a second (held less long than a pause), and 25/s pictures that stop for 10 s while the sound goes
// on, in Matroska (whole milliseconds, a muxer's average in the track's header). The player times both on
// 25 a second from the first picture and shows at each frame the last picture started; the truth is what
// the ffmpeg tools read of the source and of the copy. Pictures on no one rate keep their own times, and a
// copy of them that would leave out a subtitle is refused.
#include "Shotmark/export/BurnedInExporter.h"
#include "Shotmark/export/PaintedOverlay.h"

#include "MovieProbe.h"
#include "ShownAndHeard.h"

#include "tests/FramewrightPlayer/PlayerView.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Shotmark;

namespace {

constexpr double playerFrame = 0.04;

SubtitleEntry subtitle(double start, double length) {
    SubtitleEntry entry;
    entry.timeStart = start;
    entry.timeEnd = start + length;
    entry.lines = {"held"};
    return entry;
}

// Five subtitles of 42 ms, each over one frame of 25 a second, all a few ms from any frame.
std::vector<SubtitleEntry> fiveShortOnes(double first, double apart) {
    std::vector<SubtitleEntry> entries;
    for (int index = 0; index < 5; ++index)
        entries.push_back(subtitle(first + apart * index, 0.042));
    return entries;
}

struct HeldShape {
    const char* name;
    double seconds; // about as long as the player plays it
    std::vector<SubtitleEntry> subtitles;
    // A range asked of it, and where the copy of it starts on the player's clock.
    FramewrightCore::LoopRegion range;
    double rangeStart;
};

const std::vector<HeldShape>& heldShapes() {
    static const std::vector<HeldShape> made{
        // The picture at 5 s held 0.92 s; the range asked a little after 4.5 s, so that the picture it
        // starts on is in no doubt.
        {"held.mp4", 8, fiveShortOnes(5.11, 0.1), {4.51, 6.51}, 4.52},
        // No pictures from 10 s to 20 s; a range inside that pause starts where it was asked.
        {"paused.mkv", 30.3, fiveShortOnes(11.31, 0.3), {11, 13}, 11},
    };
    return made;
}

class CopyOfHeldPictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new TestSupport::TempDir();
        const QString held = ExportTest::palettePictures("25", 8) + ",select='not(between(t\\,5.03\\,5.89))'";
        const QString paused =
            ExportTest::palettePictures("25", 30) + ",select='not(between(t\\,9.99\\,19.99))'";
        // 25 a second for 2 s, then 30 a second, on a clock that holds both.
        const QString twoRates = "color=c=gray:s=320x180:r=25:d=2[a];color=c=gray:s=320x180:r=30:d=2[b];"
                                 "[a][b]concat=n=2:v=1:a=0,settb=1/600[out0]";
        const QStringList encoded =
            QStringList{"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac"} + ExportTest::ownTimes;
        ExportTest::makeWithFfmpeg(
            {"-f", "lavfi", "-i", held, "-f", "lavfi", "-i", paused, "-f", "lavfi", "-i",
             "sine=frequency=1000:sample_rate=48000:duration=30.3", "-f", "lavfi", "-i", twoRates},
            {{QStringList{"-map", "0:v", "-map", "2:a", "-t", "8"} + encoded, *folder / "held.mp4"},
             {QStringList{"-map", "1:v", "-map", "2:a"} + encoded, *folder / "paused.mp4"},
             {QStringList{"-map", "3:v", "-map", "2:a", "-t", "4", "-enc_time_base", "1:600"} + encoded,
              *folder / "two-rates.mp4"}});
        ExportTest::makeWithFfmpeg({"-i", QString::fromStdString((*folder / "paused.mp4").string())},
                                   {{{"-c", "copy"}, *folder / "paused.mkv"}});
    }
    static void TearDownTestSuite() { delete folder; }

    // Where a copy starts on the player's clock, when its first frame shows and where it ends, on its own.
    struct Span {
        double start;
        double firstFrame;
        double end;
    };

    // The frames of a copy, on its clock: its first, then each frame of the player's after it (25 a
    // second from the source's first picture, at `sourceFirst`) that starts more than half a frame before
    // its end.
    static std::vector<double> framesOf(const Span& span, double sourceFirst) {
        std::vector<double> frames{span.firstFrame};
        for (int index = 0; sourceFirst - span.start + index * playerFrame < span.end - playerFrame / 2;
             ++index)
            if (const double at = sourceFirst - span.start + index * playerFrame;
                at > span.firstFrame + 0.002)
                frames.push_back(at);
        return frames;
    }

    // The copy, whole or of the shape's range: a frame at its start, then on each of the player's frames
    // to its end, each showing the source's picture there and the subtitles the player shows there, each
    // subtitle on at least one frame.
    static void copyAndCheck(const HeldShape& shape, const std::vector<ExportTest::DecodedPicture>& source,
                             std::optional<FramewrightCore::LoopRegion> range, const Span& span) {
        const BurnedInExporter::Request request{
            .source = *folder / shape.name,
            .entries = shape.subtitles,
            .style = SubtitleStyleProfile::defaultStyle(),
            .output = *folder / (std::string(shape.name) + (range ? ".range.mp4" : ".whole.mp4")),
            .preset = ExportPreset::h264High,
            .loop = range,
            .stillRate = FrameRate{25, 1}};
        const auto result = BurnedInExporter(PaintedOverlay::factory()).run(request);
        ASSERT_TRUE(result) << result.error().key << " " << result.error().detail;

        const auto copy = ExportTest::decodeWithFfmpeg(request.output);
        const auto frames = framesOf(span, source.front().time);
        ASSERT_EQ(copy.size(), frames.size());
        std::vector<int> framesShowing(shape.subtitles.size());
        for (std::size_t index = 0; index < copy.size(); ++index) {
            const double at = span.start + copy[index].time;
            SCOPED_TRACE(testing::Message() << "at " << at);
            EXPECT_NEAR(copy[index].time, frames[index], 0.0011);
            EXPECT_EQ(ExportTest::paletteIndex(copy[index].image),
                      ExportTest::paletteIndex(ExportTest::shownAt(source, at).image));
            const auto showing =
                std::find_if(shape.subtitles.begin(), shape.subtitles.end(), [&](const SubtitleEntry& entry) {
                    return entry.timeStart <= at && at < entry.timeEnd;
                });
            EXPECT_EQ(ExportTest::showsText(copy[index].image), showing != shape.subtitles.end());
            if (showing != shape.subtitles.end()) ++framesShowing[showing - shape.subtitles.begin()];
        }
        for (std::size_t index = 0; index < framesShowing.size(); ++index)
            EXPECT_GE(framesShowing[index], 1) << "subtitle from " << shape.subtitles[index].timeStart;
    }

    static inline TestSupport::TempDir* folder = nullptr;
};

} // namespace

// Whole and as a range, the copy holds each picture on every frame from its own to the next picture's, so
// that a subtitle the player shows on one frame is burned on that frame of the copy.
TEST_F(CopyOfHeldPictures, EveryFrameHoldsThePictureAndSubtitlesThePlayerShowsThere) {
    for (const HeldShape& shape : heldShapes()) {
        SCOPED_TRACE(shape.name);
        const auto file = *folder / shape.name;
        const auto source = ExportTest::decodeWithFfmpeg(file);
        ASSERT_FALSE(source.empty());
        // As long as the player plays it: to where its pictures or its sound end.
        const double played = ExportTest::streamEndsOf(file, PlayerView::of(file).origin).played();
        EXPECT_NEAR(played, shape.seconds, 0.05);
        {
            SCOPED_TRACE("whole");
            copyAndCheck(shape, source, std::nullopt, {0, source.front().time, played});
        }
        SCOPED_TRACE(testing::Message() << "range " << shape.range.start << "-" << shape.range.end);
        copyAndCheck(shape, source, shape.range, {shape.rangeStart, 0, shape.range.end - shape.range.start});
    }
}

// Pictures on no one rate (25 a second, then 30, which the player times on) keep their own times: a subtitle
// a frame of 30 long between two pictures of 25, which the player shows on one of its frames, is on no frame
// of the copy, and the copy is refused with nothing written.
TEST_F(CopyOfHeldPictures, ACopyThatWouldLeaveASubtitleOutIsRefused) {
    const BurnedInExporter::Request request{.source = *folder / "two-rates.mp4",
                                            .entries = {subtitle(0.963, 0.034)},
                                            .style = SubtitleStyleProfile::defaultStyle(),
                                            .output = *folder / "two-rates.copy.mp4",
                                            .preset = ExportPreset::h264High,
                                            .stillRate = FrameRate{25, 1}};
    const auto result = BurnedInExporter(PaintedOverlay::factory()).run(request);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().key, "export.subtitlesLeftOut %lld %lld");
    EXPECT_FALSE(std::filesystem::exists(request.output));
}
