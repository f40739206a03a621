/*
 * Synthesizes small audio and video files, runs the waveform generator over them and checks the
 * level arrays, duration, error and cache file that result. A helper turns the generator's
 * callbacks into one blocking call, so a test reads the finished record of a run. The cache folder
 * is shared between tests and is emptied before each one, since a stored array could otherwise
 * answer in place of a real read.
 */
#include "Shotmark/analysis/WaveformGenerator.h"

#include "Shotmark/analysis/WaveformAccumulator.h"
#include "Shotmark/analysis/WaveformCache.h"

#include "tests/Shotmark/analysis/AnalysisFixtures.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <future>

using Shotmark::WaveformCache;
using Shotmark::WaveformGenerator;
using namespace AnalysisFixtures;

namespace {

// What one run reported. The duration stays -1 if the file never opened, and the arrays keep their
// order of arrival, so back() is the final one.
struct Outcome {
    double duration = -1;
    std::vector<std::vector<float>> arrays;
    std::optional<Platform::Error> error;
};

// Blocks until the finished event. The waiting thread runs nothing meanwhile, so events must
// arrive on another thread or inside generate() itself. The promise can live on this stack because
// the function does not return before it is set.
Outcome generate(WaveformGenerator& generator, const std::filesystem::path& media) {
    auto outcome = std::make_shared<Outcome>();
    std::promise<void> finished;
    WaveformGenerator::Events events;
    events.opened = [outcome](double duration) { outcome->duration = duration; };
    events.levels = [outcome](std::vector<float> levels) { outcome->arrays.push_back(std::move(levels)); };
    events.finished = [outcome, &finished](std::optional<Platform::Error> error) {
        outcome->error = std::move(error);
        finished.set_value();
    };
    generator.generate(media, 30.0, std::move(events));
    finished.get_future().wait();
    return *outcome;
}

// Maps seconds to buckets by proportion: 2.1 to 2.9 of 10 s over 8000 levels gives about buckets
// 1680 to 2320, the last excluded. The span must hold at least one bucket, because the iterator
// from max_element is dereferenced.
float loudestBetween(const std::vector<float>& levels, double from, double to, double duration) {
    const auto n = static_cast<double>(levels.size());
    const auto first = levels.begin() + static_cast<std::ptrdiff_t>(from / duration * n);
    const auto last = levels.begin() + static_cast<std::ptrdiff_t>(to / duration * n);
    return *std::max_element(first, last);
}

} // namespace

class WaveformGeneration : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::remove_all(*WaveformCache::folder()); }

    TestSupport::TempDir dir;
    WaveformGenerator generator;
};

TEST_F(WaveformGeneration, LevelsPeakWhereTheToneBurstsAre) {
    for (const auto codec : {TestMedia::AudioCodec::PCM16, TestMedia::AudioCodec::AAC}) {
        // One burst from 2 to 3 s at amplitude 0.5, one from 6 to 7 s at 0.25. Levels are scaled
        // to the loudest bucket, so the bursts should read 1.0 and 0.25 / 0.5 = 0.5.
        auto track = tonesTrack(10, {{2, 1, 440, 0.5}, {6, 1, 1000, 0.25}});
        track.codec = codec;
        track.sampleRate = 48000;
        track.channels = 2;
        const auto media = write(dir / (codec == TestMedia::AudioCodec::AAC ? "bursts.mp4" : "bursts.wav"),
                                 audioOnly(track));
        const auto outcome = generate(generator, media);
        SCOPED_TRACE(media.filename());
        ASSERT_FALSE(outcome.error);
        EXPECT_NEAR(outcome.duration, 10, 0.05);
        ASSERT_EQ(outcome.arrays.size(), 1u);
        const auto& levels = outcome.arrays.back();
        ASSERT_EQ(levels.size(), 8000u);
        EXPECT_FLOAT_EQ(*std::max_element(levels.begin(), levels.end()), 1.0f);
        // The windows stay 0.1 s clear of the burst edges, where a bucket can be part tone and
        // part silence.
        EXPECT_GT(loudestBetween(levels, 2.1, 2.9, 10), 0.95f);
        EXPECT_NEAR(loudestBetween(levels, 6.1, 6.9, 10), 0.5f, 0.05f);
        EXPECT_LT(loudestBetween(levels, 0.0, 1.9, 10), 0.02f);
        EXPECT_LT(loudestBetween(levels, 3.1, 5.9, 10), 0.02f);
        EXPECT_LT(loudestBetween(levels, 7.1, 9.9, 10), 0.02f);
    }
}

TEST_F(WaveformGeneration, TheFinalArrayIsCachedUnderItsExactNameAndAnswersTheNextRun) {
    const auto media = write(dir / "My Film.wav", audioOnly(tonesTrack(12, {{1, 2, 440}})));
    const auto first = generate(generator, media);
    ASSERT_EQ(first.arrays.size(), 1u);

    const auto cacheFile = *WaveformCache::folder() / WaveformCache::fileName(media, 8000);
    EXPECT_TRUE(cacheFile.filename().string().starts_with("My_Film.wav_"));
    ASSERT_TRUE(std::filesystem::exists(cacheFile));
    // The file holds bare floats without a header: 4 bytes times 8000 buckets.
    EXPECT_EQ(std::filesystem::file_size(cacheFile), 4u * 8000u);
    EXPECT_EQ(WaveformCache::read(cacheFile), first.arrays.back());

    // A copy elsewhere with the same name, size and time is answered from the same file.
    std::filesystem::create_directory(dir / "copy");
    const auto copy = dir / "copy" / "My Film.wav";
    std::filesystem::copy_file(media, copy);
    // The time is set by hand because copy_file need not carry it over, and the cache lookup
    // depends on it.
    std::filesystem::last_write_time(copy, std::filesystem::last_write_time(media));
    // Scaling these two values would give 0.5 and 1.0, so getting them back unchanged shows both
    // that the cache answered and that it was not rescaled.
    ASSERT_TRUE(WaveformCache::write({0.25f, 0.5f}, cacheFile));
    const auto second = generate(generator, copy);
    ASSERT_EQ(second.arrays.size(), 1u);
    EXPECT_EQ(second.arrays[0], (std::vector<float>{0.25f, 0.5f})) << "delivered as stored, unscaled";
}

TEST_F(WaveformGeneration, ATinyCacheFileIsIgnoredAndRewritten) {
    const auto media = write(dir / "a.wav", audioOnly(tonesTrack(3, {{1, 1, 440}})));
    const auto cacheFile = *WaveformCache::location(media, 8000);
    { std::ofstream(cacheFile) << "abc"; }
    const auto outcome = generate(generator, media);
    // The three bytes in the cache file are less than one float, so the media has to be read and
    // the file replaced.
    ASSERT_EQ(outcome.arrays.size(), 1u);
    EXPECT_EQ(outcome.arrays[0].size(), 8000u);
    EXPECT_EQ(std::filesystem::file_size(cacheFile), 32000u);
}

TEST_F(WaveformGeneration, SilenceAndMissingAudioEndWithoutLevelsOrCacheFile) {
    const auto silent = write(dir / "silent.wav", audioOnly(tonesTrack(3, {})));
    TestMedia::VideoSpec video;
    video.frameCount = 50;
    const auto mute = write(dir / "mute.mp4", {video, {}});
    for (const auto& media : {silent, mute}) {
        SCOPED_TRACE(media.filename());
        const auto outcome = generate(generator, media);
        EXPECT_FALSE(outcome.error);
        EXPECT_TRUE(outcome.arrays.empty());
        EXPECT_GT(outcome.duration, 1.9);
    }
    // The folder may be absent or present but empty. The existence test comes first because
    // is_empty throws on a missing path.
    EXPECT_FALSE(std::filesystem::exists(*WaveformCache::folder()) &&
                 !std::filesystem::is_empty(*WaveformCache::folder()));
}

TEST_F(WaveformGeneration, UnreadableFilesEndWithAnError) {
    for (const auto& media : {dir / "missing.wav", dir.write("text.wav", "no audio in here")}) {
        SCOPED_TRACE(media.filename());
        const auto outcome = generate(generator, media);
        ASSERT_TRUE(outcome.error);
        EXPECT_FALSE(outcome.error->detail.empty());
        EXPECT_TRUE(outcome.arrays.empty());
    }
}

TEST(WaveformGenerationPacing, PartialArraysComeWhileReadingThenTheFinalOne) {
    // Cleared by hand because this test has no fixture; a cache hit would deliver a single array
    // and no partial ones.
    std::filesystem::remove_all(*WaveformCache::folder());
    TestSupport::TempDir dir;
    LeapingClock clock;
    WaveformGenerator generator(clock);
    // Two stretches are read side by side; the first, which hands out the partial arrays, has the tone.
    const auto outcome =
        generate(generator, write(dir / "long.wav", audioOnly(tonesTrack(20, {{5, 1, 440}}))));
    ASSERT_GT(outcome.arrays.size(), 2u);
    for (const auto& levels : outcome.arrays)
        EXPECT_EQ(levels.size(), 8000u);
    // Early partial arrays cover only silence so far; each is scaled to its own loudest bucket.
    EXPECT_FALSE(Shotmark::WaveformAccumulator::hasSignal(outcome.arrays.front()));
    EXPECT_FLOAT_EQ(*std::max_element(outcome.arrays.back().begin(), outcome.arrays.back().end()), 1.0f);
}
