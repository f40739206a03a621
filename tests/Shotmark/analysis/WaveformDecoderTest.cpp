#include "Shotmark/analysis/WaveformDecoder.h"

#include "tests/FramewrightPlayer/PlayerView.h"
#include "tests/Shotmark/analysis/AnalysisFixtures.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <thread>

using Shotmark::WaveformAccumulator;
using Shotmark::WaveformDecoder;
using TestMedia::AudioCodec;
using namespace AnalysisFixtures;

namespace {

const std::atomic<bool> goingOn{false};

std::vector<float> decode(const std::filesystem::path& media, double duration, int stretches,
                          const WaveformDecoder::Partials& partials = {},
                          const std::atomic<bool>& stopping = goingOn) {
    auto levels = WaveformDecoder::read(media, duration, WaveformAccumulator::bucketCount(duration, 30.0),
                                        stretches, partials, stopping);
    if (!levels) ADD_FAILURE() << levels.error().detail;
    return levels ? *levels : std::vector<float>{};
}

// A tone all along with bursts that move in pitch: every bucket has sound, and no two stretches
// sound alike.
TestMedia::AudioSpec changingSound(double seconds, int sampleRate, int channels, AudioCodec codec) {
    TestMedia::AudioSpec track;
    track.sampleRate = sampleRate;
    track.channels = channels;
    track.durationSeconds = seconds;
    track.codec = codec;
    track.tones = {{0, seconds, 440, 0.2}};
    for (double at = 0.1; at < seconds; at += 0.7)
        track.tones.push_back({at, 0.35, 900 + 300 * at, 0.5});
    return track;
}

// Names the buckets that differ by more than `tolerance` of the expected level.
::testing::AssertionResult sameLevels(const std::vector<float>& levels, const std::vector<float>& expected,
                                      double tolerance = 0) {
    if (levels.size() != expected.size())
        return ::testing::AssertionFailure() << levels.size() << " levels instead of " << expected.size();
    std::vector<std::size_t> differing;
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (std::abs(levels[i] - expected[i]) > tolerance * expected[i]) differing.push_back(i);
    if (differing.empty()) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << differing.size() << " buckets differ:";
    for (std::size_t i = 0; i < std::min<std::size_t>(differing.size(), 8); ++i)
        failure << " " << differing[i] << " (" << levels[differing[i]] << " vs " << expected[differing[i]]
                << ")";
    return failure;
}

double soundingShare(const std::vector<float>& levels, std::size_t from, std::size_t to) {
    const auto sounding = std::count_if(levels.begin() + static_cast<std::ptrdiff_t>(from),
                                        levels.begin() + static_cast<std::ptrdiff_t>(to),
                                        [](float level) { return level > 0; });
    return static_cast<double>(sounding) / static_cast<double>(to - from);
}

} // namespace

// AAC fills some bands with random noise of the right energy, and the noise generator's state
// after a seek is not the one of a read from the beginning: there the levels agree to this share.
constexpr double noiseFillTolerance = 1e-3;

TEST(WaveformDecoder, StretchesReadSideBySideGiveTheLevelsOfOnePass) {
    struct Case {
        const char* file;
        AudioCodec codec;
        int sampleRate;
        int channels;
        double seconds;
        int stretches;
        double tolerance;
    };
    // Stretch joins fall inside packets; 44.1 and 22.05 kHz meet the 8 kHz grid only every 441
    // input samples; Matroska keeps times in milliseconds (an AAC frame lasts 21.33 ms), so those
    // files are read in one pass whatever is asked; the short files have stretches shorter than their
    // warm-up.
    const Case cases[] = {
        {"stereo.mp4", AudioCodec::AAC, 48000, 2, 7.3, 3, noiseFillTolerance},
        {"mono.mp4", AudioCodec::AAC, 44100, 1, 5.1, 4, noiseFillTolerance},
        {"surround.mp4", AudioCodec::AAC, 48000, 6, 6.2, 5, noiseFillTolerance},
        {"short.mp4", AudioCodec::AAC, 48000, 2, 1.2, 4, noiseFillTolerance},
        {"stereo.wav", AudioCodec::PCM16, 44100, 2, 4.9, 3, 0},
        {"surround.wav", AudioCodec::PCM16, 48000, 6, 5.3, 4, 0},
        {"mono.mov", AudioCodec::PCM24, 22050, 1, 4.4, 3, 0},
        {"short.wav", AudioCodec::PCM16, 48000, 1, 1.2, 4, 0},
        {"mono.mkv", AudioCodec::FLAC, 48000, 1, 4.0, 3, 0},
        {"stereo.mkv", AudioCodec::AAC, 48000, 2, 4.0, 3, noiseFillTolerance},
    };
    TestSupport::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto media =
            write(dir / c.file, audioOnly(changingSound(c.seconds, c.sampleRate, c.channels, c.codec)));
        const auto onePass = decode(media, c.seconds, 1);
        ASSERT_EQ(onePass.size(), 8000u);
        EXPECT_GT(soundingShare(onePass, 0, onePass.size()), 0.97);
        EXPECT_TRUE(sameLevels(decode(media, c.seconds, c.stretches), onePass, c.tolerance));
    }
}

TEST(WaveformDecoder, ADamagedStretchReadsAsInOnePass) {
    TestSupport::TempDir dir;
    const auto media = write(dir / "damaged.mp4", audioOnly(changingSound(9, 48000, 2, AudioCodec::AAC)));
    std::string bytes = TestSupport::readFile(media);
    const auto mdat = bytes.find("mdat");
    ASSERT_NE(mdat, std::string::npos);
    std::size_t boxSize = 0;
    for (std::size_t i = mdat - 4; i < mdat; ++i)
        boxSize = boxSize << 8 | static_cast<unsigned char>(bytes[i]);
    // 3000 bytes of noise a little after the middle of the audio data.
    const auto damage = mdat + static_cast<std::size_t>(0.55 * static_cast<double>(boxSize));
    for (std::size_t at = damage; at < damage + 3000; ++at)
        bytes[at] = static_cast<char>(at * 131 + 7);
    { std::ofstream(media, std::ios::binary | std::ios::trunc) << bytes; }

    const auto onePass = decode(media, 9, 1);
    ASSERT_EQ(onePass.size(), 8000u);
    EXPECT_GT(soundingShare(onePass, 7000, 8000), 0.97) << "decoding goes on after the damage";
    for (const int stretches : {2, 3, 4, 6}) {
        SCOPED_TRACE(stretches);
        EXPECT_TRUE(sameLevels(decode(media, 9, stretches), onePass, noiseFillTolerance));
    }
}

TEST(WaveformDecoder, StoppingEndsTheReadWithWhatItHas) {
    TestSupport::TempDir dir;
    const auto media = write(dir / "long.wav", audioOnly(changingSound(30, 48000, 2, AudioCodec::PCM16)));
    LeapingClock clock;
    std::atomic<bool> stopping{false};
    int partials = 0;
    // The first stretch hands out partial levels after its first buffer; it stops right after.
    const WaveformDecoder::Partials stopAtFirst{&clock, 1.0, [&](std::vector<float>) {
                                                    ++partials;
                                                    stopping = true;
                                                }};
    const auto levels = decode(media, 30, 3, stopAtFirst, stopping);
    EXPECT_EQ(partials, 1);
    ASSERT_EQ(levels.size(), 8000u);
    EXPECT_LT(soundingShare(levels, 0, 2666), 0.01);
}

TEST(WaveformDecoder, LongFilesAreCutIntoStretchesOfTenSecondsOrMore) {
    EXPECT_EQ(WaveformDecoder::stretchCount(0.5), 1);
    EXPECT_EQ(WaveformDecoder::stretchCount(19.9), 1);
    EXPECT_EQ(WaveformDecoder::stretchCount(std::nan("")), 1);
    const int processors = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    EXPECT_EQ(WaveformDecoder::stretchCount(20), std::min(2, processors));
    EXPECT_EQ(WaveformDecoder::stretchCount(7200), processors);
}

TEST(WaveformDecoder, TheCopiesOfALongFilesIndexBoundTheStretches) {
    struct Case {
        int wanted;
        std::size_t indexEntries;
        int stretches;
    };
    // Movies of two minutes, two hours, ten hours and a day (25 pictures and 47 AAC packets a second),
    // and a file without an index.
    const Case cases[] = {
        {8, 8'600, 8}, {8, 520'000, 8}, {8, 2'600'000, 2}, {8, 6'200'000, 1}, {3, 0, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WaveformDecoder::affordableStretches(c.wanted, c.indexEntries), c.stretches)
            << c.indexEntries;
}

namespace {

// 20 s of 48 kHz sound: a quiet steady tone on the left and, on the right, a loud beep of a tenth of a
// second half a second after each whole second of samples.
const std::string toneAndBeeps =
    "-f lavfi -i \"aevalsrc='0.1*sin(2*PI*1000*t)|if(between(mod(t,1),0.5,0.6),0.9*sin(2*PI*1000*t),0)':"
    "s=48000:d=";

// When each beep starts as the player plays the file (ffmpeg's resampler puts every frame at its own time
// where it lies more than a millisecond off, fills a hole and trims an overlap), on the player's clock.
std::vector<double> heardBeeps(const std::filesystem::path& file) {
    const std::string raw = commandOutput(
        "ffmpeg -v error -copyts -i " + file.string() +
        " -af 'pan=mono|c0=c1,aresample=async=1:min_hard_comp=0.001:first_pts=0' -f s16le -c:a pcm_s16le -");
    const double origin = PlayerView::of(file).origin;
    std::vector<double> starts;
    std::optional<std::size_t> lastLoud;
    for (std::size_t index = 0; index + 1 < raw.size(); index += 2) {
        const auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(raw[index]) |
                                                      static_cast<unsigned char>(raw[index + 1]) << 8);
        if (std::abs(static_cast<int>(sample)) <= 32767 / 4) continue;
        const std::size_t at = index / 2;
        if (!lastLoud || at - *lastLoud > 4800) starts.push_back(static_cast<double>(at) / 48000 - origin);
        lastLoud = at;
    }
    return starts;
}

// Where the waveform has each beep start: the first bucket above half the loudest after a tenth of a second
// below it.
std::vector<double> beepsOf(const std::vector<float>& levels, double bucketsPerSecond) {
    const float half = *std::max_element(levels.begin(), levels.end()) / 2;
    const auto quiet = static_cast<std::size_t>(bucketsPerSecond / 10);
    std::vector<double> starts;
    std::optional<std::size_t> lastLoud;
    for (std::size_t bucket = 0; bucket < levels.size(); ++bucket) {
        if (levels[bucket] <= half) continue;
        if (!lastLoud || bucket - *lastLoud > quiet)
            starts.push_back(static_cast<double>(bucket) / bucketsPerSecond);
        lastLoud = bucket;
    }
    return starts;
}

} // namespace

// A sound whose times run apart from its sample count (stamped 0.1 % fast or slow, jittering by a few
// milliseconds, losing 20 ms each second), with a hole of 2 s or an overlap of half a second: the waveform
// has every beep within 12 ms of where the player plays it.
TEST(WaveformDecoder, EachBeepIsWhereThePlayerPlaysItWhateverTheSoundsTimes) {
    TestSupport::TempDir dir;
    struct Shape {
        const char* name;
        const char* times; // each frame's time, as asetpts makes it from its first sample N
    };
    const Shape shapes[] = {
        {"fast.mka", "N/SR/TB*1.001"},
        {"slow.mka", "N/SR/TB*0.999"},
        {"jitter.mka", "(N/SR+0.003*(2*random(0)-1))/TB"},
        {"loses-20-ms-a-second.mka", "(N/SR+0.02*floor(N/SR))/TB"},
        {"hole.mka", "(N/SR+2*gte(N/SR,3))/TB"},
    };
    std::vector<std::filesystem::path> files;
    std::string command = "ffmpeg -v error -y " + toneAndBeeps + "20\"";
    for (const Shape& shape : shapes) {
        files.push_back(dir / shape.name);
        command +=
            " -af \"asetpts='" + std::string(shape.times) + "'\" -c:a pcm_s16le " + files.back().string();
    }
    // No muxer writes a sound whose times go back, but transport streams joined end to end hold one.
    const std::string transport = " -c:a mp2 -output_ts_offset 1 -f mpegts -mpegts_copyts 1 ";
    ASSERT_FALSE(commandOutput(command + " && echo made").empty());
    ASSERT_FALSE(commandOutput("ffmpeg -v error -y " + toneAndBeeps + "3\" " + toneAndBeeps + "17\" -map 0 " +
                               transport + (dir / "first.ts").string() +
                               " -map 1 -af asetpts=N/SR/TB+2.5/TB" + transport +
                               (dir / "second.ts").string() + " && cat " + (dir / "first.ts").string() + " " +
                               (dir / "second.ts").string() + " > " + (dir / "overlap.ts").string() +
                               " && echo made")
                     .empty());
    files.push_back(dir / "overlap.ts");

    constexpr double duration = 23;
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename());
        const auto expected = heardBeeps(file);
        ASSERT_GE(expected.size(), 19u);
        const auto levels = decode(file, duration, WaveformDecoder::stretchCount(duration));
        const auto beeps = beepsOf(levels, static_cast<double>(levels.size()) / duration);
        ASSERT_EQ(beeps.size(), expected.size());
        for (std::size_t beep = 0; beep < beeps.size(); ++beep)
            EXPECT_NEAR(beeps[beep], expected[beep], 0.012) << "beep " << beep;
    }
}
