// Every reader of media (the probe, shot changes, the waveform and the burned-in copy) on files of
// the containers a subtitler receives, each event checked against when the player shows it: ffprobe's
// own list of pictures less libmpv's own demuxer-start-time, never a time worked out by the code.
#include "Shotmark/analysis/ShotmarkDetector.h"
#include "Shotmark/analysis/WaveformAccumulator.h"
#include "Shotmark/analysis/WaveformDecoder.h"
#include "Shotmark/export/BurnedInExporter.h"
#include "Shotmark/export/PaintedOverlay.h"

#include "FramewrightCore/MediaFile.h"
#include "FramewrightCore/MediaMetadata.h"

#include "tests/FramewrightPlayer/CommandLineMedia.h"
#include "tests/FramewrightPlayer/PlayerView.h"
#include "tests/Shotmark/export/MovieProbe.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

using Shotmark::BurnedInExporter;
using Shotmark::PaintedOverlay;
using Shotmark::ShotmarkDetector;
using Shotmark::SubtitleEntry;
using Shotmark::SubtitleStyleProfile;
using Shotmark::WaveformAccumulator;
using Shotmark::WaveformDecoder;

namespace {

constexpr double frame = 0.04;
constexpr double toneStart = 1.0;
constexpr double toneTolerance = 0.03;
constexpr int shotLength = 25;

QString text(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// Every time ffprobe lists for the decoded frames of a stream, rising; frames it gives no time are left
// out (the last picture of an MPEG-PS or of an AVI with B-frames).
std::vector<double> listedTimes(const std::filesystem::path& file, const char* stream) {
    std::vector<double> times;
    std::istringstream lines(
        CommandLineMedia::run("ffprobe", {"-v", "error", "-select_streams", stream, "-show_entries",
                                          "frame=best_effort_timestamp_time", "-of", "csv=p=0", text(file)}));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line.find("N/A") == std::string::npos) times.push_back(std::stod(line));
    std::sort(times.begin(), times.end());
    return times;
}

// The pictures ffmpeg decodes from the first video stream (not a cover).
std::string pictureCount(const std::filesystem::path& file) {
    const std::string counted = CommandLineMedia::run(
        "ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                    "stream=nb_read_frames", "-of", "csv=p=0", text(file)});
    return counted.substr(0, counted.find_first_of(",\n"));
}

// One shape of file, made with ffmpeg from four shots of one second (red, green, blue, yellow) and,
// where there is sound, a 1 kHz tone from 1.0 to 1.5 s of the sound.
struct Shape {
    const char* name;
    QStringList arguments; // ffmpeg's, from its inputs to its output options
    bool tone = true;      // whether the waveform's tone is compared
};

struct Shown {
    Shape shape;
    std::filesystem::path file;
    PlayerView player;
    std::vector<double> pictures; // on the player's clock
    std::vector<double> sounds;   // the same, of the sound's frames
};

class EveryReaderOfMediaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new TestSupport::TempDir();
        const QString shots = "color=c=red:s=%1:r=25:d=1[a];color=c=lime:s=%1:r=25:d=1[b];"
                              "color=c=blue:s=%1:r=25:d=1[c];color=c=yellow:s=%1:r=25:d=1[d];"
                              "[a][b][c][d]concat=n=4";
        for (const auto& [name, size] :
             {std::pair{"small.mkv", "160x90"}, {"sd.mkv", "180x144"}, {"pal.mkv", "720x576"}})
            ffmpeg({"-filter_complex", shots.arg(size), "-c:v", "ffv1"}, name);
        ffmpeg({"-f", "lavfi", "-i", "aevalsrc='if(between(t,1,1.5),0.5*sin(2*PI*1000*t),0)':s=48000:d=4"},
               "tone.wav");
        ffmpeg({"-f", "lavfi", "-i", "color=c=white:s=64x64", "-frames:v", "1"}, "cover.png");

        const QString small = input("small.mkv");
        const QString tone = input("tone.wav");
        const QStringList h264{"-c:v", "libx264", "-g", "25"};
        const std::vector<Shape> table{
            {"transport.ts",
             QStringList{"-i", small, "-i", tone} + h264 + QStringList{"-c:a", "mp2", "-f", "mpegts"}},
            {"remuxed-transport.mkv", {"-copyts", "-i", input("transport.ts"), "-c", "copy"}},
            {"late-picture.mkv", QStringList{"-i", small, "-vf", "setpts=PTS-STARTPTS+0.48/TB"} + h264,
             false},
            {"cover.mkv", QStringList{"-i", small, "-i", tone} + h264 +
                              QStringList{"-c:a", "aac", "-attach", input("cover.png"), "-metadata:s:t",
                                          "mimetype=image/png"}},
            {"late-picture.mp4",
             QStringList{"-i", small, "-vf", "setpts=PTS-STARTPTS+0.5/TB", "-frames:v", "85", "-bf", "0",
                         "-video_track_timescale", "1000"} +
                 h264,
             false},
            {"late-picture-with-sound.mp4",
             QStringList{"-i", small, "-i", tone, "-vf", "setpts=PTS-STARTPTS+0.5/TB", "-c:a", "aac",
                         "-video_track_timescale", "1000"} +
                 h264},
            {"program.vob",
             {"-i", small, "-i", tone, "-c:v", "mpeg2video", "-g", "12", "-bf", "2", "-c:a", "mp2", "-f",
              "vob"}},
            {"b-frames.avi", {"-i", small, "-i", tone, "-c:v", "mpeg4", "-bf", "2", "-c:a", "mp2"}},
            {"plain.avi", {"-i", small, "-i", tone, "-c:v", "mpeg4", "-bf", "0", "-c:a", "mp2"}},
            {"flash.flv", {"-i", small, "-i", tone, "-c:v", "flv1", "-c:a", "adpcm_swf", "-ar", "44100"}},
            // WMA's decoder gives its first sound two packets late, stamped with the later packet's
            // time: ffprobe lists the tone 43 ms after the waveform hears it, and which of the two the
            // player plays is not settled here, so its tone is not compared.
            {"windows.wmv", {"-i", small, "-i", tone, "-c:v", "wmv2", "-c:a", "wmav2"}, false},
            {"pal-4-3.dv",
             {"-i", input("pal.mkv"), "-i", tone, "-c:v", "dvvideo", "-pix_fmt", "yuv420p", "-c:a",
              "pcm_s16le", "-ac", "2", "-f", "dv"}},
            {"wide-pixels-16-9.mp4", QStringList{"-i", input("sd.mkv"), "-vf", "setsar=64/45"} + h264, false},
            {"narrow-pixels-4-3.mkv", QStringList{"-i", input("sd.mkv"), "-vf", "setsar=16/15"} + h264,
             false},
        };
        shapes = new std::vector<Shown>();
        for (const Shape& shape : table) {
            ffmpeg(shape.arguments, shape.name);
            Shown shown{shape, *folder / shape.name, {}, {}, {}};
            shown.player = PlayerView::of(shown.file);
            const auto onPlayersClock = [&](std::vector<double> times) {
                for (double& time : times)
                    time -= shown.player.origin;
                return times;
            };
            shown.pictures = onPlayersClock(listedTimes(shown.file, "v:0"));
            if (shape.tone) shown.sounds = onPlayersClock(listedTimes(shown.file, "a:0"));
            shapes->push_back(std::move(shown));
        }
    }
    static void TearDownTestSuite() {
        delete shapes;
        delete folder;
    }

    static void ffmpeg(const QStringList& arguments, const char* output) {
        CommandLineMedia::run("ffmpeg",
                              QStringList{"-v", "error", "-y"} + arguments + QStringList{input(output)});
    }
    static QString input(const char* name) { return text(*folder / name); }

    // The pictures the player shows from `start` to `end`: those starting in that time.
    static std::vector<int> picturesBetween(const Shown& shown, double start, double end) {
        std::vector<int> indices;
        for (std::size_t index = 0; index < shown.pictures.size(); ++index)
            if (shown.pictures[index] >= start - 1e-6 && shown.pictures[index] < end - 1e-6)
                indices.push_back(static_cast<int>(index));
        return indices;
    }

    // Each row checked on its own: a row that stops early leaves the others checked.
    static void forEachShape(const std::function<void(const Shown&)>& check) {
        for (const Shown& shown : *shapes)
            check(shown);
    }

    static inline TestSupport::TempDir* folder = nullptr;
    static inline std::vector<Shown>* shapes = nullptr;
};

TEST_F(EveryReaderOfMediaTest, TheProbeCountsFromThePlayersZeroAndSeesThePlayersPicture) {
    forEachShape([&](const Shown& shown) {
        SCOPED_TRACE(shown.shape.name);
        ASSERT_TRUE(shown.player.opened);
        const auto media = FramewrightCore::MediaFile::open(shown.file);
        ASSERT_TRUE(media) << media.error().detail;
        EXPECT_NEAR(media->startTime(), shown.player.origin, 1e-6);

        const auto metadata = FramewrightCore::MediaMetadata::load(shown.file);
        ASSERT_TRUE(metadata.duration && metadata.width && metadata.height);
        // The picture's end on the player's clock; the sound may run a little past it.
        EXPECT_NEAR(*metadata.duration, shown.pictures.back() + frame, 0.1);
        EXPECT_EQ(*metadata.width, shown.player.width);
        EXPECT_EQ(*metadata.height, shown.player.height);
    });
}

TEST_F(EveryReaderOfMediaTest, ShotChangesLieOnThePicturesThePlayerShowsAtThem) {
    forEachShape([&](const Shown& shown) {
        SCOPED_TRACE(shown.shape.name);
        const auto cuts = ShotmarkDetector(0.5f).detect(shown.file, [](double, int) {});
        ASSERT_TRUE(cuts) << cuts.error().detail;
        ASSERT_EQ(cuts->size(), 3u);
        for (std::size_t shot = 1; shot <= 3; ++shot)
            EXPECT_NEAR((*cuts)[shot - 1], shown.pictures.at(shot * shotLength), frame + 1e-3) << shot;
    });
}

TEST_F(EveryReaderOfMediaTest, TheWaveformHearsTheToneWhenThePlayerPlaysIt) {
    const std::atomic<bool> goingOn{false};
    forEachShape([&](const Shown& shown) {
        if (!shown.shape.tone) return;
        SCOPED_TRACE(shown.shape.name);
        const double duration = FramewrightCore::MediaMetadata::load(shown.file).duration.value_or(0);
        const auto buckets = WaveformAccumulator::bucketCount(duration, 100.0);
        const auto levels = WaveformDecoder::read(shown.file, duration, buckets, 1, {}, goingOn);
        ASSERT_TRUE(levels) << levels.error().detail;
        const float loudest = *std::max_element(levels->begin(), levels->end());
        const auto first =
            std::find_if(levels->begin(), levels->end(), [&](float l) { return l > loudest / 2; });
        const double heard = static_cast<double>(first - levels->begin()) * duration / levels->size();
        EXPECT_NEAR(heard, shown.sounds.front() + toneStart, toneTolerance + duration / levels->size());
    });
}

TEST_F(EveryReaderOfMediaTest, TheBurnedInCopyHoldsEveryPictureAtItsShapeWithItsSubtitlesOnTime) {
    const std::vector<std::pair<double, double>> spans{{1.0, 1.5}, {2.2, 2.6}};
    forEachShape([&](const Shown& shown) {
        SCOPED_TRACE(shown.shape.name);
        BurnedInExporter::Request request{.source = shown.file,
                                          .style = SubtitleStyleProfile::defaultStyle(),
                                          .output = *folder / (std::string(shown.shape.name) + ".copy.mp4")};
        for (const auto& [start, end] : spans) {
            SubtitleEntry entry;
            entry.timeStart = start;
            entry.timeEnd = end;
            entry.lines = {"Sous-titre"};
            request.entries.push_back(entry);
        }
        BurnedInExporter exporter(PaintedOverlay::factory());
        const auto result = exporter.run(request);
        ASSERT_TRUE(result) << result.error().key << " " << result.error().detail;

        // Every picture of the source, then the last one held on each frame while the player plays on past
        // it: here never more than the 0.1 s the probe's test allows the sound to run on.
        const auto copy = ExportTest::probe(request.output);
        const int pictures = std::stoi(pictureCount(shown.file));
        const int copied = std::stoi(copy.video.value("nb_read_frames", "0"));
        EXPECT_GE(copied, pictures);
        EXPECT_LE(copied, pictures + static_cast<int>(std::ceil(0.1 / frame)));
        const double shownAspect = static_cast<double>(shown.player.width) / shown.player.height;
        const double copyAspect = copy.video.value("width", 0.0) / copy.video.value("height", 1.0);
        EXPECT_NEAR(copyAspect, shownAspect, 0.01);
        EXPECT_EQ(copy.video.value("sample_aspect_ratio", "1:1"), "1:1");

        std::vector<int> withText;
        std::vector<int> heldNotYellow;
        // The shots are red, green, blue and yellow: only a subtitle is white.
        ExportTest::forEachPicture(request.output, [&](int index, const QImage& picture) {
            const QRgb centre = picture.pixel(picture.width() / 2, picture.height() / 2);
            if (index >= pictures && !(qRed(centre) > 200 && qGreen(centre) > 200 && qBlue(centre) < 80))
                heldNotYellow.push_back(index);
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (const QRgb pixel = picture.pixel(x, y);
                        std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) > 200) {
                        withText.push_back(index);
                        return;
                    }
        });
        std::vector<int> expected;
        for (const auto& [start, end] : spans)
            for (const int index : picturesBetween(shown, start, end))
                expected.push_back(index);
        // A picture at a subtitle's edge may go either way; a shifted subtitle moves by several.
        ASSERT_FALSE(withText.empty());
        EXPECT_NEAR(withText.front(), expected.front(), 1);
        EXPECT_NEAR(withText.back(), expected.back(), 1);
        EXPECT_NEAR(static_cast<double>(withText.size()), static_cast<double>(expected.size()), 2);
        EXPECT_TRUE(heldNotYellow.empty()) << "a held picture is not the last one, from " << heldNotYellow[0];
    });
}

} // namespace
