/*
 * Drives the undo coordinator by hand and checks which edits become undo steps, what a step
 * restores and how long the guard flags last. The undo manager and the coordinator share one
 * manual scheduler, so time moves only in wait(), and endEvent() closes the open undo group. A
 * test usually edits the project through the coordinator, ends the event, then undoes and redoes
 * while comparing the list with copies taken earlier. Typing is held back as a pending edit until
 * a pause or another action registers it, so those tests also depend on exact waits.
 */
#include "Shotmark/document/UndoCoordinator.h"
#include "Shotmark/document/SubtitleProject.h"

#include "Platform/Clock.h"

#include "tests/support/AllocationTally.h"

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

class UndoCoordinatorTest : public ::testing::Test {
protected:
    UndoCoordinatorTest() {
        std::vector<SubtitleEntry> entries;
        for (int i = 0; i < 5; ++i) {
            auto entry = SubtitleEntry::blank(i + 1, i * 2.0, i * 2.0 + 1.5);
            entry.lines = {"line " + std::to_string(i + 1)};
            entries.push_back(entry);
        }
        project->setEntries(entries);
        coordinator->setProject(project);
        coordinator->setUndoManager(undoManager);
    }

    const SubtitleEntry& entryAt(std::size_t index) const { return project->entries()[index]; }
    // Ends the current user event: the undo manager closes its group.
    void endEvent() { scheduler.runDue(); }
    void wait(double seconds) { scheduler.advance(seconds); }

    // What the list's line editor does for one keystroke.
    void type(std::size_t index, const std::string& field, const std::string& text) {
        // The edit begins while the project still holds the old text and continues once the new
        // text is in. Ending the event does not register the typing: it stays pending until a
        // pause or another action commits it.
        const auto id = entryAt(index).id;
        coordinator->beginTextEdit(id, field);
        project->modifyEntry(index, [&](SubtitleEntry& entry) {
            field == "line1" ? entry.setLine1(text) : entry.setLine2(text);
        });
        coordinator->continueTextEdit(id, field);
        endEvent();
    }

    // Declared in order of use: the scheduler refers to the clock, and the undo manager and
    // coordinator are built on the scheduler, so each is destroyed after what depends on it. The
    // coordinator is held by pointer so that a test can release it early.
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    std::shared_ptr<Platform::UndoManager> undoManager = std::make_shared<Platform::UndoManager>(scheduler);
    std::shared_ptr<SubtitleProject> project = std::make_shared<SubtitleProject>();
    std::unique_ptr<UndoCoordinator> coordinator = std::make_unique<UndoCoordinator>(scheduler);
};

} // namespace

TEST_F(UndoCoordinatorTest, AnEditThatLeavesTheListEqualRegistersNothing) {
    // performEdit compares the subtitle list before and after, and cut points are not part of it,
    // so no step results. The batch flag is still raised and falls 0.15 s later: the waits add up
    // to 0.149 and then 0.151 s.
    coordinator->performEdit("undo.addCut", [&] { project->setCutPoints({1.0}); });
    endEvent();
    EXPECT_FALSE(undoManager->canUndo());
    EXPECT_TRUE(coordinator->isBatchEditing());
    wait(0.149);
    EXPECT_TRUE(coordinator->isBatchEditing());
    wait(0.002);
    EXPECT_FALSE(coordinator->isBatchEditing());
}

TEST_F(UndoCoordinatorTest, AnEditWithoutAProjectDoesNotRun) {
    UndoCoordinator unbound(scheduler);
    bool ran = false;
    unbound.performEdit("undo.x", [&ran] { ran = true; });
    EXPECT_FALSE(ran);
}

TEST_F(UndoCoordinatorTest, ListStepsUndoAndRedoWithoutLimit) {
    const auto before = project->entries();
    coordinator->performEdit("undo.deleteSubtitle", [&] { project->deleteEntry(entryAt(0).id); });
    endEvent();
    const auto after = project->entries();
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(undoManager->undoActionName(), "undo.deleteSubtitle");
    for (int round = 0; round < 3; ++round) {
        coordinator->undo();
        EXPECT_EQ(project->entries(), before);
        EXPECT_EQ(undoManager->redoActionName(), "undo.deleteSubtitle");
        coordinator->redo();
        EXPECT_EQ(project->entries(), after);
        EXPECT_EQ(undoManager->undoActionName(), "undo.deleteSubtitle");
    }
}

// A list made elsewhere, out of order and unnumbered, with its shared copy: it lands sorted, numbered
// and indexed, and its step moves the two lists and their shared copies in and out again, never
// copying a list (a copied subtitle allocates).
TEST_F(UndoCoordinatorTest, AReplacedListIsMovedInAndOutAsOneStep) {
    std::vector<SubtitleEntry> made;
    for (int i = 20000; i > 0; --i) {
        auto entry = SubtitleEntry::blank(0, i * 2.0, i * 2.0 + 1.5);
        entry.lines = {"made " + std::to_string(i)};
        made.push_back(entry);
    }
    IndexedEntries replacement(std::move(made));
    replacement.publish();
    const auto before = project->entries();
    (void)project->sharedEntries();
    // Both shared copies exist before counting begins, so building them is not charged to the
    // step. Moving a vector keeps its buffer, so meeting this address again after an undo shows
    // that the list was moved back, not copied.
    const auto* beforeList = project->entries().data();
    {
        // Copying 20000 subtitles would take at least 20000 allocations, so a limit of 100 tells a
        // move from a copy while leaving room for the bookkeeping.
        Shotmark::Testing::AllocationTally count;
        coordinator->replaceEntries("undo.pasteText", std::move(replacement));
        EXPECT_EQ(project->sharedEntries().list().front().line1(), "made 1");
        EXPECT_LT(count.allocations(), 100u);
    }
    endEvent();
    ASSERT_EQ(project->entries().size(), 20000u);
    EXPECT_EQ(entryAt(0).line1(), "made 1");
    EXPECT_EQ(entryAt(19999).position, 20000);
    EXPECT_EQ(project->indexOf(entryAt(12345).id), 12345u);
    EXPECT_EQ(undoManager->undoActionName(), "undo.pasteText");
    EXPECT_TRUE(coordinator->isBatchEditing());

    const auto* landed = project->entries().data();
    for (int round = 0; round < 2; ++round) {
        Shotmark::Testing::AllocationTally count;
        coordinator->undo();
        EXPECT_EQ(project->entries().data(), beforeList);
        EXPECT_EQ(project->sharedEntries().list(), before);
        EXPECT_EQ(project->indexOf(before[3].id), 3u);
        EXPECT_EQ(undoManager->redoActionName(), "undo.pasteText");
        coordinator->redo();
        EXPECT_EQ(project->entries().data(), landed);
        EXPECT_EQ(project->sharedEntries().size(), 20000u);
        EXPECT_EQ(undoManager->undoActionName(), "undo.pasteText");
        EXPECT_LT(count.allocations(), 200u);
    }
    coordinator->undo();
    EXPECT_EQ(project->entries(), before);
}

TEST_F(UndoCoordinatorTest, CutPointAndProfileStepsRestoreTheirValues) {
    // The register calls take the old and the new value, and the test sets the project itself. The
    // two event ends make two steps, undone latest first.
    coordinator->registerCutPointsChange("undo.addCut", {}, {2.0});
    project->setCutPoints({2.0});
    endEvent();
    auto profile = ATAAProfile::netflix();
    coordinator->registerProfileChange("undo.profile", project->ataaProfile(), profile);
    project->setAtaaProfile(profile);
    endEvent();
    coordinator->undo();
    EXPECT_EQ(project->ataaProfile(), ATAAProfile::cinemaFR());
    coordinator->undo();
    EXPECT_TRUE(project->cutPoints().empty());
    coordinator->redo();
    EXPECT_EQ(project->cutPoints(), std::vector<double>{2.0});
}

TEST_F(UndoCoordinatorTest, EqualListsStillGiveARegisteredStep) {
    // Unlike performEdit, registering directly makes no comparison, so two equal lists still give
    // a step.
    coordinator->registerEntriesChange("undo.same", project->entries(), project->entries());
    endEvent();
    EXPECT_TRUE(undoManager->canUndo());
}

TEST_F(UndoCoordinatorTest, AnEntryStepOfADeletedSubtitleChangesNothingButKeepsItsRedo) {
    const auto id = entryAt(1).id;
    coordinator->performEntryEdit("undo.italic", id, [&] {
        project->modifyEntry(1, [](SubtitleEntry& entry) { entry.isItalic = true; });
    });
    endEvent();
    // Deleted without the coordinator, so no step brings it back: undo finds no subtitle with this
    // id and leaves the list alone, yet the redo stays available. The undoing depth is 1 right
    // after the undo and back at 0 by 0.16 s.
    project->deleteEntry(id);
    const auto remaining = project->entries();
    wait(1);
    coordinator->undo();
    EXPECT_EQ(project->entries(), remaining);
    EXPECT_TRUE(undoManager->canRedo());
    EXPECT_EQ(coordinator->undoingDepth(), 1);
    wait(0.16);
    EXPECT_EQ(coordinator->undoingDepth(), 0);
}

TEST_F(UndoCoordinatorTest, EntryEditsRestoreTheWholeSubtitle) {
    const auto before = entryAt(2);
    coordinator->performEntryEdit("undo.swapLines", before.id, [&] {
        project->modifyEntry(2, [](SubtitleEntry& entry) { entry.lines = {"b", "a"}; });
    });
    endEvent();
    coordinator->undo();
    EXPECT_EQ(entryAt(2), before);
    coordinator->redo();
    EXPECT_EQ(entryAt(2).lines, (std::vector<std::string>{"b", "a"}));
}

// The project re-sorts after the edit: the subtitle is read back where it went, not at its old index.
TEST_F(UndoCoordinatorTest, AnEntryEditThatMovesItsSubtitleKeepsEveryRecord) {
    const auto before = project->entries();
    const auto moved = before[0].id;
    coordinator->performEntryEdit("undo.move", moved, [&] {
        project->modifyEntry(0, [](SubtitleEntry& entry) {
            // Moving the start from 0 to 5 s puts it after those at 2 and 4 s and before the one
            // at 6 s, hence index 2 below.
            entry.timeStart = 5.0;
            entry.timeEnd = 5.5;
        });
    });
    endEvent();
    const auto after = project->entries();
    ASSERT_EQ(after[2].id, moved);
    for (int round = 0; round < 2; ++round) {
        coordinator->undo();
        EXPECT_EQ(project->entries(), before);
        coordinator->redo();
        EXPECT_EQ(project->entries(), after);
    }
}

TEST_F(UndoCoordinatorTest, AnEntryEditThatShrinksTheListRegistersNothing) {
    coordinator->performEntryEdit("undo.x", entryAt(4).id, [&] { project->deleteEntry(entryAt(4).id); });
    EXPECT_FALSE(coordinator->isBatchEditing());
    endEvent();
    EXPECT_FALSE(undoManager->canUndo());
}

TEST_F(UndoCoordinatorTest, StepsOfAReleasedCoordinatorDoNothing) {
    coordinator->performEdit("undo.x", [&] { project->deleteEntry(entryAt(0).id); });
    endEvent();
    const auto after = project->entries();
    // The undo manager is shared with the test and still holds the step, so undoing it must cope
    // with the coordinator being gone. The project lives on to show that nothing changed.
    coordinator.reset();
    undoManager->undo();
    EXPECT_EQ(project->entries(), after);
    wait(2); // timers and delayed resets of the released coordinator do nothing
}

TEST_F(UndoCoordinatorTest, ABurstOfTypingIsOneStepAfterOneSecond) {
    const auto original = entryAt(4);
    // Each keystroke restarts the one-second pause: typed at 0, 0.5 and 1 s, the burst is still
    // pending at 1.99 s and registered at 2.01 s. The 5 in the action name is the position of
    // index 4.
    type(4, "line1", "a");
    wait(0.5);
    type(4, "line1", "ab");
    wait(0.5);
    type(4, "line1", "abc");
    wait(0.99);
    EXPECT_FALSE(undoManager->canUndo());
    wait(0.02);
    endEvent();
    EXPECT_TRUE(undoManager->canUndo());
    EXPECT_EQ(undoManager->undoActionName(), "undo.editText 5");
    coordinator->undo();
    EXPECT_EQ(entryAt(4), original);
    EXPECT_FALSE(undoManager->canUndo());
}

TEST_F(UndoCoordinatorTest, TypingInAnotherLineCommitsTheFirstLine) {
    type(0, "line1", "x");
    type(0, "line2", "y");
    endEvent();
    EXPECT_TRUE(undoManager->canUndo()); // line 1 registered when line 2 began
    wait(1.1);
    endEvent();
    coordinator->undo();
    EXPECT_EQ(entryAt(0).lines, std::vector<std::string>{"x"});
    coordinator->undo();
    EXPECT_EQ(entryAt(0).lines, std::vector<std::string>{"line 1"});
}

TEST_F(UndoCoordinatorTest, TypingBackToTheOldTextGivesNoStep) {
    type(0, "line1", "line 1x");
    type(0, "line1", "line 1");
    wait(1.1);
    endEvent();
    EXPECT_FALSE(undoManager->canUndo());
}

TEST_F(UndoCoordinatorTest, APendingTextEditJoinsTheCommandOfTheSameEvent) {
    type(0, "line1", "typed");
    // performEdit first registers the pending typing, in the same event as the deletion. One group
    // holds both and carries the deletion's name, so a single undo restores the text and the fifth
    // subtitle.
    coordinator->performEdit("undo.deleteSubtitle", [&] { project->deleteEntry(entryAt(3).id); });
    endEvent();
    EXPECT_EQ(undoManager->undoActionName(), "undo.deleteSubtitle");
    coordinator->undo();
    EXPECT_EQ(project->entries().size(), 5u);
    EXPECT_EQ(entryAt(0).line1(), "line 1");
    EXPECT_FALSE(undoManager->canUndo());
}

TEST_F(UndoCoordinatorTest, UndoFirstCommitsThePendingTyping) {
    coordinator->performEdit("undo.deleteSubtitle", [&] { project->deleteEntry(entryAt(4).id); });
    endEvent();
    // Text callbacks are ignored just after an edit, so without this wait type() would leave no
    // pending typing for undo to commit.
    wait(1);
    type(0, "line1", "typed");
    coordinator->undo(); // takes back the typing, not the deletion
    EXPECT_EQ(entryAt(0).line1(), "line 1");
    EXPECT_EQ(project->entries().size(), 4u);
    wait(0.2);
    coordinator->redo();
    EXPECT_EQ(entryAt(0).line1(), "typed");
}

TEST_F(UndoCoordinatorTest, TextCallbacksRightAfterAnUndoOrEditAreIgnored) {
    coordinator->performEdit("undo.x", [&] { project->deleteEntry(entryAt(4).id); });
    endEvent();
    coordinator->beginTextEdit(entryAt(0).id, "line1");
    EXPECT_FALSE(coordinator->hasPendingTextEdit());
    // Lets the edit's guard run out, so that the next refusal is due to the undo alone.
    wait(0.2);
    coordinator->undo();
    coordinator->beginTextEdit(entryAt(0).id, "line1");
    EXPECT_FALSE(coordinator->hasPendingTextEdit());
    wait(0.2);
    coordinator->beginTextEdit(entryAt(0).id, "line1");
    EXPECT_TRUE(coordinator->hasPendingTextEdit());
}

// A drag hands over only the subtitles it changed, and its step holds only those.
TEST_F(UndoCoordinatorTest, TimelineDrags) {
    // Without beginTimelineEdit the call registers nothing, even though the two lists differ;
    // after it, equal lists register nothing either.
    coordinator->registerTimelineEdit({entryAt(0)}, {entryAt(1)});
    endEvent();
    EXPECT_FALSE(undoManager->canUndo());

    coordinator->beginTimelineEdit();
    coordinator->registerTimelineEdit({entryAt(0)}, {entryAt(0)});
    endEvent();
    EXPECT_FALSE(undoManager->canUndo());

    const auto before = project->entries();
    coordinator->beginTimelineEdit();
    auto moved = std::vector{entryAt(1), entryAt(2)};
    for (auto& entry : moved)
        entry.timeEnd += 0.1;
    project->replaceEntriesByID(moved);
    coordinator->registerTimelineEdit({before[1], before[2]}, moved);
    endEvent();
    EXPECT_EQ(undoManager->undoActionName(), "undo.editTimeline");
    coordinator->undo();
    EXPECT_EQ(project->entries(), before);
    EXPECT_FALSE(undoManager->canUndo());
    wait(0.2);
    coordinator->redo();
    EXPECT_EQ(entryAt(1), moved[0]);
    EXPECT_EQ(entryAt(2), moved[1]);
}

TEST_F(UndoCoordinatorTest, ClearHistoryKeepsOnlyAStillPendingTextEdit) {
    coordinator->performEdit("undo.x", [&] { project->deleteEntry(entryAt(4).id); });
    endEvent();
    wait(1);
    type(0, "line1", "typed");
    coordinator->beginTimelineEdit(); // commits the typing first
    // The typing was already registered, so it goes with the deletion, and the drag just begun is
    // dropped too.
    coordinator->clearHistory();
    endEvent();
    EXPECT_FALSE(undoManager->canUndo());
    EXPECT_FALSE(undoManager->canRedo());
    EXPECT_FALSE(coordinator->hasPendingTimelineEdit());

    wait(1);
    type(1, "line1", "again");
    // Here the typing is still pending and no second passes after it, so the step that survives
    // was registered by clearing the history, not by the typing pause.
    coordinator->clearHistory();
    endEvent();
    EXPECT_TRUE(undoManager->canUndo());
    EXPECT_FALSE(undoManager->canRedo());
}
