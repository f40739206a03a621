/*
 * Drives the waveform view model with synthesized media and checks what it exposes while a load
 * runs and after it ends. Results reach the model through the main queue, so nothing arrives until
 * a test drains that queue, and the state right after load() can be checked without a race. The
 * primary waveform and the comparison have separate samples, durations and errors, and only the
 * primary one moves the loading flag.
 */
#include "Shotmark/analysis/WaveformViewModel.h"

#include "Shotmark/analysis/WaveformCache.h"

#include "tests/Shotmark/analysis/AnalysisFixtures.h"
#include "tests/support/TempDir.h"

#include "Platform/MainQueue.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <algorithm>

using Shotmark::WaveformViewModel;
using namespace AnalysisFixtures;

namespace {

constexpr double waveformTimeoutSeconds = 60;

// Runs the main queue until the condition holds; false means the time ran out, so callers assert
// on the result.
bool waitFor(const std::function<bool()>& done) {
    return Platform::MainQueue::drainUntil(done, waveformTimeoutSeconds);
}

} // namespace

class WaveformViewModelTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::remove_all(*Shotmark::WaveformCache::folder()); }

    // The single tone runs from 1 to 2 s, so a file needs about 2 s or more to hold it whole.
    std::filesystem::path tones(const std::string& name, double seconds) {
        return write(dir / name, audioOnly(tonesTrack(seconds, {{1, 1, 440}})));
    }
    // Follows the primary load only. Tests of the comparison wait for its samples or its error
    // instead.
    bool waitUntilLoaded() {
        return waitFor([this] { return !model.isLoading(); });
    }

    TestSupport::TempDir dir;
    // Declared before the model, which is constructed with it. No test advances this clock; the
    // pacing test builds its own model with LeapingClocks.
    Platform::ManualClock clock;
    WaveformViewModel model{clock};
};

TEST_F(WaveformViewModelTest, LoadsTheLevelsAndTheDuration) {
    model.load(tones("a.wav", 10));
    EXPECT_TRUE(model.isLoading());
    ASSERT_TRUE(waitUntilLoaded());
    EXPECT_EQ(model.samples().size(), 8000u);
    EXPECT_NEAR(model.waveformDuration(), 10, 0.01);
    EXPECT_FALSE(model.loadError());
}

TEST_F(WaveformViewModelTest, AnArrayThatArrivesWithinASecondWaitsForTheEnd) {
    const auto media = tones("a.wav", 10);
    model.load(media);
    ASSERT_TRUE(waitUntilLoaded());
    const auto computed = model.samples();

    model.load(media); // answered from the cache file
    EXPECT_TRUE(model.samples().empty());
    // Attached after load() has already emptied the samples, so that change is not counted and the
    // one signal left is the array itself.
    QSignalSpy samples(&model, &WaveformViewModel::samplesChanged);
    std::vector<bool> loadingWhenWritten;
    QObject::connect(&model, &WaveformViewModel::samplesChanged,
                     [&] { loadingWhenWritten.push_back(model.isLoading()); });
    ASSERT_TRUE(waitUntilLoaded());
    EXPECT_EQ(samples.count(), 1);
    EXPECT_EQ(model.samples(), computed);
    EXPECT_EQ(loadingWhenWritten, std::vector<bool>{true}) << "written in the step that ends the load";
}

TEST(WaveformViewModelPacing, PartialArraysAreWrittenOncePerSecondWhileReading) {
    std::filesystem::remove_all(*Shotmark::WaveformCache::folder());
    TestSupport::TempDir dir;
    LeapingClock clock;
    LeapingClock generatorClock;
    WaveformViewModel model(clock, generatorClock);
    std::vector<bool> loadingWhenWritten;
    QObject::connect(&model, &WaveformViewModel::samplesChanged,
                     [&] { loadingWhenWritten.push_back(model.isLoading()); });
    // The tone lies in the first of the two stretches, the one that hands out the partial arrays.
    model.load(write(dir / "long.wav", audioOnly(tonesTrack(20, {{5, 1, 440}}))));
    ASSERT_TRUE(waitFor([&] { return !model.isLoading(); }));
    ASSERT_GT(loadingWhenWritten.size(), 2u);
    // With at least three writes, index 1 cannot be the last one. The flag alone would not show
    // this, as the final write also happens while loading is still true.
    EXPECT_TRUE(loadingWhenWritten[1]) << "a partial array is shown before the load ends";
    EXPECT_FLOAT_EQ(*std::max_element(model.samples().begin(), model.samples().end()), 1.0f);
}

TEST_F(WaveformViewModelTest, ANewLoadSupersedesTheRunningOneWhoseLevelsNeverShow) {
    const auto longer = tones("long.wav", 400);  // 12000 buckets
    const auto shorter = tones("short.wav", 10); // 8000 buckets
    std::vector<std::size_t> written;
    QObject::connect(&model, &WaveformViewModel::samplesChanged,
                     [&] { written.push_back(model.samples().size()); });
    // The queue is not drained between the two calls, so the first load is still unfinished when
    // the second replaces it. The array sizes tell whose levels were shown.
    model.load(longer);
    model.load(shorter);
    ASSERT_TRUE(waitUntilLoaded());
    // Size 0 is allowed because a new load empties the samples first; 12000 would be the
    // superseded file.
    for (const std::size_t size : written)
        EXPECT_TRUE(size == 0 || size == 8000) << size;
    EXPECT_EQ(model.samples().size(), 8000u);
    EXPECT_NEAR(model.waveformDuration(), 10, 0.01);
}

TEST_F(WaveformViewModelTest, AFailedLoadKeepsItsDescription) {
    model.load(dir / "missing.wav");
    ASSERT_TRUE(waitUntilLoaded());
    ASSERT_TRUE(model.loadError());
    EXPECT_TRUE(model.samples().empty());
    model.load(tones("a.wav", 2));
    // Checked without draining the queue, so the error must be gone as soon as load() returns.
    EXPECT_FALSE(model.loadError()) << "a new load clears the error";
}

TEST_F(WaveformViewModelTest, AFileWithoutAudioLoadsEmptyWithItsDuration) {
    TestMedia::VideoSpec video;
    video.frameCount = 50;
    model.load(write(dir / "mute.mp4", {video, {}}));
    ASSERT_TRUE(waitUntilLoaded());
    EXPECT_TRUE(model.samples().empty());
    EXPECT_FALSE(model.loadError());
    // 50 frames make 2 s, which is 25 frames per second by default.
    EXPECT_NEAR(model.waveformDuration(), 2.0, 0.05);
}

TEST_F(WaveformViewModelTest, TheComparisonLoadsBesideThePrimaryWithoutTheLoadingFlag) {
    QSignalSpy loading(&model, &WaveformViewModel::isLoadingChanged);
    model.loadComparison(tones("b.wav", 10));
    ASSERT_TRUE(waitFor([this] { return !model.comparisonSamples().empty(); }));
    EXPECT_NEAR(model.comparisonDuration(), 10, 0.01);
    EXPECT_EQ(loading.count(), 0);
    EXPECT_TRUE(model.samples().empty());

    model.loadComparison(dir / "missing.wav");
    // The failure is kept in the comparison's own error, and the primary one must stay empty.
    ASSERT_TRUE(waitFor([this] { return model.comparisonLoadError().has_value(); }));
    EXPECT_FALSE(model.loadError());
}

TEST_F(WaveformViewModelTest, ClearingTheComparisonWhileItLoadsKeepsItEmpty) {
    model.loadComparison(tones("b.wav", 10));
    model.clearComparison();
    model.load(tones("a.wav", 3)); // runs after the comparison on the same generator
    // The primary load works as a barrier: once it is done, the comparison ahead of it has had its
    // turn, so empty samples mean its result was dropped and not merely late.
    ASSERT_TRUE(waitUntilLoaded());
    EXPECT_TRUE(model.comparisonSamples().empty());
    EXPECT_EQ(model.comparisonDuration(), 0);
}
