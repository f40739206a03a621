/*
 * Checks an undo history through a counter whose writes register their own inverse. A write joins
 * the open group, running the scheduler's due tasks closes that group into one step, and undoing
 * or redoing a step runs its actions, whose own registrations form the opposite step. Whether the
 * state counts as modified depends on where the history stands relative to the saved state, not on
 * how many steps there are.
 */
#include "Platform/UndoManager.h"
#include "Platform/Clock.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace {

// A value with undoable writes, registered the way document code does: each write registers its inverse.
struct Counter {
    UndoManager& undo;
    int value = 0;

    void set(int newValue, const std::string& name) {
        const int old = value;
        value = newValue;
        // Undoing calls set again, which registers the opposite write in turn, and that becomes
        // the redo. After set(1) and set(2), undo calls set(1) and so files set(2). The old value
        // and the name are copied because the locals are gone when the action runs; the captured
        // this requires the counter to stay alive and in place.
        undo.registerUndo([this, old, name] { set(old, name); });
        undo.setActionName(name);
    }
};

class UndoManagerTest : public ::testing::Test {
protected:
    ManualClock clock;
    ManualScheduler scheduler{clock};
    UndoManager undo{scheduler};
    Counter counter{undo};

    // Writes with no call to this between them fall into the same undo step.
    void endEvent() { scheduler.runDue(); }
};

} // namespace

TEST_F(UndoManagerTest, UndoAndRedoAlternateUnderTheSameName) {
    counter.set(1, "one");
    endEvent();
    counter.set(2, "two");
    endEvent();
    EXPECT_EQ(undo.undoActionName(), "two");

    undo.undo();
    EXPECT_EQ(counter.value, 1);
    EXPECT_TRUE(undo.canRedo());
    EXPECT_EQ(undo.redoActionName(), "two");
    EXPECT_EQ(undo.undoActionName(), "one");

    for (int round = 0; round < 3; ++round) {
        undo.redo();
        EXPECT_EQ(counter.value, 2);
        undo.undo();
        EXPECT_EQ(counter.value, 1);
    }
    undo.undo();
    EXPECT_EQ(counter.value, 0);
    EXPECT_FALSE(undo.canUndo());
    undo.undo(); // nothing left: no effect
    EXPECT_EQ(counter.value, 0);
}

TEST_F(UndoManagerTest, ANewStepDiscardsRedoButRedoneStepsDoNot) {
    counter.set(1, "one");
    endEvent();
    counter.set(2, "two");
    endEvent();
    undo.undo();
    undo.undo();
    undo.redo();
    EXPECT_TRUE(undo.canRedo()); // redoing files an undo action without clearing redo
    // The counter stands at 1 here, so this write registers 1 as its old value, and the undo below
    // returns there rather than to 2.
    counter.set(5, "five");
    endEvent();
    EXPECT_FALSE(undo.canRedo());
    undo.undo();
    EXPECT_EQ(counter.value, 1);
}

TEST_F(UndoManagerTest, RegistrationsOfOneEventFormOneStepNamedByTheLastName) {
    counter.set(1, "first");
    counter.set(2, "second");
    EXPECT_TRUE(undo.canUndo());
    endEvent();
    counter.set(3, "third");
    undo.undo(); // closes the open group first
    EXPECT_EQ(counter.value, 2);
    // This step holds two writes, undone last first: 2 to 1, then 1 to 0. In the order of
    // registration the counter would end at 1.
    undo.undo();
    EXPECT_EQ(counter.value, 0);
    EXPECT_EQ(undo.redoActionName(), "second");
    undo.redo();
    EXPECT_EQ(counter.value, 2);
}

TEST_F(UndoManagerTest, ExplicitGroupsSpanEvents) {
    undo.beginUndoGrouping();
    counter.set(1, "a");
    // The group opened by hand stays open through the end of the event, so both writes are undone
    // together.
    endEvent();
    counter.set(2, "b");
    undo.endUndoGrouping();
    undo.undo();
    EXPECT_EQ(counter.value, 0);
}

TEST_F(UndoManagerTest, RemoveAllActionsEmptiesBothStacks) {
    counter.set(1, "one");
    endEvent();
    counter.set(2, "two");
    endEvent();
    undo.undo();
    undo.removeAllActions();
    EXPECT_FALSE(undo.canUndo());
    EXPECT_FALSE(undo.canRedo());
    // Nothing was saved and the counter stands at 1, with no step left that leads back to the
    // initial 0, so emptying the history must not make the state look saved.
    EXPECT_TRUE(undo.isModified());
}

// A save in the background marks the state it copied, not the one reached while it was written.
TEST_F(UndoManagerTest, ASavePointMarksTheStateItWasTakenFrom) {
    counter.set(1, "one");
    endEvent();
    const auto point = undo.savePoint();
    counter.set(2, "two");
    endEvent();
    undo.markSaved(point);
    EXPECT_TRUE(undo.isModified());
    undo.undo();
    EXPECT_FALSE(undo.isModified());
}

TEST_F(UndoManagerTest, ModifiedFollowsTheSavedState) {
    EXPECT_FALSE(undo.isModified());
    counter.set(1, "one");
    // A write counts as a modification even while its group is still open.
    EXPECT_TRUE(undo.isModified());
    endEvent();
    EXPECT_EQ(undo.changeCount(), 1);
    undo.markSaved();
    EXPECT_FALSE(undo.isModified());
    undo.undo();
    EXPECT_TRUE(undo.isModified());
    // The count is back at 0, yet the state is modified, because the save was made at count 1.
    EXPECT_EQ(undo.changeCount(), 0);
    undo.redo();
    EXPECT_FALSE(undo.isModified());
    undo.undo();
    // Once again one step from the start, as at the save, but with 7 instead of 1. The position
    // alone would make this look like the saved state.
    counter.set(7, "seven");
    endEvent();
    EXPECT_TRUE(undo.isModified()); // the saved state left the history

    UndoManager fresh{scheduler};
    Counter other{fresh};
    fresh.removeAllActions();
    EXPECT_FALSE(fresh.isModified());
    other.set(1, "x");
    // Both managers share the scheduler, so this closes the group of fresh as well.
    endEvent();
    fresh.removeAllActions();
    EXPECT_TRUE(fresh.isModified());
}

TEST_F(UndoManagerTest, ActionsThatRegisterNothingLeaveNoRedoStep) {
    int calls = 0;
    // Unlike the counter's writes, this action registers no inverse when it runs, so the undo has
    // nothing to put into a redo step.
    undo.registerUndo([&calls] { ++calls; });
    endEvent();
    undo.undo();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(undo.canRedo());
}

TEST_F(UndoManagerTest, NotifiesObserversOfChanges) {
    int notifications = 0;
    // The connection has to be kept in a variable, since the observer is detached when it is
    // destroyed.
    auto connection = undo.changed().connect([&notifications] { ++notifications; });
    counter.set(1, "one");
    endEvent();
    const int afterStep = notifications;
    EXPECT_GT(afterStep, 0);
    undo.undo();
    EXPECT_GT(notifications, afterStep);
}
