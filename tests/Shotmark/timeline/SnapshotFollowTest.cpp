#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/timeline/TimelineSnapshot.h"

#include "SameLookups.h"
#include "TimedEntry.h"
#include "tests/support/AllocationTally.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

using namespace Shotmark;
using Shotmark::Testing::AllocationTally;
using TimelineTesting::crowdedEntries;
using TimelineTesting::expectSameLookups;

namespace {

using Edit = std::function<void(SubtitleEntry&)>;

// The project's crowded list, one in five subtitles with a level, and the timeline's snapshot of it.
struct FollowedProject {
    explicit FollowedProject(int count) {
        project.setEntries(crowdedEntries(count, 5));
        for (std::size_t i = 0; i < project.entries().size(); i += 5)
            levels[project.entries()[i].id] = i % 2 == 0 ? ATAAIssue::Level::error : ATAAIssue::Level::info;
        snapshot = TimelineSnapshot().withLevels(levels, {}).withEntries(project.sharedEntries());
    }
    void edit(std::size_t place, const Edit& change) { project.modifyEntry(place, change); }
    void follow() { snapshot = snapshot.withEntries(project.sharedEntries()); }

    SubtitleProject project;
    TimelineSnapshot::Levels levels;
    TimelineSnapshot snapshot;
};

// Edits that keep the order of the list: a start moved by less than half the spacing, an end moved
// onto or off subtitles of the other group and past the running maximum, a change of group, a text.
std::vector<Edit> edits(std::mt19937& random) {
    std::uniform_real_distribution<double> nudge(-0.45, 0.45);
    std::uniform_real_distribution<double> end(-2.0, 4.0);
    return {[shift = nudge(random)](SubtitleEntry& entry) { entry.timeStart += shift; },
            [shift = end(random)](SubtitleEntry& entry) {
                entry.timeEnd = std::max(entry.timeStart + 0.1, entry.timeEnd + shift);
            },
            [](SubtitleEntry& entry) { entry.verticalPosition = entry.isTopPlaced() ? 0 : 3; },
            [](SubtitleEntry& entry) { entry.setLine1("Réplique"); }};
}

} // namespace

// One to three subtitles edited at a time: the snapshot followed from the earlier one finds, draws
// and sums up as the one made from scratch.
TEST(SnapshotFollow, FollowsEditsAsIfTheWholeListWereMadeAgain) {
    constexpr int count = 400;
    FollowedProject followed(count);
    std::mt19937 random(13);
    for (int step = 0; step < 80; ++step) {
        const auto choices = edits(random);
        for (std::size_t k = 0, many = 1 + random() % 3; k < many; ++k)
            followed.edit(random() % count, choices[random() % choices.size()]);
        followed.follow();
        SCOPED_TRACE(step);
        expectSameLookups(followed.snapshot.entries(), followed.snapshot.blockSpans(),
                          followed.project.entries(), followed.levels);
    }
}

// Each edit of one subtitle among 20,000 writes what it touched: a few blocks of the sums, not the
// id index, the half rows or the sums of the whole list again.
TEST(SnapshotFollow, AnEditOfOneSubtitleCostsWhatItTouched) {
    constexpr int count = 20000;
    FollowedProject followed(count);
    std::mt19937 random(17);
    for (int step = 0; step < 12; ++step) {
        const auto choices = edits(random);
        followed.edit(count / 2 + step, choices[static_cast<std::size_t>(step) % choices.size()]);
        const auto published = followed.project.sharedEntries();
        AllocationTally tally;
        followed.snapshot = followed.snapshot.withEntries(published);
        SCOPED_TRACE(step);
        EXPECT_LE(tally.allocations(), 40u);
        // The sums of 20,000 subtitles weigh a megabyte; the blocks on one branch a tenth of it.
        EXPECT_LE(tally.bytes(), 160u * 1024);
    }
    expectSameLookups(followed.snapshot.entries(), followed.snapshot.blockSpans(), followed.project.entries(),
                      followed.levels);
}

// New validation results: levels added, changed and gone make the sums anew for those subtitles only;
// results with the same levels, as after most edits, leave the snapshot as it was.
TEST(SnapshotFollow, LevelsFollowWhatChanged) {
    constexpr int count = 20000;
    FollowedProject followed(count);
    const auto& entries = followed.project.entries();
    {
        AllocationTally tally;
        const auto same = followed.snapshot.withLevels(followed.levels, {});
        EXPECT_EQ(tally.allocations(), 0u);
        EXPECT_EQ(same.levelsRevision(), followed.snapshot.levelsRevision());
    }
    followed.levels[entries[7].id] = ATAAIssue::Level::warning;
    followed.levels[entries[10].id] = ATAAIssue::Level::info;
    followed.levels.erase(entries[15].id);
    const auto relevelled = followed.snapshot.withLevels(followed.levels, {});
    EXPECT_GT(relevelled.levelsRevision(), followed.snapshot.levelsRevision());
    EXPECT_EQ(relevelled.level(entries[7].id), ATAAIssue::Level::warning);
    expectSameLookups(relevelled.entries(), relevelled.blockSpans(), entries, followed.levels);
}
