#include "Shotmark/export/BurnedInExporter.h"
#include "Shotmark/export/MovieFormat.h"
#include "Shotmark/export/PaintedOverlay.h"
#include "Shotmark/export/ProResOverlayExporter.h"
#include "Shotmark/export/TIFFOverlayExporter.h"

#include "FramewrightCore/MediaMetadata.h"

#include "MovieProbe.h"
#include "OverlayPictureProbe.h"
#include "ShownAndHeard.h"

#include "Platform/AtomicFile.h"
#include "tests/FramewrightPlayer/PlayerView.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestMedia.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <tuple>

using namespace Shotmark;
using ExportTest::paletteColour;
using ExportTest::paletteIndex;
using ExportTest::showsText;

namespace {

SubtitleEntry subtitle(double start, double end, std::string text) {
    SubtitleEntry entry;
    entry.timeStart = start;
    entry.timeEnd = end;
    entry.lines = {std::move(text)};
    return entry;
}

TestMedia::MediaSpec clip(int width, int height, int frames, int rateNumerator = 25,
                          int rateDenominator = 1) {
    TestMedia::VideoSpec video;
    video.width = width;
    video.height = height;
    video.frameCount = frames;
    video.frameRateNumerator = rateNumerator;
    video.frameRateDenominator = rateDenominator;
    video.shots = {{0, {20, 40, 110}}};
    TestMedia::AudioSpec sound;
    sound.durationSeconds = video.durationSeconds();
    sound.tones = {{0, video.durationSeconds(), 440}};
    return {video, {sound}};
}

std::vector<int> framesWithText(const std::filesystem::path& movie) {
    std::vector<int> frames;
    ExportTest::forEachPicture(movie, [&](int index, const QImage& picture) {
        if (showsText(picture)) frames.push_back(index);
    });
    return frames;
}

std::vector<TestMedia::Shot> oneShotPerFrame(int frames) {
    std::vector<TestMedia::Shot> shots;
    for (int frame = 0; frame < frames; ++frame)
        shots.push_back({frame, paletteColour(frame)});
    return shots;
}

// The picture shown at `seconds` is the last one starting at or before it; a copied loop runs from the
// picture nearest its start to the one before the picture nearest its end (the source's end counting as
// one), as whole frames are snapped to.
// The frames of a copy of `count` pictures from `first`, at 25 a second: each picture on every frame from its
// own time to the next picture's, the last of the source on `held` more; the picture and its time on the
// source's clock.
std::vector<std::pair<std::size_t, double>>
framesOfTheCopy(const std::vector<ExportTest::DecodedPicture>& pictures, std::size_t first, std::size_t count,
                long held) {
    std::vector<std::pair<std::size_t, double>> frames;
    for (std::size_t picture = first; picture < first + count; ++picture) {
        const double from = pictures[picture].time;
        const double until = picture + 1 < pictures.size() ? pictures[picture + 1].time
                                                           : from + 0.04 * static_cast<double>(1 + held);
        for (int frame = 0; from + 0.04 * frame < until - 0.02; ++frame)
            frames.emplace_back(picture, from + 0.04 * frame);
    }
    return frames;
}

std::pair<std::size_t, std::size_t> loopPictures(const std::vector<ExportTest::DecodedPicture>& pictures,
                                                 const FramewrightCore::LoopRegion& loop) {
    std::vector<double> boundaries;
    for (const auto& picture : pictures)
        boundaries.push_back(picture.time);
    boundaries.push_back(2 * pictures.back().time - pictures[pictures.size() - 2].time);
    const auto nearest = [&](double seconds) {
        std::size_t best = 0;
        for (std::size_t index = 1; index < boundaries.size(); ++index)
            if (std::abs(boundaries[index] - seconds) <= std::abs(boundaries[best] - seconds)) best = index;
        return best;
    };
    const std::size_t first = nearest(loop.start);
    return {first, nearest(loop.end) - first};
}

// Notes how far the export had gone when it drew its first picture.
class ProgressAtFirstPicture final : public FrameOverlay {
public:
    ProgressAtFirstPicture(std::unique_ptr<FrameOverlay> drawn, const ExportProgress& progress,
                           std::optional<double>& noted)
        : drawn_(std::move(drawn)), progress_(progress), noted_(noted) {}
    bool moveTo(double time) override {
        if (!noted_) noted_ = progress_.fraction();
        return drawn_->moveTo(time);
    }
    Rows rows() const override { return drawn_->rows(); }
    bool changed() const override { return drawn_->changed(); }
    void paint(BgraPicture& rows) const override { drawn_->paint(rows); }

private:
    std::unique_ptr<FrameOverlay> drawn_;
    const ExportProgress& progress_;
    std::optional<double>& noted_;
};

class BurnedInExporterTest : public ::testing::Test {
protected:
    TestSupport::TempDir folder;

    BurnedInExporter::Request request(const std::filesystem::path& source, ExportPreset preset,
                                      std::vector<SubtitleEntry> entries) {
        return {.source = source,
                .entries = std::move(entries),
                .style = SubtitleStyleProfile::defaultStyle(),
                .output = folder / ("out." + MovieFormat::forPreset(preset).fileExtension),
                .preset = preset};
    }
};

} // namespace

TEST_F(BurnedInExporterTest, EachFormatCarriesItsCodecPicturesSoundAndColourTags) {
    const auto source = folder / "source.mp4";
    TestMedia::writeMedia(source, clip(640, 360, 10));
    // The ProRes decoder gives 4444 pictures in 12 bits, whatever depth they were encoded from.
    struct Expected {
        ExportPreset preset;
        const char* codec;
        const char* tag;
        const char* pixelFormat;
        const char* audioCodec;
    };
    for (const Expected& expected :
         {Expected{ExportPreset::h264High, "h264", "avc1", "yuv420p", "aac"},
          Expected{ExportPreset::hevcHigh, "hevc", "hvc1", "yuv420p", "aac"},
          Expected{ExportPreset::prores422, "prores", "apcn", "yuv422p10le", "pcm_s16le"},
          Expected{ExportPreset::prores4444, "prores", "ap4h", "yuv444p12le", "pcm_s16le"}}) {
        SCOPED_TRACE(rawValue(expected.preset));
        BurnedInExporter exporter(PaintedOverlay::factory());
        const auto asked = request(source, expected.preset, {subtitle(0.12, 0.28, "Sous-titre")});
        const auto result = exporter.run(asked);
        ASSERT_TRUE(result) << result.error().key << " " << result.error().detail;
        EXPECT_EQ(exporter.progress().fraction(), 1);
        EXPECT_FALSE(exporter.progress().isExporting());

        const auto movie = ExportTest::probe(asked.output);
        EXPECT_EQ(movie.video.value("codec_name", ""), expected.codec);
        EXPECT_EQ(movie.video.value("codec_tag_string", ""), expected.tag);
        EXPECT_EQ(movie.video.value("pix_fmt", ""), expected.pixelFormat);
        EXPECT_EQ(movie.video.value("width", 0), 640);
        EXPECT_EQ(movie.video.value("height", 0), 360);
        EXPECT_EQ(movie.video.value("nb_read_frames", ""), "10");
        EXPECT_NEAR(std::stod(movie.video.value("duration", "0")), 0.4, 1e-6);
        // The source is an untagged 640x360 picture: the player reads it with the BT.601 matrix,
        // so the copy keeps that matrix and says so.
        EXPECT_EQ(movie.video.value("color_space", ""), "bt470bg");
        EXPECT_EQ(movie.video.value("color_primaries", ""), "bt709");
        EXPECT_EQ(movie.video.value("color_transfer", ""), "bt709");
        EXPECT_EQ(movie.audio.value("codec_name", ""), expected.audioCodec);
        EXPECT_NEAR(std::stod(movie.audio.value("duration", "0")), 0.4, 0.03);
        EXPECT_EQ(framesWithText(asked.output), (std::vector<int>{3, 4, 5, 6}));
        if (expected.preset == ExportPreset::h264High)
            ExportTest::forEachPicture(asked.output, [](int index, const QImage& picture) {
                if (index == 4) ExportTest::keepForReview(picture, "burned-in-h264.png");
            });
    }
}

TEST_F(BurnedInExporterTest, LoopExportsItsWholeFramesWithSubtitlesOnTheirFrames) {
    const auto source = folder / "ntsc.mov";
    TestMedia::writeMedia(source, clip(320, 180, 420, 30000, 1001));
    auto asked =
        request(source, ExportPreset::h264High,
                {subtitle(9.0, 10.2, "avant"), subtitle(10.5, 11.0, "dedans"), subtitle(11.9, 13, "apres")});
    asked.loop = FramewrightCore::LoopRegion{10.0, 12.0};
    BurnedInExporter exporter(PaintedOverlay::factory());
    const auto result = exporter.run(asked);
    ASSERT_TRUE(result) << result.error().key << " " << result.error().detail;

    const auto movie = ExportTest::probe(asked.output);
    EXPECT_EQ(movie.video.value("nb_read_frames", ""), "60");
    EXPECT_EQ(movie.video.value("r_frame_rate", ""), "30000/1001");
    EXPECT_NEAR(std::stod(movie.video.value("duration", "0")), 2.002, 1e-6);
    EXPECT_NEAR(std::stod(movie.audio.value("duration", "0")), 2.002, 0.05);

    // Movie frame n shows project time (300 + n) × 1001 / 30000.
    std::vector<int> expected;
    for (int n = 0; n < 60; ++n) {
        const double t = (300 + n) * 1001.0 / 30000.0;
        if ((t >= 9.0 && t < 10.2) || (t >= 10.5 && t < 11.0) || (t >= 11.9 && t < 13)) expected.push_back(n);
    }
    EXPECT_EQ(framesWithText(asked.output), expected);
}

TEST_F(BurnedInExporterTest, SeparateSoundAndWatermarkGoIntoEveryFrame) {
    auto silent = clip(320, 180, 25);
    silent.audioTracks.clear();
    const auto source = folder / "silent.mp4";
    TestMedia::writeMedia(source, silent);
    const auto sound = folder / "sound.wav";
    TestMedia::writeMedia(
        sound,
        {std::nullopt, {TestMedia::AudioSpec{.durationSeconds = 3, .codec = TestMedia::AudioCodec::PCM16}}});

    auto asked = request(source, ExportPreset::prores422, {});
    asked.separateAudio = sound;
    WatermarkSettings watermark;
    watermark.enabled = true;
    watermark.text = "{filename}";
    watermark.position = WatermarkPosition::center;
    watermark.opacity = 1;
    asked.watermark = watermark;
    BurnedInExporter exporter(PaintedOverlay::factory());
    const auto result = exporter.run(asked);
    ASSERT_TRUE(result) << result.error().key << " " << result.error().detail;

    const auto movie = ExportTest::probe(asked.output);
    EXPECT_EQ(movie.audio.value("codec_name", ""), "pcm_s16le");
    EXPECT_NEAR(std::stod(movie.audio.value("duration", "0")), 1.0, 0.03);
    int frames = 0;
    ExportTest::forEachPicture(asked.output, [&](int, const QImage& picture) {
        ++frames;
        const QImage middle = picture.copy(100, 70, 120, 40);
        EXPECT_FALSE(ExportTest::boundsWhere(middle, [](QRgb p) {
                         return qRed(p) > 200 && qGreen(p) > 200;
                     }).isEmpty());
    });
    EXPECT_EQ(frames, 25);

    asked.watermark->text.clear();
    asked.output = folder / "plain.mov";
    ASSERT_TRUE(BurnedInExporter(PaintedOverlay::factory()).run(asked));
    ExportTest::forEachPicture(asked.output, [&](int, const QImage& picture) {
        EXPECT_TRUE(ExportTest::boundsWhere(picture, [](QRgb p) { return qRed(p) > 200; }).isEmpty());
    });
}

TEST_F(BurnedInExporterTest, RotatedSourceIsTurnedUprightWithoutARotationTag) {
    auto spec = clip(160, 90, 5);
    spec.video->rotationDegrees = 90;
    spec.video->blackBarHeight = 10;
    const auto source = folder / "portrait.mp4";
    TestMedia::writeMedia(source, spec);
    const auto asked = request(source, ExportPreset::h264High, {});
    BurnedInExporter exporter(PaintedOverlay::factory());
    ASSERT_TRUE(exporter.run(asked));

    const auto movie = ExportTest::probe(asked.output);
    EXPECT_EQ(movie.video.value("width", 0), 90);
    EXPECT_EQ(movie.video.value("height", 0), 160);
    EXPECT_FALSE(movie.video.contains("side_data_list"));
    // The bars at the top and bottom of the stored picture now run down its sides.
    ExportTest::forEachPicture(asked.output, [](int, const QImage& picture) {
        EXPECT_LT(qBlue(picture.pixel(2, 80)), 30);
        EXPECT_LT(qBlue(picture.pixel(87, 80)), 30);
        EXPECT_GT(qBlue(picture.pixel(45, 80)), 80);
    });
}

TEST_F(BurnedInExporterTest, CancelLeavesNoMovieAndKeepsTheOlderFile) {
    const auto source = folder / "short.mp4";
    TestMedia::writeMedia(source, clip(320, 180, 25));
    const auto asked = request(source, ExportPreset::h264High, {subtitle(0, 1, "texte")});
    const auto older = folder.write("out.mp4", "older movie");
    BurnedInExporter* running = nullptr;
    BurnedInExporter exporter([&](const OverlayScene& scene) {
        running->progress().cancel();
        return PaintedOverlay::make(scene);
    });
    running = &exporter;
    const auto result = exporter.run(asked);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().key, "export.cancelled");
    EXPECT_EQ(TestSupport::readFile(older), "older movie");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}),
              2); // source and older file
}

// A loop near the end of a program stream is reached by reading and decoding the stream from its start
// (its packets carry few times of their own): the progress moves while it is, not only as the loop is
// written.
TEST_F(BurnedInExporterTest, TheProgressMovesWhileALoopOfAProgramStreamIsReachedFromItsStart) {
    const auto source = folder / "ninety-seconds.vob";
    ExportTest::makeWithFfmpeg(
        {"-f", "lavfi", "-i", "testsrc=s=64x36:r=25:d=90", "-f", "lavfi", "-i",
         "sine=d=90:sample_rate=48000"},
        {{{"-c:v", "mpeg2video", "-g", "12", "-q:v", "2", "-c:a", "ac3", "-f", "vob"}, source}});
    auto asked = request(source, ExportPreset::prores422, {subtitle(86.5, 87.5, "texte")});
    asked.loop = FramewrightCore::LoopRegion{86, 88};
    std::optional<double> atFirstPicture;
    BurnedInExporter* running = nullptr;
    BurnedInExporter exporter([&](const OverlayScene& scene) {
        return std::make_unique<ProgressAtFirstPicture>(PaintedOverlay::make(scene), running->progress(),
                                                        atFirstPicture);
    });
    running = &exporter;
    const auto result = exporter.run(asked);
    ASSERT_TRUE(result) << result.error().detail;
    ASSERT_TRUE(atFirstPicture);
    // Reading 86 s of the stream and decoding them is most of the work; writing 2 s is the rest.
    EXPECT_GT(*atFirstPicture, 0.5);
    EXPECT_EQ(exporter.progress().fraction(), 1);
}

// Each refusal says what is wrong with the source and writes nothing, an older movie of the name kept. A
// damaged source used to give "success" with frames missing (29 of 50), a 1 × 1 video the message of a
// missing video track.
TEST_F(BurnedInExporterTest, SourcesThatCannotGiveAWholeMovieAreRefusedWithTheirOwnMessage) {
    const auto sound = folder / "sound.wav";
    TestMedia::writeMedia(sound,
                          {std::nullopt, {TestMedia::AudioSpec{.codec = TestMedia::AudioCodec::PCM16}}});
    // Matroska states its duration in its header; the end of the pictures is cut away.
    const auto damaged = folder / "damaged.mkv";
    TestMedia::writeMedia(damaged, clip(320, 180, 50));
    std::filesystem::resize_file(damaged, std::filesystem::file_size(damaged) * 3 / 5);
    // A video stream that holds no picture.
    const auto empty = folder / "empty.mp4";
    auto noPicture = clip(320, 180, 0);
    noPicture.audioTracks.front().durationSeconds = 1;
    TestMedia::writeMedia(empty, noPicture);
    const char* sourceDir = std::getenv("SHOTMARK_SOURCE_DIR");
    ASSERT_TRUE(sourceDir);
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {sound, "export.noVideoTrack"},
        {empty, "export.noVideoTrack"},
        // Eight pictures, two at each time: a movie shows one picture at a time.
        {std::filesystem::path(sourceDir) / "tests/Shotmark/export/fixtures/shared-times.mkv",
         "export.picturesNotKept %lld %lld"},
        {std::filesystem::path(sourceDir) / "tests/Shotmark/export/fixtures/one-pixel.mov",
         "export.videoTooSmall"},
        {damaged, "export.sourceDamaged %lld %lld"},
    };
    const auto older = folder.write("out.mp4", "older movie");
    const auto files = [&] { return std::distance(std::filesystem::directory_iterator(folder.path()), {}); };
    const auto filesBefore = files();
    for (const auto& [source, key] : cases) {
        BurnedInExporter exporter(PaintedOverlay::factory());
        const auto result = exporter.run(request(source, ExportPreset::h264High, {subtitle(0, 1, "texte")}));
        ASSERT_FALSE(result) << source;
        EXPECT_EQ(result.error().key, key) << source;
        EXPECT_EQ(TestSupport::readFile(older), "older movie") << source;
        EXPECT_EQ(files(), filesBefore) << source;
    }
}

// An output named like the source or its separate sound would replace it once done.
TEST_F(BurnedInExporterTest, AMovieNeverReplacesTheMediaItIsMadeFrom) {
    const auto source = folder / "clip.mp4";
    TestMedia::writeMedia(source, clip(320, 180, 5));
    const auto sound = folder / "sound.wav";
    TestMedia::writeMedia(sound,
                          {std::nullopt, {TestMedia::AudioSpec{.codec = TestMedia::AudioCodec::PCM16}}});
    const auto sizes = [&] {
        return std::pair(std::filesystem::file_size(source), std::filesystem::file_size(sound));
    };
    const auto before = sizes();
    for (const auto& output : {source, folder / "." / "clip.mp4", sound}) {
        auto asked = request(source, ExportPreset::h264High, {subtitle(0, 1, "texte")});
        asked.separateAudio = sound;
        asked.output = output;
        BurnedInExporter exporter(PaintedOverlay::factory());
        const auto result = exporter.run(asked);
        ASSERT_FALSE(result) << output;
        EXPECT_EQ(result.error().key, "export.outputIsSource") << output;
        EXPECT_EQ(sizes(), before) << output;
    }
}

// A temporary movie left by a killed export goes at the next export to that folder, and a name at the
// file system's limit of 255 bytes can be written (the hidden temporary name used to exceed it).
TEST_F(BurnedInExporterTest, LongNamesWorkAndAKilledExportLeavesNothingBehindForLong) {
    const auto source = folder / "short.mp4";
    TestMedia::writeMedia(source, clip(320, 180, 5));
    auto asked = request(source, ExportPreset::h264High, {});
    asked.output = folder / (std::string(251, 'n') + ".mp4");
    const auto killed = Platform::AtomicFile::temporaryPath(folder / "earlier.mp4");
    std::filesystem::copy_file(source, killed);
    std::filesystem::last_write_time(killed,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));

    BurnedInExporter exporter(PaintedOverlay::factory());
    const auto result = exporter.run(asked);
    ASSERT_TRUE(result) << result.error().detail;
    EXPECT_EQ(ExportTest::probe(asked.output).video.value("nb_read_frames", ""), "5");
    EXPECT_FALSE(std::filesystem::exists(killed));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2); // source and movie
}

// A source as it comes: its first picture late or off the frames counted from zero, its pictures
// unevenly spaced, in MP4 and Matroska. The copy, whole or over a loop, has the source's pictures in
// order, as ffmpeg decodes them, each from its own time on every frame of the source's rate until the
// next one's, the sound where it was against them and each subtitle on the frames its times cover.
TEST_F(BurnedInExporterTest, EveryPictureOfTheSourceIsCopiedAtItsOwnTimeWithItsSubtitles) {
    struct Shape {
        const char* name;
        int frames;
        int rateNumerator = 25;
        int rateDenominator = 1;
        double startSeconds = 0;
        bool sound = true;
        bool variable = false;
        double soundStart = 0;
        ExportPreset preset = ExportPreset::h264High;
        std::vector<FramewrightCore::LoopRegion> loops{};
    };
    const Shape shapes[] = {
        {"steady.mp4", 50, 25, 1, 0, true, false, 0, ExportPreset::h264High, {{0.51, 1.51}}},
        {"film.mkv", 48, 24000, 1001, 0, true, false, 0, ExportPreset::prores422, {}},
        {"late.mp4", 40, 25, 1, 0.5, true, false, 0, ExportPreset::h264High, {{1.01, 1.81}}},
        {"late.mkv", 40, 25, 1, 0.5, true, false, 0, ExportPreset::prores422, {}},
        {"late-alone.mp4", 40, 25, 1, 0.5, false, false, 0, ExportPreset::h264High, {}},
        {"late-alone.mkv", 40, 25, 1, 0.5, false, false, 0, ExportPreset::h264High, {{1.01, 1.81}}},
        {"one-frame-late.mp4", 30, 25, 1, 0.04, true, false, 0, ExportPreset::h264High, {{0.31, 0.91}}},
        {"late-sound.mov", 25, 25, 1, 0, true, false, 0.4, ExportPreset::prores422, {}},
        {"variable.mp4", 60, 25, 1, 0, true, true, 0, ExportPreset::h264High, {{0.2, 1.2}, {2.0, 4.0}}},
        {"variable.mkv", 60, 25, 1, 0, true, true, 0, ExportPreset::prores422, {{2.0, 4.0}}},
    };
    const std::vector<SubtitleEntry> subtitles = {subtitle(0.41, 0.81, "un"), subtitle(1.3, 1.7, "deux"),
                                                  subtitle(2.5, 3.3, "trois"), subtitle(4.5, 5.0, "quatre")};
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        TestMedia::VideoSpec video{.width = 320,
                                   .height = 180,
                                   .frameRateNumerator = shape.rateNumerator,
                                   .frameRateDenominator = shape.rateDenominator,
                                   .frameCount = shape.frames,
                                   .shots = oneShotPerFrame(shape.frames)};
        video.startSeconds = shape.startSeconds;
        // 40 frames 0.04 s apart, then 20 frames 0.2 s apart.
        if (shape.variable)
            for (int frame = 0; frame < shape.frames; ++frame)
                video.frameTicks.push_back(frame < 40 ? frame : 39 + 5 * (frame - 39));
        const auto source = folder / shape.name;
        TestMedia::MediaSpec spec{video, {}};
        if (shape.sound)
            spec.audioTracks.push_back({.durationSeconds = video.endSeconds(),
                                        .startSeconds = shape.soundStart,
                                        .codec = source.extension() == ".mkv" ? TestMedia::AudioCodec::FLAC
                                                                              : TestMedia::AudioCodec::AAC});
        TestMedia::writeMedia(source, spec);

        // Each copy, whole or over a loop, goes to its own file: all are decoded with the source at once.
        std::vector<std::optional<FramewrightCore::LoopRegion>> scopes{std::nullopt};
        scopes.insert(scopes.end(), shape.loops.begin(), shape.loops.end());
        std::vector<ExportTest::Decoding> decodings{{source}};
        std::vector<std::optional<FramewrightCore::LoopRegion>> copiedScopes;
        for (const auto& loop : scopes) {
            auto asked = request(source, shape.preset, subtitles);
            asked.loop = loop;
            asked.output =
                folder / (std::to_string(decodings.size()) + "-" + asked.output.filename().string());
            const auto result = BurnedInExporter(PaintedOverlay::factory()).run(asked);
            EXPECT_TRUE(result) << result.error().key << " " << result.error().detail;
            if (!result) continue;
            decodings.push_back({asked.output});
            copiedScopes.push_back(loop);
        }
        const auto decoded = ExportTest::decodeEachWithFfmpeg(decodings);
        const auto& pictures = decoded.front().pictures;
        ASSERT_EQ(pictures.size(), static_cast<std::size_t>(shape.frames));

        for (std::size_t copy = 0; copy < copiedScopes.size(); ++copy) {
            const auto& loop = copiedScopes[copy];
            SCOPED_TRACE(loop ? testing::Message() << "loop " << loop->start << "-" << loop->end
                              : testing::Message() << "whole");
            const auto [first, count] =
                loop ? loopPictures(pictures, *loop) : std::pair{std::size_t{0}, pictures.size()};
            const auto& copied = decoded[copy + 1].pictures;
            // Sound that starts late runs on as long past the last picture: the whole copy holds that
            // picture, a frame of the source's rate after another, until the sound ends.
            const auto held = loop || !shape.sound ? 0 : std::lround(shape.soundStart * 25);
            const double movieStart = loop ? pictures[first].time : 0;
            const auto frames = framesOfTheCopy(pictures, first, count, held);
            EXPECT_EQ(copied.size(), frames.size());
            if (copied.size() != frames.size()) continue;
            for (std::size_t index = 0; index < frames.size(); ++index) {
                const auto [picture, time] = frames[index];
                SCOPED_TRACE(testing::Message() << "picture " << picture << " at " << time);
                EXPECT_EQ(paletteIndex(copied[index].image), paletteIndex(pictures[picture].image));
                EXPECT_NEAR(copied[index].time, time - movieStart, 0.0011);
                bool covered = false;
                bool atAnEnd = false;
                for (const auto& entry : subtitles) {
                    covered = covered || (entry.timeStart <= time && time < entry.timeEnd);
                    for (const double end : {entry.timeStart, entry.timeEnd})
                        atAnEnd = atAnEnd || std::abs(end - time) < 0.04;
                }
                if (!atAnEnd) {
                    EXPECT_EQ(showsText(copied[index].image), covered);
                }
            }
            if (shape.sound && !loop) {
                const auto& before = decoded.front().starts;
                const auto& after = decoded[copy + 1].starts;
                ASSERT_TRUE(after.video && after.audio);
                EXPECT_NEAR(*after.video - *after.audio, *before.video - *before.audio, 0.03);
            }
        }
    }
}

namespace {

// Media as broadcasters and archives hand them over, made once with the ffmpeg command line from 100
// pictures at 25 a second, picture n in palette colour n mod 27 with a black band down its right quarter
// (a picture cut short or read past its end loses it). Each is copied whole; every copied picture must be
// its source picture as ffmpeg decodes it (libmpv shows it so: pictures its packets leave unstamped at
// the decoder's time), at the time ffprobe lists less libmpv's own start, and whole at the shape the
// player shows it, fitted into the copy's size (that of the first picture); the subtitles on the
// pictures the player shows at their times.
class CopyOfMediaAsItComes : public ::testing::Test {
protected:
    // A shape's file and its pictures as ffprobe lists them.
    struct Shape {
        std::filesystem::path source;
        ExportTest::ShownMovie listed;
    };

    // Made in three runs of ffmpeg, as each run costs more to start than these pictures to encode: the
    // pictures, every shape from them, the Matroska copies of two joined streams. Each shape is listed
    // once for every test.
    static void SetUpTestSuite() {
        folder = new TestSupport::TempDir();
        const QString band = "drawbox=x=iw*3/4:y=0:w=iw/4:h=ih:color=black:t=fill";
        ExportTest::makeWithFfmpeg({"-f", "lavfi", "-i",
                                    "color=c=black:s=320x180:r=25:d=4,format=rgb24,geq=r='20+80*mod(N,3)':"
                                    "g='20+80*mod(floor(N/3),3)':b='20+80*mod(floor(N/9),3)'," +
                                        band},
                                   {{{"-c:v", "ffv1"}, *folder / "pictures.mkv"}});
        std::vector<ExportTest::FfmpegOutput> fromPictures;
        // A capture across a programme boundary: two transport streams joined, the second one's clock
        // going on from the first's end, its pictures another size (or shape).
        const std::tuple<const char*, const char*, const char*> joined[] = {
            {"shrinking", "320:180", "160:90"},
            {"growing", "160:90", "320:180"},
            {"narrowing", "320:180", "120:90"}};
        for (const auto& [name, first, second] : joined)
            for (auto& half : transportStreamHalves(name, first, second))
                fromPictures.push_back(std::move(half));
        const auto programStream = [](const char* name, const char* codec, const char* bFrames,
                                      const char* muxer) {
            return ExportTest::FfmpegOutput{
                {"-vf", "scale=160:90", "-c:v", codec, "-bf", bFrames, "-q:v", "2", "-f", muxer},
                *folder / name};
        };
        fromPictures.push_back(programStream("mpeg1.mpg", "mpeg1video", "2", "mpeg"));
        fromPictures.push_back(programStream("mpeg1-without-b-frames.mpg", "mpeg1video", "0", "mpeg"));
        fromPictures.push_back(programStream("mpeg2.mpg", "mpeg2video", "2", "dvd"));
        fromPictures.push_back(programStream("mpeg2-without-b-frames.mpg", "mpeg2video", "0", "dvd"));
        fromPictures.push_back(programStream("dvd.vob", "mpeg2video", "2", "vob"));
        fromPictures.push_back(programStream("dvd-without-b-frames.vob", "mpeg2video", "0", "vob"));
        ExportTest::makeWithFfmpeg({"-i", input("pictures.mkv")}, fromPictures);
        for (const auto& [name, first, second] : joined) {
            std::ofstream whole(*folder / (std::string(name) + ".ts"), std::ios::binary);
            for (const auto* half : {"-first.ts", "-second.ts"})
                whole << std::ifstream(*folder / (name + std::string(half)), std::ios::binary).rdbuf();
        }
        ExportTest::makeWithFfmpeg({"-i", input("shrinking.ts"), "-i", input("growing.ts")},
                                   {{{"-map", "0", "-c", "copy"}, *folder / "shrinking.mkv"},
                                    {{"-map", "1", "-c", "copy"}, *folder / "growing.mkv"}});
        shapes = new std::vector<Shape>();
        for (const char* name : {"shrinking.ts", "growing.ts", "narrowing.ts", "shrinking.mkv", "growing.mkv",
                                 "mpeg1.mpg", "mpeg1-without-b-frames.mpg", "mpeg2.mpg",
                                 "mpeg2-without-b-frames.mpg", "dvd.vob", "dvd-without-b-frames.vob"})
            shapes->push_back({*folder / name, ExportTest::listWithFfprobe(*folder / name)});
    }
    static void TearDownTestSuite() {
        delete shapes;
        delete folder;
    }

    static QString input(const char* name) { return QString::fromStdString((*folder / name).string()); }

    // The two halves of a joined transport stream, each at its own size.
    static std::vector<ExportTest::FfmpegOutput>
    transportStreamHalves(const std::string& name, const char* first, const char* second) {
        const auto half = [&](const QString& filter, const QStringList& clock, const std::string& file) {
            return ExportTest::FfmpegOutput{
                QStringList{"-vf", filter, "-c:v", "libx264", "-bf", "0", "-g", "25"} + clock +
                    QStringList{"-f", "mpegts"},
                *folder / file};
        };
        // Square pixels: the scaler would otherwise keep the first shape through wider or taller pixels.
        return {half(QString("trim=end_frame=50,scale=%1,setsar=1").arg(first), {}, name + "-first.ts"),
                half(QString("trim=start_frame=50,setpts=PTS-STARTPTS,scale=%1,setsar=1").arg(second),
                     {"-output_ts_offset", "2"}, name + "-second.ts")};
    }

    static inline TestSupport::TempDir* folder = nullptr;
    static inline std::vector<Shape>* shapes = nullptr;
};

// Where a picture is dark above where subtitles go, on a coarse grid: its bars and its band.
std::vector<bool> darkCells(const QImage& picture) {
    std::vector<bool> dark;
    for (const int row : {picture.height() / 8, picture.height() / 4})
        for (int column = 0; column < 16; ++column) {
            const QRgb pixel = picture.pixel(picture.width() * (2 * column + 1) / 32, row);
            dark.push_back(std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 45);
        }
    return dark;
}

} // namespace

TEST_F(CopyOfMediaAsItComes, EveryPictureIsCopiedWholeAtItsShapeAndTimeWithItsSubtitles) {
    const std::vector<std::pair<double, double>> spans{{1.21, 1.61}, {2.41, 2.81}};
    for (const auto& [source, listed] : *shapes) {
        SCOPED_TRACE(source.filename().string());
        BurnedInExporter::Request request{.source = source,
                                          .style = SubtitleStyleProfile::defaultStyle(),
                                          .output = *folder / (source.filename().string() + ".copy.mp4")};
        for (const auto& [start, end] : spans)
            request.entries.push_back(subtitle(start, end, "Sous-titre"));
        const auto result = BurnedInExporter(PaintedOverlay::factory()).run(request);
        ASSERT_TRUE(result) << result.error().key << " " << result.error().detail;

        // The copy is made at the size the player first shows.
        const PlayerView player = PlayerView::of(source);
        ASSERT_TRUE(player.opened);
        const QSize size(static_cast<int>(player.width), static_cast<int>(player.height));
        const auto decoded = ExportTest::decodeEachWithFfmpeg({{source, size, &listed}, {request.output}});
        EXPECT_EQ(decoded[1].size, size);
        const auto& shown = decoded[0].pictures;
        const auto& copied = decoded[1].pictures;
        ASSERT_EQ(shown.size(), 100u);
        ASSERT_EQ(copied.size(), shown.size());
        for (std::size_t index = 0; index < shown.size(); ++index) {
            SCOPED_TRACE(testing::Message() << "picture " << index);
            EXPECT_EQ(paletteIndex(copied[index].image), paletteIndex(shown[index].image));
            EXPECT_EQ(darkCells(copied[index].image), darkCells(shown[index].image));
            if (!shown[index].timed) continue;
            EXPECT_NEAR(copied[index].time, shown[index].time, 1e-3);
            bool covered = false;
            for (const auto& [start, end] : spans)
                covered = covered || (start <= shown[index].time && shown[index].time < end);
            EXPECT_EQ(showsText(copied[index].image), covered);
        }
    }
}

// The overlay movie and the TIFF pictures take the size, rate and length the player's probe reads: at the
// size the player first shows, the overlay's subtitles on the frames of the pictures the player shows in
// their times.
TEST_F(CopyOfMediaAsItComes, OverlaysAreAtThePlayersSizeWithSubtitlesOnItsPictures) {
    const std::vector<std::pair<double, double>> spans{{1.21, 1.61}, {2.41, 2.81}};
    std::vector<SubtitleEntry> entries;
    for (const auto& [start, end] : spans)
        entries.push_back(subtitle(start, end, "Sous-titre"));
    for (const auto& [source, listed] : *shapes) {
        SCOPED_TRACE(source.filename().string());
        const auto metadata = FramewrightCore::MediaMetadata::load(source);
        const PlayerView player = PlayerView::of(source);
        ASSERT_TRUE(metadata.width && metadata.height && metadata.fps && metadata.duration);
        EXPECT_EQ(*metadata.width, player.width);
        EXPECT_EQ(*metadata.height, player.height);

        ProResOverlayExporter::Options movie{.entries = entries,
                                             .style = SubtitleStyleProfile::defaultStyle(),
                                             .width = static_cast<double>(*metadata.width),
                                             .height = static_cast<double>(*metadata.height),
                                             .fps = *metadata.fps,
                                             .duration = *metadata.duration,
                                             .output =
                                                 *folder / (source.filename().string() + ".overlay.mov")};
        const auto made = ProResOverlayExporter(PaintedOverlay::factory()).run(movie);
        ASSERT_TRUE(made) << made.error().key << " " << made.error().detail;
        std::vector<int> painted;
        ExportTest::forEachPicture(movie.output, [&](int index, const QImage& picture) {
            if (!ExportTest::paintedBounds(picture).isEmpty()) painted.push_back(index);
        });
        std::vector<int> expected;
        const auto& shown = listed.pictures;
        for (std::size_t index = 0; index < shown.size(); ++index)
            for (const auto& [start, end] : spans)
                if (shown[index].timed && start <= shown[index].time && shown[index].time < end)
                    expected.push_back(static_cast<int>(index));
        EXPECT_EQ(painted, expected);

        const auto pictures = TIFFOverlayExporter::exportOverlays(
            {.entries = entries,
             .style = SubtitleStyleProfile::defaultStyle(),
             .width = static_cast<double>(*metadata.width),
             .height = static_cast<double>(*metadata.height),
             .outputDirectory = *folder / (source.filename().string() + "-tiff")});
        ASSERT_TRUE(pictures);
        ASSERT_EQ(pictures->filesWritten, 2);
        for (const auto& file : std::filesystem::directory_iterator(pictures->outputDirectory))
            EXPECT_EQ(QImage(QString::fromStdString(file.path().string())).size(),
                      QSize(static_cast<int>(player.width), static_cast<int>(player.height)));
    }
}
