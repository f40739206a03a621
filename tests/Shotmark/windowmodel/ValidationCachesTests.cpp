#include "Shotmark/windowmodel/ValidationCaches.h"

#include "Platform/Clock.h"
#include "Platform/Defaults.h"
#include "Platform/MainQueue.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/norms/ValidationRulesStore.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

using Shotmark::SubtitleEntry;
using Shotmark::ValidationCaches;

namespace {

class ValidationCachesTest : public ::testing::Test {
protected:
    TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};
    Shotmark::ValidationRulesStore rules{defaults};
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    Shotmark::SubtitleProject project;
    ValidationCaches caches{project, [] { return std::optional<double>(60.0); }, scheduler, &rules};
    int passes = 0;
    Platform::Connection counting = caches.changed().connect([this] { ++passes; });

    // Subtitles far too short to read: every one has a finding.
    void addShortSubtitles(int count) {
        std::vector<SubtitleEntry> entries;
        for (int i = 0; i < count; ++i) {
            SubtitleEntry entry;
            entry.timeStart = 2.0 * i;
            entry.timeEnd = entry.timeStart + 0.2;
            entry.lines = {"Bonjour"};
            entries.push_back(std::move(entry));
        }
        project.setEntries(std::move(entries));
    }
    // Runs what the worker hands back until no pass is under way.
    void landWorkerPasses() {
        ASSERT_TRUE(Platform::MainQueue::drainUntil([this] { return !caches.isPassUnderWay(); }, 60));
    }
    bool hasRecord(std::size_t position) const {
        return caches.validations().contains(project.entries().at(position).id);
    }
};

TEST_F(ValidationCachesTest, TypingRunsOnePartialPassAndOneFullPassAfterTheLastKey) {
    addShortSubtitles(3);
    scheduler.advance(ValidationCaches::fullPassDelay);
    passes = 0;
    for (int key = 0; key < 10; ++key) {
        project.modifyEntry(1,
                            [key](SubtitleEntry& entry) { entry.lines = {"Bonjour" + std::to_string(key)}; });
        caches.schedulePartialValidation(1);
        scheduler.advance(0.05);
    }
    EXPECT_EQ(passes, 0);
    scheduler.advance(0.05);
    EXPECT_EQ(passes, 1) << "the partial pass, 0.1 s after the last key";
    scheduler.advance(0.2);
    EXPECT_EQ(passes, 2) << "the full pass, 0.3 s after the last key";
}

TEST_F(ValidationCachesTest, APartialPassCoversTheSubtitleAndItsNeighboursOnly) {
    addShortSubtitles(4);
    caches.runPartialValidation(0);
    EXPECT_TRUE(hasRecord(0));
    EXPECT_TRUE(hasRecord(1));
    EXPECT_FALSE(hasRecord(2));
    caches.runPartialValidation(3);
    EXPECT_TRUE(hasRecord(2));
    EXPECT_TRUE(hasRecord(3));
    const auto before = caches.validations().size();
    caches.runPartialValidation(4);
    caches.runPartialValidation(-1);
    EXPECT_EQ(caches.validations().size(), before);
}

TEST_F(ValidationCachesTest, FindingsAllSuppressedLeaveNoLevel) {
    addShortSubtitles(1);
    caches.revalidateAll();
    const auto id = project.entries().front().id;
    ASSERT_TRUE(caches.validationLevels().contains(id));
    std::set<std::string> keys;
    for (const auto& issue : caches.validations().at(id).issues()) {
        ASSERT_TRUE(issue.key) << issue.message;
        keys.insert(*issue.key);
    }
    project.modifyEntry(0, [&keys](SubtitleEntry& entry) { entry.suppressedIssues = keys; });

    caches.revalidateAll();
    EXPECT_TRUE(caches.validations().at(id).issues().empty()) << "the full pass keeps an empty record";
    EXPECT_FALSE(caches.validationLevels().contains(id));
    caches.runPartialValidation(0);
    EXPECT_FALSE(caches.validations().contains(id)) << "the partial pass keeps none";
}

TEST_F(ValidationCachesTest, NormsOffEmptyTheCachesUntilTheyAreOnAgain) {
    addShortSubtitles(3);
    caches.revalidateAll();
    ASSERT_EQ(caches.validationLevels().size(), 3u);
    caches.setNormsEnabled(false);
    EXPECT_TRUE(caches.validations().empty());
    EXPECT_TRUE(caches.validationLevels().empty());
    EXPECT_TRUE(caches.timingLevels().empty());
    // Typing or a later full pass brings nothing back while they are off.
    caches.runPartialValidation(1);
    scheduler.advance(ValidationCaches::fullPassDelay);
    caches.revalidateAll();
    EXPECT_TRUE(caches.validations().empty());
    caches.setNormsEnabled(true);
    EXPECT_EQ(caches.validationLevels().size(), 3u);
}

// The counts are kept as the passes go, never counted again; they always agree with the levels.
TEST_F(ValidationCachesTest, RunningCountsFollowEveryKindOfPass) {
    using Level = Shotmark::ATAAIssue::Level;
    const auto expectCountsMatchLevels = [this](const char* step) {
        for (const auto* counted :
             {&caches.validationCounts(), &caches.timingCounts(), &caches.textCounts()}) {
            EXPECT_EQ(counted->size(), static_cast<std::int64_t>(counted->levels().size())) << step;
            for (Level level : {Level::error, Level::warning, Level::info})
                EXPECT_EQ(counted->count(level),
                          std::ranges::count_if(counted->levels(),
                                                [level](const auto& pair) { return pair.second == level; }))
                    << step;
        }
    };
    addShortSubtitles(5);
    caches.revalidateAll();
    ASSERT_EQ(caches.validationCounts().size(), 5);
    expectCountsMatchLevels("full pass");
    // Long enough now: the partial pass drops its findings.
    project.modifyEntry(2, [](SubtitleEntry& entry) { entry.timeEnd = entry.timeStart + 1.5; });
    caches.runPartialValidation(2);
    expectCountsMatchLevels("partial pass");
    caches.forget({project.entries()[0].id});
    expectCountsMatchLevels("forgotten");
    EXPECT_EQ(caches.validationCounts().size(), static_cast<std::int64_t>(caches.validationLevels().size()));
    caches.setNormsEnabled(false);
    EXPECT_EQ(caches.validationCounts().size(), 0);
    EXPECT_EQ(caches.validationCounts().count(Level::error) + caches.validationCounts().count(Level::warning),
              0);
    caches.setNormsEnabled(true);
    expectCountsMatchLevels("norms on again");
}

TEST_F(ValidationCachesTest, ChangedRulesRevalidateAtOnce) {
    addShortSubtitles(1);
    EXPECT_TRUE(caches.validations().empty());
    auto changed = rules.rules();
    changed.checkDuration = !changed.checkDuration;
    rules.setRules(changed);
    EXPECT_EQ(caches.validations().size(), 1u);
}

// Over a long list the scheduled pass validates nothing on the main thread: its results land in one
// step, counted.
TEST_F(ValidationCachesTest, AScheduledPassOverALongListLandsFromTheWorker) {
    const int count = static_cast<int>(ValidationCaches::workerPassSubtitles) + 1;
    addShortSubtitles(count);
    passes = 0;
    scheduler.advance(ValidationCaches::fullPassDelay);
    EXPECT_EQ(passes, 0);
    EXPECT_TRUE(caches.validations().empty());
    EXPECT_TRUE(caches.isPassUnderWay());
    landWorkerPasses();
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(caches.validations().size(), static_cast<std::size_t>(count));
    EXPECT_EQ(caches.validationCounts().size(), count);
    EXPECT_EQ(caches.timingCounts().size(), count);
}

// What changes while the worker validates makes its results stale: they are dropped, and the pass
// that the change asked for lands instead.
TEST_F(ValidationCachesTest, AChangeDuringAWorkerPassDropsItsResults) {
    const int count = static_cast<int>(ValidationCaches::workerPassSubtitles) + 1;
    addShortSubtitles(count);
    scheduler.advance(ValidationCaches::fullPassDelay);
    ASSERT_TRUE(caches.isPassUnderWay());
    passes = 0;
    // Long enough now: its finding goes.
    project.modifyEntry(0, [](SubtitleEntry& entry) { entry.timeEnd = entry.timeStart + 1.5; });
    landWorkerPasses();
    EXPECT_EQ(passes, 0) << "the stale results are not shown";
    EXPECT_TRUE(caches.validations().empty());
    scheduler.advance(ValidationCaches::fullPassDelay);
    landWorkerPasses();
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(caches.validationCounts().size(), count - 1);

    // A pass asked for at once while one runs (a change of the rules) waits for it, then runs.
    auto changed = rules.rules();
    changed.checkDuration = !changed.checkDuration;
    project.modifyEntry(1, [](SubtitleEntry& entry) { entry.timeEnd = entry.timeStart + 1.5; });
    scheduler.advance(ValidationCaches::fullPassDelay);
    ASSERT_TRUE(caches.isPassUnderWay());
    passes = 0;
    rules.setRules(changed);
    landWorkerPasses();
    EXPECT_EQ(passes, 1) << "the stale pass dropped, the one asked for meanwhile landed";
    EXPECT_EQ(caches.validations().size(), static_cast<std::size_t>(count));
    EXPECT_EQ(caches.validationCounts().size(), count - 2);
}

// The window validates a long list while it is built and takes the results when it appears, unless the
// list changed in between: then it validates the list as it stands.
TEST_F(ValidationCachesTest, APreparedPassLandsWhenCompletedUnlessTheListChanged) {
    const int count = static_cast<int>(ValidationCaches::workerPassSubtitles) + 1;
    addShortSubtitles(count);
    caches.prepareFullPass();
    EXPECT_TRUE(caches.isPassUnderWay());
    passes = 0;
    caches.completeFullPass();
    EXPECT_EQ(passes, 1);
    EXPECT_FALSE(caches.isPassUnderWay());
    EXPECT_EQ(caches.validationCounts().size(), count);
    EXPECT_EQ(scheduler.pendingCount(), 0u) << "the pass covers the change that scheduled one";

    caches.prepareFullPass();
    project.modifyEntry(0, [](SubtitleEntry& entry) { entry.timeEnd = entry.timeStart + 1.5; });
    caches.completeFullPass();
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(caches.validationCounts().size(), count - 1);
    landWorkerPasses();
    EXPECT_EQ(passes, 2) << "the stale pass is dropped";
    EXPECT_EQ(caches.validationCounts().size(), count - 1);
}

} // namespace

// A stopped pass leaves the rest of the list unchecked, so a closing window does not wait for the
// pass of a long list; each stretch of the list looks at the flag as it starts.
TEST_F(ValidationCachesTest, AStoppedPassChecksNoMore) {
    addShortSubtitles(5000);
    const Shotmark::FullValidationPass pass{
        project.ataaProfile(), false, 60.0, {}, Shotmark::ValidationContext::current()};
    const std::atomic<bool> going{false};
    const std::atomic<bool> stopped{true};
    EXPECT_EQ(pass.run(project.entries(), &going).levels.size(), 5000);
    EXPECT_EQ(pass.run(project.entries(), &stopped).levels.size(), 0);
}
