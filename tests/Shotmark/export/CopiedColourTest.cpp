/*
 * Exports a set of small generated movies and checks that a player shows the copies in the same
 * colours as their sources, within a tolerance set for each output format. The suite setup writes
 * the movies and their file names into shared statics, which the test then reads. For each movie
 * the test takes a player screenshot, picks the points that lie inside flat colour, exports the
 * movie once per preset and compares the copy's screenshot at those same points. Source and copy
 * both go through the player, so its own conversion to RGB is part of both sides.
 */
#include "Shotmark/export/BurnedInExporter.h"
#include "Shotmark/export/MovieFormat.h"
#include "Shotmark/export/PaintedOverlay.h"

#include "MovieProbe.h"
#include "PlayerScreenshot.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using namespace Shotmark;

namespace {

// Colour bars and a grey ramp as cameras, phones and broadcasters hand them over, made once in one run of
// ffmpeg: full-range MJPEG in MOV and AVI (cameras, webcams), full-range H.264 and 10-bit HEVC tagged
// BT.709 (phones; 8-bit H.264 decodes to a JPEG-range pixel format, 10-bit HEVC states its range alone),
// BT.709 H.264 and untagged BT.601 MPEG-2 at limited range, and an untagged high-definition H.264, which
// the player reads as BT.709. Each is copied through ProRes and H.264.
class CopiedColours : public ::testing::Test {
protected:
    struct Source {
        // Also the file name inside the temporary folder, so its extension selects the container
        // unless the options force one with -f.
        const char* name;
        QStringList options;
    };

    static void SetUpTestSuite() {
        folder = new TestSupport::TempDir();
        // The floor makes five flat grey steps, each 64 pixels wide: 18, 76.25, 134.5, 192.75 and
        // 251 before rounding. Equal red, green and blue keep them neutral, so a colour cast shows
        // up as well as a brightness shift.
        const QString ramp = "geq=r='18+58.25*floor(X/64)':g='18+58.25*floor(X/64)':b='18+58.25*floor(X/64)'";
        // The three 320x60 strips are brought to rgb24 before stacking because vstack needs one
        // pixel format. The result is 320x180 and lasts five frames.
        const QString pictures = "smptehdbars=s=320x60:r=25:d=0.2,format=rgb24[hd];"
                                 "smptebars=s=320x60:r=25:d=0.2,format=rgb24[sd];"
                                 "color=s=320x60:r=25:d=0.2,format=rgb24," +
                                 ramp + "[ramp];[hd][sd][ramp]vstack=3";
        const QStringList bt709Tags{"-colorspace", "bt709",      "-color_primaries",
                                    "bt709",       "-color_trc", "bt709"};
        // The scale filter converts the samples, while -color_range and the BT.709 tags label
        // them. The two must agree, or the source itself would be shown in wrong colours. The last
        // entry is 1280 wide but only 72 high; neighbour scaling keeps the bar edges hard, and
        // setsar=1 restores square pixels after the uneven stretch.
        const Source sources[] = {
            {"camera.mov", {"-c:v", "mjpeg", "-pix_fmt", "yuvj422p", "-q:v", "2"}},
            {"webcam.avi", {"-c:v", "mjpeg", "-pix_fmt", "yuvj420p", "-q:v", "2"}},
            {"phone.mp4", QStringList{"-vf", "scale=out_color_matrix=bt709:out_range=full,format=yuv420p",
                                      "-c:v", "libx264", "-color_range", "pc"} +
                              bt709Tags},
            {"phone-10-bit.mp4",
             QStringList{"-vf", "scale=out_color_matrix=bt709:out_range=full,format=yuv420p10le", "-c:v",
                         "libx265", "-x265-params", "log-level=error", "-color_range", "pc"} +
                 bt709Tags},
            {"bt709.mp4", QStringList{"-vf", "scale=out_color_matrix=bt709:out_range=limited,format=yuv420p",
                                      "-c:v", "libx264"} +
                              bt709Tags},
            {"bt601.mpg",
             {"-vf", "scale=out_color_matrix=bt601:out_range=limited,format=yuv420p", "-c:v", "mpeg2video",
              "-q:v", "2", "-f", "dvd"}},
            {"untagged-hd.mp4",
             {"-vf",
              "scale=1280:72:flags=neighbor:out_color_matrix=bt709:out_range=limited,setsar=1,format=yuv420p",
              "-c:v", "libx264"}},
        };
        std::vector<ExportTest::FfmpegOutput> outputs;
        for (const Source& source : sources)
            outputs.push_back({source.options, *folder / source.name});
        ExportTest::makeWithFfmpeg({"-f", "lavfi", "-i", pictures}, outputs);
        // Copies the names out of the local array so that the test can loop over them after setup
        // returns.
        names = new std::vector<std::string>();
        for (const Source& source : sources)
            names->push_back(source.name);
    }
    static void TearDownTestSuite() {
        delete names;
        delete folder;
    }

    static inline TestSupport::TempDir* folder = nullptr;
    static inline std::vector<std::string>* names = nullptr;
};

// Where a picture shows one flat colour: every pixel within 3 of the point, across and down, is within 2
// levels of it.
std::vector<QPoint> flatPoints(const QImage& picture) {
    constexpr int reach = 3;
    // Compares each channel by itself. Since neighbours are measured against the centre only, two
    // of them may differ by 4, such as 98 and 102 around 100.
    const auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2 &&
               std::abs(qBlue(a) - qBlue(b)) <= 2;
    };
    std::vector<QPoint> points;
    // Starting and stopping 3 pixels from the border keeps the 7x7 window inside the picture; one
    // smaller than 7 pixels either way gives no points. Steps of 2 test a quarter of the
    // positions.
    for (int y = reach; y < picture.height() - reach; y += 2)
        for (int x = reach; x < picture.width() - reach; x += 2) {
            bool flat = true;
            for (int dy = -reach; dy <= reach && flat; ++dy)
                for (int dx = -reach; dx <= reach && flat; ++dx)
                    flat = near(picture.pixel(x + dx, y + dy), picture.pixel(x, y));
            if (flat) points.emplace_back(x, y);
        }
    return points;
}

// The largest error of the three channels, not their sum: 100,50,20 against 103,49,20 gives 3.
int difference(QRgb a, QRgb b) {
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

std::string colourText(QRgb colour) {
    return std::to_string(qRed(colour)) + "," + std::to_string(qGreen(colour)) + "," +
           std::to_string(qBlue(colour));
}

} // namespace

TEST_F(CopiedColours, EveryFlatColourOfTheCopyIsTheSourcesAsThePlayerShowsIt) {
    struct Copy {
        ExportPreset preset;
        int tolerance;
    };
    for (const std::string& name : *names) {
        const auto source = *folder / name;
        const QImage shown = ExportTest::playerScreenshot(source);
        ASSERT_FALSE(shown.isNull()) << name;
        const std::vector<QPoint> flat = flatPoints(shown);
        // Most of the bars and the ramp are flat.
        const auto gridPoints =
            static_cast<std::size_t>((shown.width() - 6) / 2) * ((shown.height() - 6) / 2);
        // A 320x180 screenshot has 157 x 87 = 13659 grid points, so more than 4553 must be flat.
        // Passing this also means the list isn't empty, which flat.front() below relies on.
        ASSERT_GT(flat.size(), gridPoints / 3) << name;
        for (const Copy& copy : {Copy{ExportPreset::prores422, 3}, Copy{ExportPreset::h264High, 6}}) {
            SCOPED_TRACE(name + " through " + std::string(rawValue(copy.preset)));
            BurnedInExporter::Request request{
                .source = source,
                .style = SubtitleStyleProfile::defaultStyle(),
                .output = *folder / (name + "." + MovieFormat::forPreset(copy.preset).fileExtension),
                .preset = copy.preset};
            const auto result = BurnedInExporter(PaintedOverlay::factory()).run(request);
            ASSERT_TRUE(result) << result.error().key << " " << result.error().detail;
            const QImage copied = ExportTest::playerScreenshot(request.output);
            // The points were found in the source's screenshot, so they are valid positions in the
            // copy only if both have the same size.
            ASSERT_EQ(copied.size(), shown.size());
            // Only the worst point is checked against the tolerance, so a bad copy gives one
            // failure with its position and both colours instead of one per pixel. EXPECT lets the
            // remaining presets and movies still run.
            QPoint worst = flat.front();
            for (const QPoint& point : flat)
                if (difference(copied.pixel(point), shown.pixel(point)) >
                    difference(copied.pixel(worst), shown.pixel(worst)))
                    worst = point;
            EXPECT_LE(difference(copied.pixel(worst), shown.pixel(worst)), copy.tolerance)
                << "at " << worst.x() << "," << worst.y() << " the source shows "
                << colourText(shown.pixel(worst)) << ", the copy " << colourText(copied.pixel(worst));
        }
    }
}
