/*
 * Checks the record of facts kept about a media file: its codec names, its JSON form, and what
 * loading fills in from real files. The first tests work on values alone. The probe tests write a
 * small file from a spec, load it through the fixture's probe and compare the result with numbers
 * worked out from the spec. Facts that a file does not have must come back absent, not as zero.
 * The last test loads paths that hold no media and expects a record, not an exception.
 */
#include "FramewrightCore/MediaMetadata.h"
#include "FramewrightCore/FourCharCode.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestMedia.h"

#include <gtest/gtest.h>

using FramewrightCore::fourCharCode;
using FramewrightCore::MediaMetadata;

namespace {

TEST(MediaMetadataTest, CodecNamesFollowTheTables) {
    // Codes outside the table come back as their own text with blanks trimmed, so "hev1" stays
    // "hev1" although "hvc1" has a name.
    const std::pair<const char*, const char*> video[] = {
        {"apco", "ProRes 422 Proxy"},
        {"apcs", "ProRes 422 LT"},
        {"apcn", "ProRes 422"},
        {"apch", "ProRes 422 HQ"},
        {"ap4h", "ProRes 4444"},
        {"ap4x", "ProRes 4444 XQ"},
        {"avc1", "H.264"},
        {"hvc1", "H.265 / HEVC"},
        {"jpeg", "MJPEG"},
        {"mp4v", "MPEG-4"},
        {"hev1", "hev1"},
        {"avc3", "avc3"},
        {" ab\t", "ab"},
        {"aac ", "aac"},
    };
    for (const auto& [code, name] : video) {
        SCOPED_TRACE(code);
        // The table holds plain pointers, while fourCharCode is given an array of five chars here.
        // The cast restores that type, so every code in the table must have exactly four
        // characters before its terminator.
        EXPECT_EQ(MediaMetadata::videoCodecName(fourCharCode(*reinterpret_cast<const char(*)[5]>(code))),
                  name);
    }
    // Sound has a table of its own: "aac " is AAC here but plain "aac" as a picture codec, and
    // "avc1" gets no name.
    const std::pair<const char*, const char*> audio[] = {
        {".mp3", "MP3"},  {"aac ", "AAC"}, {"ac-3", "AC-3"}, {"ec-3", "E-AC-3"}, {"alac", "ALAC"},
        {"flac", "FLAC"}, {"lpcm", "PCM"}, {"sowt", "sowt"}, {"avc1", "avc1"},
    };
    for (const auto& [code, name] : audio) {
        SCOPED_TRACE(code);
        EXPECT_EQ(MediaMetadata::audioCodecName(fourCharCode(*reinterpret_cast<const char(*)[5]>(code))),
                  name);
    }
    // The bytes 0x80 and 0xFF lie outside ASCII. Such a code gives a question mark here, whereas
    // fourCharCodeString turns a high byte such as 0xE9 into a letter.
    EXPECT_EQ(MediaMetadata::videoCodecName(0x61766380u), "?");
    EXPECT_EQ(MediaMetadata::audioCodecName(0xff616163u), "?");
}

TEST(MediaMetadataTest, JsonWritesPresentFieldsInOrderAndReadsThemBack) {
    MediaMetadata full{.duration = 2.5,
                       .fps = 25.0,
                       .videoTimescale = 12800,
                       .width = 1920,
                       .height = 1080,
                       .videoCodec = "H.264",
                       .sampleRate = 48000.0,
                       .channels = 2,
                       .bitDepth = 24,
                       .audioCodec = "PCM",
                       .fileName = "clip.mov",
                       .fileSize = 1234,
                       .frameTimes = {},
                       .firstFrameTime = {},
                       .videoEnd = {}};
    const nlohmann::ordered_json json = full;
    // Keys come in a fixed order, which ordered_json preserves and the string comparison pins. The
    // three fields left empty above add no key.
    EXPECT_EQ(json.dump(), R"({"duration":2.5,"fps":25.0,"videoTimescale":12800,"width":1920,"height":1080,)"
                           R"("videoCodec":"H.264","sampleRate":48000.0,"channels":2,"bitDepth":24,)"
                           R"("audioCodec":"PCM","fileName":"clip.mov","fileSize":1234})");
    EXPECT_EQ(nlohmann::json::parse(json.dump()).get<MediaMetadata>(), full);

    // An absent field writes no key at all, not a null.
    MediaMetadata onlyName;
    onlyName.fileName = "a.wav";
    EXPECT_EQ(nlohmann::ordered_json(onlyName).dump(), R"({"fileName":"a.wav"})");
    EXPECT_EQ(nlohmann::json::parse("{}").get<MediaMetadata>(), MediaMetadata{});
    // Reading is more lenient than writing: a null counts as absent and an unknown key is skipped.
    EXPECT_EQ(nlohmann::json::parse(R"({"fileName":"a.wav","width":null,"extra":[1]})").get<MediaMetadata>(),
              onlyName);
}

TEST(MediaMetadataTest, RecordsDifferingInOneFieldAreUnequal) {
    MediaMetadata first;
    first.fileName = "a.mp4";
    MediaMetadata second = first;
    second.fileSize = 10;
    EXPECT_NE(first, second);
}

TEST(MediaMetadataTest, JsonReadingFailsOnAWrongType) {
    // Reading must refuse a value that does not fit, not convert it. A bare nlohmann conversion to
    // an integer would cut 1.5 down to 1, and 4294967296 is 2^32, one more than 32 bits can hold.
    for (const char* text : {R"({"width":"10"})", R"({"width":1.5})", R"({"fileName":3})",
                             R"({"duration":true})", R"({"videoTimescale":4294967296})", R"([])"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(nlohmann::json::parse(text).get<MediaMetadata>(), nlohmann::json::exception);
    }
}

// Gives each test a temporary folder of its own, since GoogleTest builds a new fixture object per
// test. Within one test a name may be used again; the next write then has to replace the earlier
// file.
class MediaMetadataProbeTest : public testing::Test {
protected:
    // Writes the media and returns its probe, with the file's own name and size checked on the way.
    MediaMetadata probe(const char* name, const TestMedia::MediaSpec& spec) {
        const auto path = directory / name;
        TestMedia::writeMedia(path, spec);
        MediaMetadata metadata = MediaMetadata::load(path);
        // These checks do not stop the test, so the record is returned even when one fails. They
        // spare the tests below from repeating them.
        EXPECT_EQ(metadata.fileName, name);
        EXPECT_EQ(metadata.fileSize, static_cast<std::int64_t>(std::filesystem::file_size(path)));
        return metadata;
    }

    TestSupport::TempDir directory;
};

TEST_F(MediaMetadataProbeTest, ReportsTheFactsOfAnH264AndAacMovie) {
    TestMedia::MediaSpec spec;
    // 50 frames at the 25 per second expected below last 2.0 s, the same as the sound, so the
    // duration does not depend on which track is taken.
    spec.video = TestMedia::VideoSpec{.width = 160, .height = 90, .frameCount = 50};
    spec.audioTracks = {{.sampleRate = 48000, .channels = 2, .durationSeconds = 2.0}};
    const MediaMetadata metadata = probe("movie.mp4", spec);
    EXPECT_EQ(metadata.duration, 2.0);
    EXPECT_EQ(metadata.fps, 25.0);
    EXPECT_EQ(metadata.width, 160);
    EXPECT_EQ(metadata.height, 90);
    EXPECT_EQ(metadata.videoCodec, "H.264");
    // The value is the muxer's choice, so only its presence is checked.
    EXPECT_TRUE(metadata.videoTimescale.has_value());
    EXPECT_EQ(metadata.sampleRate, 48000.0);
    EXPECT_EQ(metadata.channels, 2);
    EXPECT_EQ(metadata.audioCodec, "AAC");
    // AAC is lossy and has no bit depth of its own, so the field stays absent.
    EXPECT_EQ(metadata.bitDepth, std::nullopt);
}

// Frames unevenly spaced are listed with their times; evenly spaced ones, at any common rate, are not.
TEST_F(MediaMetadataProbeTest, ListsTheFramesOfAVariableFrameRate) {
    TestMedia::MediaSpec variable;
    // Ticks are frames of 1/25 s, so tick 2 is 0.08 s, tick 7 is 0.28 s and tick 12 is 0.48 s.
    variable.video = TestMedia::VideoSpec{.frameCount = 5, .frameTicks = {0, 1, 2, 7, 12}};
    // Shown out of decoding order, the frames keep their own times, the last ones included.
    TestMedia::MediaSpec reordered;
    // Frames 0 to 19 are one tick apart and the last ten are five apart: frame 20 falls on tick 24
    // and frame 29 on tick 69. An average would give 29 steps in 69 ticks, about 10.5 frames per
    // second, instead of the 25 expected below.
    reordered.video = TestMedia::VideoSpec{.frameCount = 30, .bFrames = 2};
    for (int frame = 0; frame < 30; ++frame)
        reordered.video->frameTicks.push_back(frame < 20 ? frame : 19 + 5 * (frame - 19));
    // A transport stream lists nothing: its pictures are read from its packets, which start late.
    for (const char* extension : {".mp4", ".mkv", ".ts"}) {
        SCOPED_TRACE(extension);
        // Times are compared relative to the first one, because the transport stream does not
        // start at zero. The count is asserted first, as the indexing relies on it.
        const auto frameTimes = probe(("variable" + std::string(extension)).c_str(), variable).frameTimes;
        ASSERT_EQ(frameTimes.size(), 5u);
        for (const auto& [index, seconds] : {std::pair{0, 0.0}, {2, 0.08}, {3, 0.28}, {4, 0.48}})
            EXPECT_NEAR(frameTimes[static_cast<std::size_t>(index)] - frameTimes.front(), seconds, 1e-6)
                << index;
        const auto shown = probe(("reordered" + std::string(extension)).c_str(), reordered);
        ASSERT_EQ(shown.frameTimes.size(), 30u);
        for (int frame = 0; frame < 30; ++frame)
            EXPECT_NEAR(shown.frameTimes[static_cast<std::size_t>(frame)] - shown.frameTimes.front(),
                        reordered.video->frameTick(frame) / 25.0, 1e-6)
                << frame;
        // Neither the average over the slow end nor its spacing: the rate most pictures keep.
        EXPECT_EQ(shown.fps, 25.0);
    }
    // Rounding must not pass for a variable rate. At 30000/1001 a frame lasts about 33.37 ms, so
    // Matroska's millisecond timestamps step by 33 or 34, yet no frame times may be listed.
    for (const auto& [numerator, denominator] : {std::pair{25, 1}, {24000, 1001}, {30000, 1001}}) {
        TestMedia::MediaSpec even;
        even.video = TestMedia::VideoSpec{
            .frameRateNumerator = numerator, .frameRateDenominator = denominator, .frameCount = 30};
        for (const char* name : {"even.mp4", "even.mkv", "even.ts"}) {
            const auto metadata = probe(name, even);
            EXPECT_TRUE(metadata.frameTimes.empty()) << name << " at " << numerator << "/" << denominator;
            // A missing rate becomes 0, which fails the comparison without reading an empty
            // optional.
            EXPECT_NEAR(metadata.fps.value_or(0), static_cast<double>(numerator) / denominator, 1e-9) << name;
        }
    }
}

// A picture that starts late, as captured and broadcast files often do, tells where its first frame is.
TEST_F(MediaMetadataProbeTest, ReadsTheTimeOfTheFirstFrame) {
    // A start of 0.0 must be reported as a present zero; an absent value would fail the assertion.
    for (const double start : {0.0, 0.5}) {
        for (const char* name : {"late.mp4", "late.mkv"}) {
            TestMedia::MediaSpec spec;
            spec.video = TestMedia::VideoSpec{.frameCount = 10, .startSeconds = start};
            const auto firstFrame = probe(name, spec).firstFrameTime;
            ASSERT_TRUE(firstFrame.has_value()) << name;
            // One millisecond of tolerance covers the step of Matroska's timestamps.
            EXPECT_NEAR(*firstFrame, start, 1e-3) << name;
        }
    }
}

// The video track tells where it ends, whether its sound ends with it or runs on past it.
TEST_F(MediaMetadataProbeTest, ReadsWhereTheVideoTrackEnds) {
    for (const double sound : {2.0, 3.0}) {
        for (const char* name : {"ends.mp4", "ends.mov"}) {
            TestMedia::MediaSpec spec;
            // The end is a position on the file's timeline, not a length: 0.5 s of delay plus 50
            // frames at 25 per second gives 2.5, whatever the sound does.
            spec.video = TestMedia::VideoSpec{.frameCount = 50, .startSeconds = 0.5};
            spec.audioTracks = {{.durationSeconds = sound}};
            const auto end = probe(name, spec).videoEnd;
            ASSERT_TRUE(end.has_value()) << name;
            EXPECT_NEAR(*end, 2.5, 1e-3) << name << " with " << sound << " s of sound";
        }
    }
}

TEST_F(MediaMetadataProbeTest, ReportsProResByProfileAndPcmWithItsBitDepth) {
    TestMedia::MediaSpec spec;
    // 30 frames at 30000/1001 last 30 × 1001 / 30000 = 1.001 s, which is why the sound is given
    // that length.
    spec.video = TestMedia::VideoSpec{.frameRateNumerator = 30000,
                                      .frameRateDenominator = 1001,
                                      .frameCount = 30,
                                      .codec = TestMedia::VideoCodec::ProRes,
                                      .proResProfile = 3};
    spec.audioTracks = {{.sampleRate = 44100,
                         .channels = 1,
                         .durationSeconds = 1.001,
                         .codec = TestMedia::AudioCodec::PCM24}};
    // Both containers must give the same names and numbers, the ProRes profile included, although
    // they store the codec differently.
    for (const char* name : {"prores.mov", "prores.mkv"}) {
        SCOPED_TRACE(name);
        const MediaMetadata metadata = probe(name, spec);
        ASSERT_TRUE(metadata.fps.has_value());
        EXPECT_DOUBLE_EQ(*metadata.fps, 30000.0 / 1001.0);
        EXPECT_EQ(metadata.videoCodec, "ProRes 422 HQ");
        EXPECT_EQ(metadata.audioCodec, "PCM");
        EXPECT_EQ(metadata.bitDepth, 24);
        EXPECT_EQ(metadata.sampleRate, 44100.0);
        EXPECT_EQ(metadata.channels, 1);
        ASSERT_TRUE(metadata.duration.has_value());
        EXPECT_NEAR(*metadata.duration, 1.001, 1e-6);
    }
}

// Matroska keeps timestamps in milliseconds: an average of the rounded frame durations would give
// 30.30 for 29.97 and 24.42 for 23.976. Declared or not, the rate comes out whole.
TEST_F(MediaMetadataProbeTest, MatroskaRatesComeOutWithoutTheMillisecondRounding) {
    for (const auto& [numerator, denominator] : {std::pair{30000, 1001}, {24000, 1001}, {25, 1}}) {
        for (const bool declared : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << numerator << "/" << denominator << (declared ? " declared" : ""));
            TestMedia::MediaSpec spec;
            // The same rates are tried with and without a declared one, so the undeclared case has
            // to be worked out from timestamps rounded to whole milliseconds.
            spec.video = TestMedia::VideoSpec{.frameRateNumerator = numerator,
                                              .frameRateDenominator = denominator,
                                              .declareFrameRate = declared,
                                              .frameCount = 48};
            const MediaMetadata metadata = probe("rate.mkv", spec);
            ASSERT_TRUE(metadata.fps.has_value());
            // The tolerance is tight enough to tell the exact fraction from its usual short form:
            // 30000/1001 differs from 29.97 by about 0.00003, which would fail.
            EXPECT_NEAR(*metadata.fps, static_cast<double>(numerator) / denominator, 1e-6);
            EXPECT_EQ(metadata.videoTimescale, 1000);
        }
    }
}

TEST_F(MediaMetadataProbeTest, NamesHevcAndFlacInMatroska) {
    TestMedia::MediaSpec spec;
    spec.video = TestMedia::VideoSpec{.frameCount = 10, .codec = TestMedia::VideoCodec::HEVC};
    spec.audioTracks = {{.channels = 6, .durationSeconds = 0.4, .codec = TestMedia::AudioCodec::FLAC}};
    const MediaMetadata metadata = probe("hevc.mkv", spec);
    EXPECT_EQ(metadata.videoCodec, "H.265 / HEVC");
    EXPECT_EQ(metadata.audioCodec, "FLAC");
    EXPECT_EQ(metadata.channels, 6);
    // FLAC gets no bit depth here, as AAC gets none above; the PCM tests are the ones that expect
    // a number.
    EXPECT_EQ(metadata.bitDepth, std::nullopt);
}

TEST_F(MediaMetadataProbeTest, RotatedVideoReportsTheDisplayedSize) {
    for (const double degrees : {90.0, -90.0, 180.0}) {
        SCOPED_TRACE(degrees);
        TestMedia::MediaSpec spec;
        spec.video =
            TestMedia::VideoSpec{.width = 192, .height = 108, .frameCount = 5, .rotationDegrees = degrees};
        const MediaMetadata metadata = probe("rotated.mov", spec);
        // A quarter turn in either direction swaps width and height, so 192 by 108 is shown as 108
        // by 192. A half turn keeps them.
        const bool quarterTurn = degrees != 180.0;
        EXPECT_EQ(metadata.width, quarterTurn ? 108 : 192);
        EXPECT_EQ(metadata.height, quarterTurn ? 192 : 108);
    }
}

TEST_F(MediaMetadataProbeTest, FilesWithoutVideoOrWithoutAudioLeaveThoseFieldsAbsent) {
    TestMedia::MediaSpec audioOnly;
    audioOnly.audioTracks = {
        {.sampleRate = 44100, .channels = 1, .durationSeconds = 1.5, .codec = TestMedia::AudioCodec::PCM16}};
    // Comparing whole records also proves that every field not set here, such as the frame rate
    // and size, is absent.
    MediaMetadata expectedAudio;
    expectedAudio.duration = 1.5;
    expectedAudio.sampleRate = 44100;
    expectedAudio.channels = 1;
    expectedAudio.bitDepth = 16;
    expectedAudio.audioCodec = "PCM";
    MediaMetadata audio = probe("tone.wav", audioOnly);
    // probe has already checked the name and size. They are cleared because the expected record
    // leaves them out.
    audio.fileName.reset();
    audio.fileSize.reset();
    EXPECT_EQ(audio, expectedAudio);

    TestMedia::MediaSpec videoOnly;
    videoOnly.video = TestMedia::VideoSpec{.frameCount = 5, .codec = TestMedia::VideoCodec::MPEG4};
    const MediaMetadata video = probe("silent.mp4", videoOnly);
    EXPECT_EQ(video.videoCodec, "MPEG-4");
    // Five frames at 25 per second last 0.2 s.
    EXPECT_EQ(video.duration, 0.2);
    // Each optional converts to whether it holds a value, so this passes only if all four are
    // absent.
    EXPECT_FALSE(video.sampleRate || video.channels || video.bitDepth || video.audioCodec);
}

TEST_F(MediaMetadataProbeTest, UnreadableInputGivesOnlyTheFileFacts) {
    MediaMetadata missing = MediaMetadata::load(directory / "gone.mp4");
    // The name comes from the path, so it is known even when nothing exists there; the size is
    // not.
    MediaMetadata expectedMissing;
    expectedMissing.fileName = "gone.mp4";
    EXPECT_EQ(missing, expectedMissing);

    const std::pair<const char*, std::string> files[] = {{"empty.mp4", ""},
                                                         {"notes.mp4", "not a movie\nat all\n"}};
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        MediaMetadata expected;
        expected.fileName = name;
        // An empty file has a size of 0, which is present and differs from the absent size of a
        // missing file. The text file has 19 bytes.
        expected.fileSize = static_cast<std::int64_t>(bytes.size());
        EXPECT_EQ(MediaMetadata::load(directory.write(name, bytes)), expected);
    }

    // A folder exists but gets no size, unlike an unreadable regular file.
    MediaMetadata folder = MediaMetadata::load(directory.path());
    EXPECT_EQ(folder.duration, std::nullopt);
    EXPECT_EQ(folder.fileSize, std::nullopt);
}

} // namespace
