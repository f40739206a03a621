#include "Shotmark/analysis/WaveformDecoder.h"

#include "tests/Shotmark/analysis/AnalysisFixtures.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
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
