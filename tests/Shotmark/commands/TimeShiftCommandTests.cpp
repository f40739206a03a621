#include "tests/Shotmark/commands/CommandFixture.h"

namespace Shotmark::Testing {
namespace {

using TimeShiftCommandTest = CommandFixture;

TEST_F(TimeShiftCommandTest, ShiftsClampToZeroTheMediaEndAndOneMillisecond) {
    struct Case {
        double offset;
        double media;
        std::pair<double, double> from;
        std::pair<double, double> to;
    };
    const Case cases[] = {
        {-5, 0, {2, 4}, {0, 0.001}}, {-5, 0, {10, 12}, {5, 7}},  {5, 60, {58, 59}, {59.999, 60}},
        {5, 60, {50, 52}, {55, 57}}, {5, 0, {58, 59}, {63, 64}}, {30, 60, {40, 41}, {59.999, 60}},
    };
    for (const Case& c : cases) {
        setEntries({subtitle(c.from.first, c.from.second)});
        player.mediaDuration = c.media;
        state.setTimeOffset(c.offset);
        commands.timeShift.applyTimeShift();
        EXPECT_NEAR(at(0).timeStart, c.to.first, 1e-9) << c.offset << " on " << c.from.first;
        EXPECT_NEAR(at(0).timeEnd, c.to.second, 1e-9) << c.offset << " on " << c.from.first;
        EXPECT_EQ(state.timeOffset(), 0.0);
    }
}

TEST_F(TimeShiftCommandTest, OneUndoStepAfterASnapshotThatStays) {
    setEntries({subtitle(1, 2), subtitle(3, 4)});
    project.setCutPoints({2.5});
    state.setTimeOffset(1.5);
    commands.timeShift.applyTimeShift();
    EXPECT_EQ(times(), (std::vector<std::pair<double, double>>{{2.5, 3.5}, {4.5, 5.5}}));
    EXPECT_EQ(project.cutPoints(), std::vector<double>{2.5});
    ASSERT_EQ(project.snapshots().size(), 1u);
    EXPECT_EQ(project.snapshots()[0]->name, "undo.beforeTimeShift");
    EXPECT_EQ(project.snapshots()[0]->trigger, ProjectSnapshot::SnapshotTrigger::beforeBatchEdit);
    EXPECT_EQ(undoName(), "undo.timeShift");

    endEvent();
    undo.undo();
    EXPECT_EQ(times(), (std::vector<std::pair<double, double>>{{1, 2}, {3, 4}}));
    EXPECT_EQ(project.snapshots().size(), 1u);

    // Nothing to shift: the snapshot is still taken, no step is left, and 0 applies nothing at all.
    setEntries({});
    undoManager->removeAllActions();
    state.setTimeOffset(2);
    commands.timeShift.applyTimeShift();
    EXPECT_EQ(project.snapshots().size(), 2u);
    EXPECT_FALSE(canUndo());
    commands.timeShift.applyTimeShift();
    EXPECT_EQ(project.snapshots().size(), 2u);
}

} // namespace
} // namespace Shotmark::Testing
