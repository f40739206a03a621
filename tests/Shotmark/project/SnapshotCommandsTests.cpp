/*
 * Checks taking, renaming, deleting and restoring snapshots of a project's subtitles and cut
 * points. A restore first keeps the current state as a new snapshot, then puts the old content
 * back as a single undo step and posts a note. The tests follow these three effects separately,
 * since a restore that changes nothing still has the first and the last. A manual scheduler stands
 * in for the event loop, so undo steps close only when a test ends the event. The last two tests
 * cover the limits on the number of snapshots and on their weight.
 */
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"
#include "Shotmark/project/SnapshotCommands.h"
#include "Shotmark/project/SnapshotListModel.h"

#include "Platform/Clock.h"
#include "Platform/Localizer.h"
#include "Platform/UndoManager.h"
#include "tests/Shotmark/document/HeavySubtitles.h"
#include "tests/Shotmark/document/SpacedSubtitles.h"

#include <gtest/gtest.h>

namespace Shotmark {
namespace {

using Trigger = ProjectSnapshot::SnapshotTrigger;

class SnapshotCommandsTest : public ::testing::Test {
protected:
    SnapshotCommandsTest() {
        Platform::Localizer::setLookup({});
        project->setEntries(Testing::spacedSubtitles({"Bonjour", "Au revoir"}));
        project->setCutPoints({1.5, 4.0});
        undo.setProject(project);
        undo.setUndoManager(undoManager);
    }

    // Snapshots are listed from the newest to the oldest, so front() is the latest one and back()
    // the oldest.
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const auto& snapshot : project->snapshots())
            result.push_back(snapshot->name);
        return result;
    }
    // Takes the first line of each subtitle, which needs every entry to have at least one.
    std::vector<std::string> firstLines() const {
        std::vector<std::string> lines;
        for (const auto& entry : project->entries())
            lines.push_back(entry.lines.front());
        return lines;
    }
    // Ends the current user event: the undo manager closes its step.
    void endEvent() { scheduler.runDue(); }

    // Each member is built on earlier ones: the scheduler on the clock, the undo manager and the
    // coordinator on the scheduler, and the commands on the project and the coordinator. Keep this
    // order.
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    std::shared_ptr<SubtitleProject> project = std::make_shared<SubtitleProject>();
    std::shared_ptr<Platform::UndoManager> undoManager = std::make_shared<Platform::UndoManager>(scheduler);
    UndoCoordinator undo{scheduler};
    std::vector<std::string> notes;
    SnapshotCommands commands{*project, undo, [this](const std::string& title) { notes.push_back(title); }};
};

TEST_F(SnapshotCommandsTest, TakeRenameAndDelete) {
    commands.createManualSnapshot();
    ASSERT_EQ(project->snapshots().size(), 1u);
    const auto& taken = *project->snapshots().front();
    // With no lookup set, the key itself becomes the snapshot's name.
    EXPECT_EQ(taken.name, "snapshot.manual");
    EXPECT_EQ(taken.trigger, Trigger::manual);
    EXPECT_EQ(taken.entries, project->entries());
    EXPECT_EQ(notes, std::vector<std::string>{"notification.snapshotCreated"});

    const Platform::Uuid id = taken.id;
    commands.rename(id, " Version client ");
    EXPECT_EQ(project->snapshots().front()->name, " Version client ") << "kept as typed";
    // Spaces around a name are kept, but a name made up only of white space is refused and the
    // earlier one stays.
    for (const char* blank : {"", "   ", "\t"}) {
        commands.rename(id, blank);
        EXPECT_EQ(project->snapshots().front()->name, " Version client ") << "a blank name keeps the name";
    }
    const auto model = SnapshotListModel::make(*project, Platform::Date::now(), "en");
    ASSERT_EQ(model.rows.size(), 1u);
    EXPECT_EQ(model.rows[0].subtitleCount, 2);
    EXPECT_FALSE(model.rows[0].dateText.empty());
    commands.remove(id);
    EXPECT_TRUE(project->snapshots().empty());
}

TEST_F(SnapshotCommandsTest, RestoringAndUndoingGiveBackTheExactSubtitlesAndCuts) {
    const auto before = project->entries();
    commands.createManualSnapshot();
    const Platform::Uuid kept = project->snapshots().front()->id;
    // Closes the event here, so that the edits below do not share an undo step with what came
    // before.
    endEvent();
    project->setEntries(Testing::spacedSubtitles({"Autre", "texte", "ici"}));
    project->setCutPoints({9.0});
    const auto edited = project->entries();
    notes.clear();

    commands.restore(kept);
    endEvent();
    EXPECT_EQ(project->entries(), before);
    EXPECT_EQ(project->cutPoints(), (std::vector<double>{1.5, 4.0}));
    ASSERT_EQ(project->snapshots().size(), 2u);
    // The state being replaced is in front, with both its subtitles and its cuts, so a restore can
    // also be taken back through the snapshot list.
    EXPECT_EQ(project->snapshots().front()->name, "snapshot.beforeRestore");
    EXPECT_EQ(project->snapshots().front()->entries, edited);
    EXPECT_EQ(project->snapshots().front()->cutPoints, std::vector<double>{9.0});
    EXPECT_EQ(notes, std::vector<std::string>{"notification.snapshotRestored snapshot.manual"});
    // The last step carries the restore's own name, not that of the edits before it.
    EXPECT_EQ(undoManager->undoActionName(), "undo.restoreSnapshot");

    undoManager->undo();
    EXPECT_EQ(project->entries(), edited);
    EXPECT_EQ(project->cutPoints(), std::vector<double>{9.0}) << "one step gives back the cuts too";
    undoManager->redo();
    EXPECT_EQ(project->entries(), before);
    EXPECT_EQ(project->cutPoints(), (std::vector<double>{1.5, 4.0}));

    // The same subtitles and cuts again: no step, yet the safety snapshot and the note.
    endEvent();
    // Taken after the event is closed, so that the count includes the redo and a later rise can
    // only come from the restore.
    const std::int64_t steps = undoManager->changeCount();
    notes.clear();
    commands.restore(kept);
    endEvent();
    EXPECT_EQ(undoManager->changeCount(), steps);
    // Undo and redo left the two snapshots in the list, and this restore adds its own safety
    // snapshot as the third.
    EXPECT_EQ(project->snapshots().size(), 3u);
    EXPECT_EQ(notes.size(), 1u);

    // Only the cuts differ: the step gives them back.
    project->setCutPoints({});
    // The subtitles already match, so this shows that cuts alone are enough for a step: the count
    // rises by exactly one over all the restores since it was taken.
    commands.restore(kept);
    endEvent();
    EXPECT_EQ(project->cutPoints(), (std::vector<double>{1.5, 4.0}));
    EXPECT_EQ(undoManager->changeCount(), steps + 1);
    undoManager->undo();
    EXPECT_TRUE(project->cutPoints().empty());
}

TEST_F(SnapshotCommandsTest, AtTheLimitTheSafetySnapshotNeverPushesOutTheOneRestored) {
    // Fills the list to its limit of 20. With the newest in front, s0 is at index 19 and s1 at
    // index 18.
    for (int i = 0; i < 20; ++i) {
        project->setEntries(Testing::spacedSubtitles({"version " + std::to_string(i)}));
        project->createSnapshot("s" + std::to_string(i), Trigger::manual);
    }
    const auto oldest = project->snapshots().back();
    const auto second = project->snapshots()[18];
    project->setEntries(Testing::spacedSubtitles({"now"}));

    // The safety snapshot would make 21, so one has to go. The oldest is s0, but it is the one
    // being restored, so s1 goes in its place.
    commands.restore(oldest->id);
    ASSERT_EQ(project->snapshots().size(), 20u);
    EXPECT_EQ(project->snapshots().back()->id, oldest->id) << "the snapshot restored stays";
    EXPECT_TRUE(std::none_of(project->snapshots().begin(), project->snapshots().end(), [&](const auto& kept) {
        return kept->id == second->id;
    })) << "the oldest other one went";
    EXPECT_EQ(firstLines(), std::vector<std::string>{"version 0"});

    // An unknown snapshot changes nothing.
    commands.restore(Platform::Uuid::random());
    EXPECT_EQ(project->snapshots().size(), 20u);
}

// A file holds about 268 MB of text. Restoring makes the restored subtitles the list beside the
// safety snapshot and the snapshot restored: the file must hold all three. Others go for them, the
// oldest first, never the one restored; when the three alone are too heavy, nothing is restored.
TEST_F(SnapshotCommandsTest, ARestoreLetsOthersGoForItsSubtitlesOrChangesNothing) {
    std::vector<std::string> told;
    auto telling = project->snapshotsLetGo().connect([&told](const std::vector<std::string>& names) {
        told.insert(told.end(), names.begin(), names.end());
    });
    // 100 subtitles of 700'000 characters weigh about 70 MB.
    project->setEntries(Testing::heavySubtitles(100, 700'000));
    project->createSnapshot("restored", Trigger::manual);
    project->setEntries(Testing::heavySubtitles(100, 450'000, 'b'));
    // Both snapshots hold the same 45 MB of subtitles, yet each counts in full. With the 70 MB
    // snapshot and the 70 MB list set next, that is 230 MB, which still fits, so nothing has been
    // let go before the restore.
    project->createSnapshot("older", Trigger::manual);
    project->createSnapshot("newer", Trigger::manual);
    project->setEntries(Testing::heavySubtitles(100, 700'000, 'c'));
    const auto restored = project->snapshots().back();
    ASSERT_EQ(project->snapshots().size(), 3u);
    ASSERT_TRUE(told.empty());

    // The list, the safety snapshot and the snapshot restored take 3 * 70 = 210 MB, and the other
    // two would bring that to 300. Letting "older" go leaves 255 MB, which fits, so "newer" stays.
    commands.restore(restored->id);
    EXPECT_EQ(project->entries(), restored->entries);
    EXPECT_EQ(names(), (std::vector<std::string>{"snapshot.beforeRestore", "newer", "restored"}));
    EXPECT_EQ(told, std::vector<std::string>{"older"});
    EXPECT_EQ(notes.back(), "notification.snapshotRestored restored");

    // 110 MB of subtitles now: with their safety snapshot and the 70 MB restored, 290 MB at least.
    const auto safety = project->snapshots().front();
    project->setEntries(Testing::heavySubtitles(100, 1'100'000, 'd'));
    const auto now = project->entries();
    // A refusal has to come before anything is changed: the subtitles, the list of snapshots and
    // the names told stay as they were, and the note is the only trace.
    commands.restore(restored->id);
    EXPECT_EQ(project->entries(), now);
    EXPECT_EQ(names(), (std::vector<std::string>{"snapshot.beforeRestore", "newer", "restored"}));
    EXPECT_EQ(project->snapshots().front(), safety);
    EXPECT_EQ(told, std::vector<std::string>{"older"}) << "none let go in vain";
    EXPECT_EQ(notes.back(), "notification.restoreTooLarge");
}

} // namespace
} // namespace Shotmark
