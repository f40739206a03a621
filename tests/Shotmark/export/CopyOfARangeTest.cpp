// The burned-in copy of a range (a loop) far from a key frame, from files whose demuxer seeks by its
// packets' clock and lands on a packet (transport and program streams), from files with key frames far
// apart, and from files that seek through an index. The truth is what the player shows: ffprobe's
// pictures less libmpv's own start, each picture as ffmpeg decodes it, each beep as ffmpeg hears it.
#include "Shotmark/export/BurnedInExporter.h"
#include "Shotmark/export/PaintedOverlay.h"

#include "MovieProbe.h"
#include "ShownAndHeard.h"

#include "tests/FramewrightPlayer/PlayerView.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Shotmark;
using ExportTest::beepStarts;
using ExportTest::shownAt;

namespace {

constexpr std::size_t copiedPictures = 20;
// The sources are made at 25 pictures a second.
constexpr double pictureLength = 0.04;

// Picture n of every source shows n in binary, in 16 cells (8 across, 2 down), white where its bit is set.
const QString numberedPictures =
    "color=c=black:s=64x36:r=25:d=%1,format=gray,"
    "geq=lum='255*mod(floor(N/pow(2,floor(X/8)+8*floor(Y/18))),2)',format=yuv420p";
// A beep of 0.1 s starts 0.02 s after each whole second of every source's sound: half a picture from where
// pictures change, so that which picture it comes with is never in doubt.
const QString beepingSound = "aevalsrc='if(between(mod(t,1),0.02,0.12),0.5*sin(2*PI*1000*t),0)':s=32000:d=%1";

int numberShown(const QImage& picture) {
    int number = 0;
    for (int bit = 0; bit < 16; ++bit) {
        const QPoint middle(picture.width() * (2 * (bit % 8) + 1) / 16,
                            picture.height() * (2 * (bit / 8) + 1) / 4);
        if (qGray(picture.pixel(middle)) > 128) number |= 1 << bit;
    }
    return number;
}

struct Shape {
    const char* name;
    QStringList encoding;
    // Where each copied range starts, on the player's clock.
    std::vector<double> rangeStarts;
    int seconds = 16;
    // FFmpeg times the pictures of an AVI with B-frames by their decoding, each this many pictures later
    // than the AVI's own index, by which the player counts them.
    int listedLate = 0;
};

// Made once, in one run of ffmpeg from 64 x 36 pictures at 25 a second, as a broadcaster, an archive or
// an editor hands them over; the range lies far from the key frame its first picture is decoded from.
const std::vector<Shape>& shapes() {
    const QStringList mpeg2{"-c:v", "mpeg2video", "-q:v", "2", "-bf", "2", "-sc_threshold", "1000000000"};
    const QStringList h264{"-c:v", "libx264", "-sc_threshold", "0"};
    const auto hevc = [](int keyInterval) {
        return QStringList{"-c:v", "libx265", "-x265-params",
                           QString("keyint=%1:min-keyint=%1:scenecut=0:log-level=none").arg(keyInterval)};
    };
    const QStringList transport{"-f", "mpegts"};
    const QStringList program{"-f", "mpeg"};
    // Program streams stamp only some pictures with a time, and the demuxer counts the others' times
    // otherwise after a seek: a range is copied from many places of each, each holding a beep.
    const QStringList dvd{"-c:v", "mpeg2video", "-f", "vob"};
    const std::vector<double> everywhere{0.3, 1.37, 2.45, 3.37, 4.5, 5.3, 6.3, 6.75, 7.3, 8.6, 8.85};
    static const std::vector<Shape> made{
        {"h264-gop-25.ts", h264 + QStringList{"-g", "25"} + transport, {12.6}},
        {"h264-gop-250.ts", h264 + QStringList{"-g", "250"} + transport, {8.6}, 10},
        {"mpeg2-closed-gop.ts", mpeg2 + QStringList{"-g", "12", "-flags", "+cgop"} + transport, {12.6}},
        {"mpeg2-open-gop.ts", mpeg2 + QStringList{"-g", "12"} + transport, {12.6}},
        {"mpeg2-25i.ts",
         mpeg2 + QStringList{"-g", "12", "-flags", "+ilme+ildct", "-top", "1"} + transport,
         {1.3}},
        {"mpeg2-gop-250.ts", mpeg2 + QStringList{"-g", "250"} + transport, {8.6}, 10},
        {"hevc-gop-25.ts", hevc(25) + transport, {12.6}},
        {"hevc-gop-250.ts", hevc(250) + transport, {8.6}},
        {"mpeg2-program.mpg", mpeg2 + QStringList{"-g", "12"} + program, {12.6}},
        {"mpeg2-program-gop-250.mpg", mpeg2 + QStringList{"-g", "250"} + program, {8.6}},
        {"dvd-ac3.vob", QStringList{"-c:a", "ac3"} + dvd, everywhere, 10},
        {"dvd-mp2.vob", dvd, everywhere, 10},
        {"dvd-b-frames.vob", dvd + QStringList{"-bf", "2"}, everywhere, 10},
        {"mpeg2-default.mpg", QStringList{"-c:v", "mpeg2video", "-c:a", "ac3"} + program, everywhere, 10},
        {"key-frames-two-minutes-apart.ts", h264 + QStringList{"-g", "3000"} + transport, {118.6}, 130},
        {"mpeg4-b-frames.avi",
         QStringList{"-c:v", "mpeg4", "-q:v", "2", "-bf", "2", "-g", "250"},
         {8.6},
         16,
         1},
        {"h264-gop-250.mp4", h264 + QStringList{"-g", "250"}, {8.6}},
    };
    return made;
}

class CopyOfARange : public ::testing::Test {
protected:
    struct Source {
        const Shape* shape;
        std::filesystem::path file;
        ExportTest::ShownMovie listed;
        std::vector<double> beeps;
    };

    static void SetUpTestSuite() {
        folder = new TestSupport::TempDir();
        int longest = 0;
        for (const Shape& shape : shapes())
            longest = std::max(longest, shape.seconds);
        std::vector<ExportTest::FfmpegOutput> outputs;
        for (const Shape& shape : shapes())
            outputs.push_back({QStringList{"-map", "0:v", "-map", "1:a", "-t", QString::number(shape.seconds),
                                           "-c:a", "mp2"} +
                                   shape.encoding,
                               *folder / shape.name});
        ExportTest::makeWithFfmpeg({"-f", "lavfi", "-i", numberedPictures.arg(longest), "-f", "lavfi", "-i",
                                    beepingSound.arg(longest)},
                                   outputs);
        sources = new std::vector<Source>();
        for (const Shape& shape : shapes()) {
            const auto file = *folder / shape.name;
            auto listed = ExportTest::listWithFfprobe(file);
            for (auto& picture : listed.pictures)
                picture.time -= shape.listedLate * pictureLength;
            sources->push_back(
                {&shape, file, std::move(listed), beepStarts(file, PlayerView::of(file).origin)});
        }
    }
    static void TearDownTestSuite() {
        delete sources;
        delete folder;
    }

    // The copy of the source's range, checked on its own: a row that stops early leaves the others checked.
    static void copyAndCheck(const Source& source, double rangeStart) {
        const auto& listed = source.listed.pictures;
        // From the picture the player shows at the range's start, 20 pictures, the range's ends just after
        // a picture's start so that none is in doubt.
        const auto first = static_cast<std::size_t>(&shownAt(listed, rangeStart) - listed.data());
        ASSERT_LT(first + copiedPictures, listed.size());
        const auto& last = listed[first + copiedPictures];
        ASSERT_TRUE(listed[first].timed && last.timed);
        BurnedInExporter::Request request{
            .source = source.file,
            .style = SubtitleStyleProfile::defaultStyle(),
            .output = *folder / (std::string(source.shape->name) + "." + std::to_string(rangeStart) + ".mov"),
            .preset = ExportPreset::prores422,
            .loop = FramewrightCore::LoopRegion{listed[first].time + 0.01, last.time + 0.01}};
        const auto result = BurnedInExporter(PaintedOverlay::factory()).run(request);
        ASSERT_TRUE(result) << result.error().key << " " << result.error().detail;

        const auto decoded =
            ExportTest::decodeEachWithFfmpeg({{source.file, std::nullopt, &source.listed}, {request.output}});
        const auto& shown = decoded[0].pictures;
        const auto& copied = decoded[1].pictures;
        ASSERT_EQ(copied.size(), copiedPictures);
        const double start = shown[first].time;
        for (std::size_t index = 0; index < copiedPictures; ++index) {
            SCOPED_TRACE(testing::Message() << "picture " << first + index);
            const auto& original = shown[first + index];
            EXPECT_EQ(numberShown(copied[index].image), numberShown(original.image));
            if (original.timed) {
                EXPECT_NEAR(copied[index].time, original.time - start, 0.0011);
            }
        }

        const auto beep = std::find_if(source.beeps.begin(), source.beeps.end(),
                                       [&](double time) { return time >= start; });
        ASSERT_NE(beep, source.beeps.end());
        const auto copiedBeeps = beepStarts(request.output, 0);
        ASSERT_FALSE(copiedBeeps.empty());
        EXPECT_NEAR(copiedBeeps.front(), *beep - start, 0.005);
        EXPECT_EQ(numberShown(shownAt(copied, copiedBeeps.front()).image),
                  numberShown(shownAt(shown, *beep).image));
    }

    static inline TestSupport::TempDir* folder = nullptr;
    static inline std::vector<Source>* sources = nullptr;
};

} // namespace

// The copy holds the pictures the player shows in the range, each at its time from the range's start,
// and its sound from that same time: its first beep comes with the picture it comes with in the source.
TEST_F(CopyOfARange, HoldsThePicturesThePlayerShowsThereWithTheirSound) {
    for (const Source& source : *sources)
        for (const double rangeStart : source.shape->rangeStarts) {
            SCOPED_TRACE(testing::Message() << source.shape->name << " from " << rangeStart);
            copyAndCheck(source, rangeStart);
        }
}
