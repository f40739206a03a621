#include "Shotmark/export/BurnedInExporter.h"
#include "Shotmark/export/MovieFormat.h"
#include "Shotmark/export/PaintedOverlay.h"

#include "MovieProbe.h"

#include "tests/FramewrightPlayer/FrameColours.h"
#include "tests/FramewrightPlayer/PlayerView.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestMedia.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

using namespace Shotmark;

namespace {

constexpr int sampleRate = 48000;

// A file's first sound track as ffmpeg plays it, on the player's clock.
struct HeardSound {
    std::vector<double> beeps; // when each one starts
    double end = 0;
};

// A beep starts at a sample louder than half its loudness after a tenth of a second without one.
std::vector<double> beepsIn(const std::vector<std::int16_t>& samples) {
    constexpr int loud = 32767 / 4;
    std::vector<double> starts;
    std::optional<std::size_t> lastLoud;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        if (std::abs(static_cast<int>(samples[index])) <= loud) continue;
        if (!lastLoud || index - *lastLoud > sampleRate / 10) starts.push_back(double(index) / sampleRate);
        lastLoud = index;
    }
    return starts;
}

// Each file's sound, all in one run of ffmpeg: every frame at its own time from the file's zero (ffmpeg's
// resampler fills a hole with silence and trims an overlap, as the player plays them), less libmpv's own
// start.
std::vector<HeardSound> hearEach(const std::vector<std::filesystem::path>& files) {
    const TestSupport::TempDir folder;
    QStringList inputs{"-copyts"};
    std::vector<ExportTest::FfmpegOutput> outputs;
    for (const auto& file : files) {
        inputs << "-i" << QString::fromStdString(file.string());
        outputs.push_back({{"-map", QString("%1:a:0").arg(outputs.size()), "-af",
                            "aresample=async=1:min_hard_comp=0.001:first_pts=0", "-ac", "1", "-ar",
                            QString::number(sampleRate), "-c:a", "pcm_s16le", "-f", "s16le"},
                           folder / (std::to_string(outputs.size()) + ".raw")});
    }
    ExportTest::makeWithFfmpeg(inputs, outputs);
    std::vector<HeardSound> heard;
    for (std::size_t index = 0; index < files.size(); ++index) {
        QFile raw(QString::fromStdString(outputs[index].file.string()));
        EXPECT_TRUE(raw.open(QIODevice::ReadOnly)) << files[index];
        const QByteArray bytes = raw.readAll();
        std::vector<std::int16_t> samples(static_cast<std::size_t>(bytes.size()) / 2);
        std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
        const double origin = PlayerView::of(files[index]).origin;
        HeardSound sound{beepsIn(samples), double(samples.size()) / sampleRate - origin};
        for (double& beep : sound.beeps)
            beep -= origin;
        heard.push_back(std::move(sound));
    }
    return heard;
}

std::vector<TestMedia::Tone> beepsAt(const std::vector<double>& starts) {
    std::vector<TestMedia::Tone> tones;
    for (const double start : starts)
        tones.push_back(
            {.startSeconds = start, .durationSeconds = 0.2, .frequencyHz = 1000, .amplitude = 0.5});
    return tones;
}

// Which source picture a copied one shows: each source picture is painted in a colour of its own.
int sourcePictureOf(const QImage& picture) {
    const QRgb centre = picture.pixel(picture.width() / 2, picture.height() / 2);
    return FrameColours::frameOfColour({static_cast<unsigned char>(qRed(centre)),
                                        static_cast<unsigned char>(qGreen(centre)),
                                        static_cast<unsigned char>(qBlue(centre))});
}

} // namespace

// A sound with a hole in its times (a recording with a dropout, files joined) and one that starts 3 s
// after the picture, in Matroska and MP4, copied whole through H.264 and ProRes and over a loop. Each beep
// of the copy is where the player plays the source's against the pictures: as far from the copy's first
// picture as from the source picture it shows, within a tenth of a picture; a whole copy's sound lasts
// as long against its pictures.
TEST(CopiedSound, EachBeepOfTheCopyIsWhereThePlayerPlaysTheSourcesAgainstThePictures) {
    const TestSupport::TempDir folder;
    struct Shape {
        std::string name;
        TestMedia::AudioSpec sound;
    };
    std::vector<Shape> shapes;
    for (const auto& [container, codec] :
         {std::pair{".mkv", TestMedia::AudioCodec::FLAC}, {".mp4", TestMedia::AudioCodec::AAC}}) {
        shapes.push_back({std::string("hole") + container,
                          {.durationSeconds = 4,
                           .hole = TestMedia::TimestampHole{2, 2},
                           .tones = beepsAt({1.0, 4.5}),
                           .codec = codec}});
        shapes.push_back(
            {std::string("late") + container,
             {.durationSeconds = 3, .startSeconds = 3, .tones = beepsAt({3.5, 5.5}), .codec = codec}});
    }
    struct Copy {
        std::size_t source;
        std::filesystem::path movie;
        bool whole;
    };
    std::vector<std::filesystem::path> sources;
    std::vector<Copy> copies;
    for (const Shape& shape : shapes) {
        TestMedia::VideoSpec video{.width = 64, .height = 36, .frameCount = 150};
        for (int frame = 0; frame < video.frameCount; ++frame)
            video.shots.push_back({frame, FrameColours::colourOfFrame(frame)});
        sources.push_back(folder / shape.name);
        TestMedia::writeMedia(sources.back(), {video, {shape.sound}});
        for (const auto& [preset, loop] :
             {std::pair{ExportPreset::h264High, std::optional<FramewrightCore::LoopRegion>()},
              {ExportPreset::prores422, std::nullopt},
              {ExportPreset::h264High, FramewrightCore::LoopRegion{1.5, 5.2}}}) {
            BurnedInExporter::Request request{.source = sources.back(),
                                              .style = SubtitleStyleProfile::defaultStyle(),
                                              .output =
                                                  folder / (std::to_string(copies.size()) + "." +
                                                            MovieFormat::forPreset(preset).fileExtension),
                                              .preset = preset,
                                              .loop = loop};
            const auto result = BurnedInExporter(PaintedOverlay::factory()).run(request);
            ASSERT_TRUE(result) << shape.name << ": " << result.error().key << " " << result.error().detail;
            copies.push_back({sources.size() - 1, request.output, !loop});
        }
    }
    std::vector<ExportTest::Decoding> decodings;
    std::vector<std::filesystem::path> files = sources;
    for (const auto& source : sources)
        decodings.push_back({source});
    for (const Copy& copy : copies) {
        decodings.push_back({copy.movie});
        files.push_back(copy.movie);
    }
    const auto shown = ExportTest::decodeEachWithFfmpeg(decodings);
    const auto heard = hearEach(files);

    for (std::size_t index = 0; index < shapes.size(); ++index) {
        SCOPED_TRACE(shapes[index].name);
        // The player, the waveform and ffmpeg hear the source's beeps at their own times.
        const auto& beeps = heard[index].beeps;
        const auto& tones = shapes[index].sound.tones;
        ASSERT_EQ(beeps.size(), tones.size());
        for (std::size_t beep = 0; beep < beeps.size(); ++beep)
            EXPECT_NEAR(beeps[beep], tones[beep].startSeconds, 0.002);
        EXPECT_NEAR(heard[index].end, 6.0, 0.03);
    }
    for (std::size_t index = 0; index < copies.size(); ++index) {
        const Copy& copy = copies[index];
        SCOPED_TRACE(testing::Message()
                     << shapes[copy.source].name << " copied to " << copy.movie.filename());
        const auto& sourcePictures = shown[copy.source].pictures;
        const auto& copiedPictures = shown[sources.size() + index].pictures;
        ASSERT_FALSE(copiedPictures.empty());
        const int first = sourcePictureOf(copiedPictures.front().image);
        ASSERT_LT(static_cast<std::size_t>(first), sourcePictures.size());
        const double sourceStart = sourcePictures[static_cast<std::size_t>(first)].time;
        const double copyStart = copiedPictures.front().time;
        const double copyLength = copiedPictures.back().time - copyStart + 0.04;
        std::vector<double> expected;
        for (const double beep : heard[copy.source].beeps)
            if (beep >= sourceStart && beep < sourceStart + copyLength)
                expected.push_back(beep - sourceStart);
        const HeardSound& copied = heard[sources.size() + index];
        ASSERT_EQ(copied.beeps.size(), expected.size());
        for (std::size_t beep = 0; beep < expected.size(); ++beep)
            EXPECT_NEAR(copied.beeps[beep] - copyStart, expected[beep], 0.004) << "beep " << beep;
        if (copy.whole) {
            EXPECT_NEAR(copied.end - copyStart, heard[copy.source].end - sourceStart, 0.03);
        }
    }
}
