/*
 * Takes the view model through whole detections on generated movies and checks its state, its
 * signals and what the receiver is given. start() returns while the detection is still running, so
 * a test has to drain the main queue through waitUntilIdle() before it looks at results. Tests
 * that cancel or replace a run drain once more, so that anything the old run had left in the queue
 * would show up.
 */
#include "Shotmark/analysis/ShotmarkViewModel.h"

#include "tests/Shotmark/analysis/AnalysisFixtures.h"
#include "tests/support/TempDir.h"

#include "Platform/MainQueue.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

using Shotmark::ShotmarkViewModel;
using namespace AnalysisFixtures;

namespace {

// Only a limit for a run that hangs; the wait ends as soon as the model is idle.
constexpr double timeoutSeconds = 60;

// Stands in for the project: keeps every list of cut points it was given.
struct CutsTarget {
    std::vector<std::vector<double>> received;
    // The returned function keeps a pointer to this object, so the target has to stay in place for
    // as long as a run may still deliver to it.
    ShotmarkViewModel::CutsReceiver receiver() {
        return [this](const std::vector<double>& cuts) { received.push_back(cuts); };
    }
};

bool waitUntilIdle(const ShotmarkViewModel& model) {
    return Platform::MainQueue::drainUntil([&] { return !model.isDetecting(); }, timeoutSeconds);
}

} // namespace

class ShotmarkViewModelTest : public ::testing::Test {
protected:
    TestSupport::TempDir dir;
    ShotmarkViewModel model;
    CutsTarget project;
};

TEST_F(ShotmarkViewModelTest, RunsADetectionAndHandsTheCutsToTheProject) {
    // Two signals are expected below: one when the detection begins and one when it ends.
    QSignalSpy detecting(&model, &ShotmarkViewModel::isDetectingChanged);
    std::vector<double> progress;
    QObject::connect(&model, &ShotmarkViewModel::progressChanged,
                     [&] { progress.push_back(model.progress()); });
    model.start(write(dir / "cuts.mp4", cutsMovie()), project.receiver());
    EXPECT_TRUE(model.isDetecting());
    ASSERT_TRUE(waitUntilIdle(model));

    ASSERT_EQ(project.received.size(), 1u);
    EXPECT_EQ(project.received[0].size(), 3u);
    EXPECT_EQ(model.cutsFound(), 3);
    EXPECT_FALSE(model.error());
    EXPECT_EQ(detecting.count(), 2);
    // Reports at frames 60 and 120 of 150, then the final one.
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 1.0);
}

TEST_F(ShotmarkViewModelTest, ASecondStartCancelsTheFirstWhoseResultIsNeverApplied) {
    const auto first = write(dir / "first.mp4", cutsMovie());
    auto single = cutsMovie();
    // The full movie has three cuts; its first two shots have only one. The number of cuts
    // therefore tells which run a result came from.
    single.video->shots.resize(2);
    const auto second = write(dir / "second.mp4", single);

    CutsTarget firstProject;
    model.start(first, firstProject.receiver());
    model.start(second, project.receiver());
    ASSERT_TRUE(waitUntilIdle(model));
    // The model is idle once the second run ends, but something from the first could still be
    // queued. It has to run before the checks, or a late delivery would go unnoticed.
    Platform::MainQueue::drain();

    EXPECT_TRUE(firstProject.received.empty());
    ASSERT_EQ(project.received.size(), 1u);
    EXPECT_EQ(project.received[0].size(), 1u);
    EXPECT_EQ(model.cutsFound(), 1);
}

TEST_F(ShotmarkViewModelTest, CancelStopsTheRunSilently) {
    model.start(write(dir / "cuts.mp4", cutsMovie()), project.receiver());
    model.cancel();
    // Cancelling takes effect at once, before the queue is drained; the same check after the drain
    // shows that nothing left over switches it back on.
    EXPECT_FALSE(model.isDetecting());
    Platform::MainQueue::drain();
    EXPECT_TRUE(project.received.empty());
    EXPECT_FALSE(model.error());
    EXPECT_FALSE(model.isDetecting());

    model.cancel();
    EXPECT_FALSE(model.isDetecting()) << "cancelling while idle changes nothing else";
}

TEST_F(ShotmarkViewModelTest, AFailureKeepsItsDescriptionUntilTheNextStart) {
    model.start(dir / "missing.mp4", project.receiver());
    ASSERT_TRUE(waitUntilIdle(model));
    ASSERT_TRUE(model.error());
    EXPECT_NE(model.error()->find("missing.mp4"), std::string::npos);
    EXPECT_TRUE(project.received.empty());

    model.start(write(dir / "cuts.mp4", cutsMovie()), project.receiver());
    // start() itself clears the old error, before the new run has delivered anything.
    EXPECT_FALSE(model.error());
    ASSERT_TRUE(waitUntilIdle(model));
}

TEST_F(ShotmarkViewModelTest, AMovieWithoutVideoClearsTheCutPoints) {
    model.start(write(dir / "tone.wav", audioOnly(tonesTrack(2, {{0.5, 0.5, 440}}))), project.receiver());
    ASSERT_TRUE(waitUntilIdle(model));
    // The receiver is called once with an empty list. After a failure or a cancel it is not called
    // at all, so the project's cut points stay as they were.
    ASSERT_EQ(project.received.size(), 1u);
    EXPECT_TRUE(project.received[0].empty());
    EXPECT_FALSE(model.error());
}

TEST_F(ShotmarkViewModelTest, SensitivityKeepsTheWrittenValueAndNotifiesOnlyChanges) {
    QSignalSpy changed(&model, &ShotmarkViewModel::sensitivityChanged);
    // A new model already holds 0.5, so writing it again is no change.
    model.setSensitivity(0.5f);
    EXPECT_EQ(changed.count(), 0);
    model.setSensitivity(1.7f);
    // The model stores 1.7 as written; limiting it to 1.0 is left to ShotmarkDetector's
    // constructor.
    EXPECT_EQ(model.sensitivity(), 1.7f);
    EXPECT_EQ(changed.count(), 1);
}
