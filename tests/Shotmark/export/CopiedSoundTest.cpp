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
#include <fstream>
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

// Each file's first sound track through `filter` (ffmpeg's), all in one run of ffmpeg, as 16-bit mono samples
// at 48 kHz.
std::vector<std::vector<std::int16_t>> samplesOfEach(const std::vector<std::filesystem::path>& files,
                                                     const QString& filter) {
    const TestSupport::TempDir folder;
    QStringList inputs{"-copyts"};
    std::vector<ExportTest::FfmpegOutput> outputs;
    for (const auto& file : files) {
        inputs << "-i" << QString::fromStdString(file.string());
        outputs.push_back({{"-map", QString("%1:a:0").arg(outputs.size()), "-af", filter, "-ac", "1", "-ar",
                            QString::number(sampleRate), "-c:a", "pcm_s16le", "-f", "s16le"},
                           folder / (std::to_string(outputs.size()) + ".raw")});
    }
    ExportTest::makeWithFfmpeg(inputs, outputs);
    std::vector<std::vector<std::int16_t>> samples;
    for (std::size_t index = 0; index < files.size(); ++index) {
        QFile raw(QString::fromStdString(outputs[index].file.string()));
        EXPECT_TRUE(raw.open(QIODevice::ReadOnly)) << files[index];
        const QByteArray bytes = raw.readAll();
        samples.emplace_back(static_cast<std::size_t>(bytes.size()) / 2);
        std::memcpy(samples.back().data(), bytes.constData(), samples.back().size() * 2);
    }
    return samples;
}

// Every frame at its own time from the file's zero: ffmpeg's resampler fills a hole with silence and trims
// an overlap, as the player plays them.
const QString atOwnTimes = "aresample=async=1:min_hard_comp=0.001:first_pts=0";

// The sound of `samples` at their own times, less libmpv's own start.
HeardSound heardFrom(const std::vector<std::int16_t>& samples, double origin) {
    HeardSound sound{beepsIn(samples), double(samples.size()) / sampleRate - origin};
    for (double& beep : sound.beeps)
        beep -= origin;
    return sound;
}

// Each file's sound, all in one run of ffmpeg, at its own times. `channel` picks what is heard (ffmpeg's
// `pan` filter); all channels mixed where it is empty.
std::vector<HeardSound> hearEach(const std::vector<std::filesystem::path>& files,
                                 const QString& channel = {}) {
    const auto samples = samplesOfEach(files, channel + atOwnTimes);
    std::vector<HeardSound> heard;
    for (std::size_t index = 0; index < files.size(); ++index)
        heard.push_back(heardFrom(samples[index], PlayerView::of(files[index]).origin));
    return heard;
}

// The sound of `joined`, made of `parts` end to end: ffmpeg starts its filters afresh where the sound's
// rate or channels change, and its resampler pads from zero again, so each part is heard on its own, on
// the joined file's clock.
HeardSound hearJoined(const std::filesystem::path& joined, const std::vector<std::filesystem::path>& parts,
                      const QString& channel) {
    const double origin = PlayerView::of(joined).origin;
    HeardSound sound;
    for (const auto& samples : samplesOfEach(parts, channel + atOwnTimes)) {
        const HeardSound part = heardFrom(samples, origin);
        sound.beeps.insert(sound.beeps.end(), part.beeps.begin(), part.beeps.end());
        sound.end = part.end;
    }
    return sound;
}

// The largest step between two samples in a row.
int largestStep(const std::vector<std::int16_t>& samples) {
    int largest = 0;
    for (std::size_t index = 1; index < samples.size(); ++index)
        largest = std::max(largest, std::abs(samples[index] - samples[index - 1]));
    return largest;
}

std::vector<TestMedia::Tone> beepsAt(const std::vector<double>& starts) {
    std::vector<TestMedia::Tone> tones;
    for (const double start : starts)
        tones.push_back(
            {.startSeconds = start, .durationSeconds = 0.2, .frequencyHz = 1000, .amplitude = 0.5});
    return tones;
}

// The source's beeps in the `length` seconds from `sourceStart` are the copy's from `copyStart`, each within
// `tolerance` of its place.
void expectBeepsOfTheRange(const HeardSound& source, double sourceStart, double length,
                           const HeardSound& copied, double copyStart, double tolerance) {
    std::vector<double> expected;
    for (const double beep : source.beeps)
        if (beep >= sourceStart && beep < sourceStart + length) expected.push_back(beep - sourceStart);
    ASSERT_EQ(copied.beeps.size(), expected.size());
    for (std::size_t beep = 0; beep < expected.size(); ++beep)
        EXPECT_NEAR(copied.beeps[beep] - copyStart, expected[beep], tolerance) << "beep " << beep;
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
        const HeardSound& copied = heard[sources.size() + index];
        expectBeepsOfTheRange(heard[copy.source], sourceStart, copyLength, copied, copyStart, 0.004);
        if (copy.whole) {
            EXPECT_NEAR(copied.end - copyStart, heard[copy.source].end - sourceStart, 0.03);
        }
    }
}

namespace {

// Pictures at 25 a second, and 48 kHz sound: a steady 1 kHz tone on the left and, on the right, a beep of a
// tenth of a second half a second after each whole second of samples.
const QString grayPictures = "color=c=gray:s=64x36:r=25:d=%1";
const QString toneAndBeeps =
    "aevalsrc='0.1*sin(2*PI*1000*t)|if(between(mod(t,1),0.5,0.6),0.9*sin(2*PI*1000*t),0)':s=48000:d=%1";
const QString toneChannel = "pan=mono|c0=c0";
const QString beepChannel = "pan=mono|c0=c1,";

// The time of the source picture nearest `seconds`, where a loop from there starts.
double pictureNearest(const std::vector<ExportTest::DecodedPicture>& pictures, double seconds) {
    double nearest = pictures.front().time;
    for (const auto& picture : pictures)
        if (picture.timed && std::abs(picture.time - seconds) < std::abs(nearest - seconds))
            nearest = picture.time;
    return nearest;
}

// MPEG-2 pictures and MP2 sound in a transport stream, its times as written.
const QStringList transport{"-c:v", "mpeg2video", "-c:a",           "mp2", "-output_ts_offset", "1",
                            "-f",   "mpegts",     "-mpegts_copyts", "1"};

// Transport streams joined end to end, byte for byte, as a recording across two programmes is.
std::filesystem::path joined(const std::filesystem::path& file,
                             const std::vector<std::filesystem::path>& parts) {
    std::ofstream whole(file, std::ios::binary);
    for (const auto& part : parts)
        whole << std::ifstream(part, std::ios::binary).rdbuf();
    return file;
}

// No muxer writes a sound whose times go back, but transport streams joined end to end hold one: 3 s of
// pictures and sound, then pictures going on and sound stamped half a second before the first part ends.
std::filesystem::path spliceWithOverlap(const TestSupport::TempDir& folder) {
    ExportTest::makeWithFfmpeg({"-f", "lavfi", "-i", grayPictures.arg(3), "-f", "lavfi", "-i",
                                toneAndBeeps.arg(3), "-f", "lavfi", "-i", grayPictures.arg(19), "-f", "lavfi",
                                "-i", toneAndBeeps.arg(17)},
                               {{QStringList{"-map", "0:v", "-map", "1:a"} + transport, folder / "first.ts"},
                                {QStringList{"-map", "2:v", "-map", "3:a", "-vf", "setpts=PTS+3/TB", "-af",
                                             "asetpts=N/SR/TB+2.5/TB"} +
                                     transport,
                                 folder / "second.ts"}});
    return joined(folder / "overlap.ts", {folder / "first.ts", folder / "second.ts"});
}

struct SoundCopy {
    std::size_t source;
    std::optional<FramewrightCore::LoopRegion> loop;
    std::filesystem::path movie{};
};

// Each copy in ProRes, whose sound is PCM like its source's, so that nothing but the copy's own placing
// changes a sample.
void makeEach(const std::vector<std::filesystem::path>& sources, std::vector<SoundCopy>& copies,
              const TestSupport::TempDir& folder) {
    for (std::size_t index = 0; index < copies.size(); ++index) {
        SoundCopy& copy = copies[index];
        copy.movie = folder / ("copy" + std::to_string(index) + ".mov");
        const BurnedInExporter::Request request{.source = sources[copy.source],
                                                .style = SubtitleStyleProfile::defaultStyle(),
                                                .output = copy.movie,
                                                .preset = ExportPreset::prores422,
                                                .loop = copy.loop};
        const auto result = BurnedInExporter(PaintedOverlay::factory()).run(request);
        EXPECT_TRUE(result) << sources[copy.source].filename() << " from "
                            << (copy.loop ? copy.loop->start : 0.0) << ": " << result.error().key << " "
                            << result.error().detail;
    }
}

// Each copy's beeps where the player plays its source's (`heardSources`) against the pictures, within
// `tolerance`: as far from the copy's first picture as from the source picture it starts with. Its sound
// lasts as long as the source's within the range. `channel` as `hearEach` takes it.
void expectEachBeepAtItsTime(const std::vector<std::filesystem::path>& sources,
                             const std::vector<HeardSound>& heardSources,
                             const std::vector<SoundCopy>& copies, const QString& channel, double tolerance) {
    std::vector<std::filesystem::path> files;
    std::vector<ExportTest::ShownMovie> listed;
    for (const SoundCopy& copy : copies) {
        files.push_back(copy.movie);
        listed.push_back(ExportTest::listWithFfprobe(copy.movie));
        EXPECT_TRUE(listed.back().starts.audio)
            << copy.movie.filename() << " has no sound, from " << (copy.loop ? copy.loop->start : 0.0);
    }
    if (::testing::Test::HasFailure()) return;
    const auto heard = hearEach(files, channel);
    for (std::size_t index = 0; index < copies.size(); ++index) {
        const SoundCopy& copy = copies[index];
        SCOPED_TRACE(testing::Message()
                     << sources[copy.source].filename() << " from " << (copy.loop ? copy.loop->start : 0.0));
        const auto sourcePictures = ExportTest::listWithFfprobe(sources[copy.source]).pictures;
        const auto& copiedPictures = listed[index].pictures;
        ASSERT_FALSE(copiedPictures.empty());
        const double sourceStart =
            copy.loop ? pictureNearest(sourcePictures, copy.loop->start) : sourcePictures.front().time;
        const double copyStart = copiedPictures.front().time;
        const double copyLength = copiedPictures.back().time - copyStart + 0.04;
        const HeardSound& source = heardSources[copy.source];
        expectBeepsOfTheRange(source, sourceStart, copyLength, heard[index], copyStart, tolerance);
        EXPECT_NEAR(heard[index].end - copyStart, std::min(source.end - sourceStart, copyLength), 0.03);
    }
}

void expectEachBeepAtItsTime(const std::vector<std::filesystem::path>& sources,
                             const std::vector<SoundCopy>& copies, double tolerance) {
    expectEachBeepAtItsTime(sources, hearEach(sources, beepChannel), copies, beepChannel, tolerance);
}

} // namespace

// A sound whose times run apart from its sample count, as recorders and capture cards make them: stamped
// 0.1 % fast or slow, jittering by a few milliseconds, losing 20 ms of samples each second; and one with a
// hole of 2 s and one with an overlap of half a second. Copied whole and over a loop, each beep is where
// the player plays it, within a picture; a steady tone that runs on in the source runs on in the copy,
// no step between two samples larger than the source's but for the few percent the copy is stretched by.
TEST(CopiedSound, ASoundOffItsSampleCountIsCopiedAtItsTimesWithoutABreak) {
    const TestSupport::TempDir folder;
    struct Shape {
        const char* name;
        const char* times; // each frame's time, as asetpts makes it from its first sample N
        bool runsOn;       // without a hole or an overlap
    };
    const Shape shapes[] = {
        {"fast.mkv", "N/SR/TB*1.001", true},
        {"slow.mkv", "N/SR/TB*0.999", true},
        {"jitter.mkv", "(N/SR+0.003*(2*random(0)-1))/TB", true},
        {"loses-20-ms-a-second.mkv", "(N/SR+0.02*floor(N/SR))/TB", true},
        {"hole.mkv", "(N/SR+2*gte(N/SR,3))/TB", false},
    };
    std::vector<ExportTest::FfmpegOutput> outputs;
    std::vector<std::filesystem::path> sources;
    for (const Shape& shape : shapes) {
        sources.push_back(folder / shape.name);
        outputs.push_back({{"-map", "0:v", "-map", "1:a", "-c:v", "mpeg4", "-af",
                            QString("asetpts='%1'").arg(shape.times), "-c:a", "pcm_s16le"},
                           sources.back()});
    }
    ExportTest::makeWithFfmpeg(
        {"-f", "lavfi", "-i", grayPictures.arg(22), "-f", "lavfi", "-i", toneAndBeeps.arg(20)}, outputs);
    sources.push_back(spliceWithOverlap(folder));
    std::vector<SoundCopy> copies;
    for (std::size_t source = 0; source < sources.size(); ++source) {
        copies.push_back({source, std::nullopt});
        copies.push_back({source, FramewrightCore::LoopRegion{7.21, 13.21}});
    }
    makeEach(sources, copies, folder);
    expectEachBeepAtItsTime(sources, copies, 0.04);

    std::vector<std::filesystem::path> files = sources;
    for (const SoundCopy& copy : copies)
        files.push_back(copy.movie);
    const auto tones = samplesOfEach(files, toneChannel);
    for (std::size_t index = 0; index < copies.size(); ++index) {
        const std::size_t source = copies[index].source;
        if (source >= std::size(shapes) || !shapes[source].runsOn) continue;
        SCOPED_TRACE(testing::Message()
                     << shapes[source].name << (copies[index].loop ? " over a loop" : " whole"));
        EXPECT_LE(largestStep(tones[sources.size() + index]), largestStep(tones[source]) * 1.05);
    }
}

// Loops of a DVD VOB and of a program stream whose AC-3 the demuxer cannot find by time, and of the VOB's
// MP2 twin: near the end, and of 2 s at several places, where the first AC-3 frames after the sound's seek
// carry the time of the frame after them. Each copy carries the sound of its range, each beep where the
// player plays it.
TEST(CopiedSound, ALoopOfAProgramStreamKeepsItsSoundAtItsTimes) {
    const TestSupport::TempDir folder;
    const QString beep = "if(between(mod(t,0.25),0.12,0.17),0.9*sin(2*PI*1000*t),0)";
    const QString beeps = QString("aevalsrc='%1|%1':s=48000:d=12").arg(beep);
    const QStringList mpeg2{"-map", "0:v", "-map", "1:a", "-c:v", "mpeg2video"};
    const std::vector<std::filesystem::path> sources{folder / "dvd.vob", folder / "program.mpg",
                                                     folder / "dvd-mp2.vob"};
    ExportTest::makeWithFfmpeg({"-f", "lavfi", "-i", grayPictures.arg(12), "-f", "lavfi", "-i", beeps},
                               {{mpeg2 + QStringList{"-c:a", "ac3", "-f", "vob"}, sources[0]},
                                {mpeg2 + QStringList{"-c:a", "ac3", "-f", "mpeg"}, sources[1]},
                                {mpeg2 + QStringList{"-c:a", "mp2", "-f", "vob"}, sources[2]}});
    std::vector<SoundCopy> copies;
    for (std::size_t source = 0; source < sources.size(); ++source) {
        for (const double start : {10.9653, 11.0, 11.2, 11.3, 11.5, 11.8})
            copies.push_back({source, FramewrightCore::LoopRegion{start, 12.1}});
        for (const double start : {1.3, 2.2, 3.37, 4.1, 5.5, 9.5, 10.1})
            copies.push_back({source, FramewrightCore::LoopRegion{start, start + 2}});
    }
    // program.mpg lists two pictures at one time at 9 s (its muxer stamps some a frame late), which no
    // movie holds: these loops are copied from the VOBs alone.
    for (const std::size_t source : {0, 2})
        for (const double start : {6.3, 7.03, 8.6})
            copies.push_back({source, FramewrightCore::LoopRegion{start, start + 2}});
    makeEach(sources, copies, folder);
    expectEachBeepAtItsTime(sources, copies, 0.005);
}

// A recording across two programmes, joined byte for byte: MP2 at 48 kHz for 12 s, then at 44.1 kHz; and
// one whose sound turns from stereo to mono instead. Loops before the change, across it and after it each
// carry as much sound as pictures, each beep where the player plays it.
TEST(CopiedSound, ALoopAfterTheSoundChangesItsFormatIsAsLongAsItsPictures) {
    const TestSupport::TempDir folder;
    const QString beep = "if(between(mod(t,1),0.5,0.6),0.9*sin(2*PI*1000*t),0)";
    const QString stereo = QString("aevalsrc='%1|%1':s=%3:d=%2").arg(beep);
    const QString mono = QString("aevalsrc='%1':s=%3:d=%2").arg(beep);
    const QStringList second{"-vf", "setpts=PTS+12/TB", "-af", "asetpts=N/SR/TB+12/TB"};
    ExportTest::makeWithFfmpeg(
        {"-f", "lavfi", "-i", grayPictures.arg(12),  "-f", "lavfi", "-i", stereo.arg(12).arg(48000),
         "-f", "lavfi", "-i", grayPictures.arg(4),   "-f", "lavfi", "-i", stereo.arg(4).arg(44100),
         "-f", "lavfi", "-i", mono.arg(4).arg(48000)},
        {{QStringList{"-map", "0:v", "-map", "1:a"} + transport, folder / "first.ts"},
         {QStringList{"-map", "2:v", "-map", "3:a"} + second + transport, folder / "44.1kHz.ts"},
         {QStringList{"-map", "2:v", "-map", "4:a"} + second + transport, folder / "mono.ts"}});
    std::vector<std::filesystem::path> sources;
    std::vector<HeardSound> heard;
    for (const char* part : {"44.1kHz.ts", "mono.ts"}) {
        const std::vector<std::filesystem::path> parts{folder / "first.ts", folder / part};
        sources.push_back(joined(folder / (std::string("then-") + part), parts));
        heard.push_back(hearJoined(sources.back(), parts, {}));
    }
    std::vector<SoundCopy> copies;
    for (std::size_t source = 0; source < sources.size(); ++source)
        for (const double start : {9.3, 11.5, 12.13, 13.6})
            copies.push_back({source, FramewrightCore::LoopRegion{start, start + 1.2}});
    makeEach(sources, copies, folder);
    expectEachBeepAtItsTime(sources, heard, copies, {}, 0.005);
}
