/*
 * Tests the commands that make, move, switch and clear the playback loop. A command changes the
 * project's region and its enabled flag, and the player is given the region only while the loop is
 * enabled. The tests therefore compare both sides, and the last one checks that undo and redo
 * carry the player along.
 */
#include "tests/Shotmark/commands/CommandFixture.h"

namespace Shotmark::Testing {
namespace {

using FramewrightCore::LoopRegion;

class LoopCommandsTest : public CommandFixture {
protected:
    LoopCommands& loops = commands.loops;
};

TEST_F(LoopCommandsTest, LoopInAndOutMakeOrMoveAnEdge) {
    enum class Command { in, out };
    struct Case {
        Command command;
        std::optional<LoopRegion> before;
        double playhead;
        double media;
        LoopRegion after;
        bool enabled;
    };
    // A new loop reaches five seconds from the playhead, cut off at the media's end or at 0: 58 of
    // 60 gives 58 to 60, and an out point at 3 gives 0 to 3. A moved edge stops 0.1 s short of the
    // other, so 20 against an end of 15 gives 14.9.
    const Case cases[] = {
        {Command::in, std::nullopt, 12, 60, {12, 17}, true},
        {Command::in, std::nullopt, 58, 60, {58, 60}, true},
        {Command::in, std::nullopt, 12, 0, {12, 17}, true}, // without media: five seconds all the same
        {Command::in, LoopRegion{10, 15}, 20, 60, {14.9, 15}, false},
        {Command::out, std::nullopt, 3, 60, {0, 3}, true},
        {Command::out, LoopRegion{10, 15}, 5, 60, {10, 10.1}, false},
        {Command::out, LoopRegion{10, 15}, 18, 60, {10, 18}, false},
    };
    for (const Case& c : cases) {
        project.setLoopRegion(c.before);
        // Starting disabled shows which commands switch the loop on: making one does, moving an
        // edge does not.
        project.setLoopEnabled(false);
        player.time = c.playhead;
        player.mediaDuration = c.media;
        c.command == Command::in ? loops.setLoopIn() : loops.setLoopOut();
        ASSERT_TRUE(project.loopRegion());
        EXPECT_NEAR(project.loopRegion()->start, c.after.start, 1e-9) << c.playhead;
        EXPECT_NEAR(project.loopRegion()->end, c.after.end, 1e-9) << c.playhead;
        EXPECT_EQ(project.loopEnabled(), c.enabled);
        EXPECT_EQ(player.loop, c.enabled ? project.loopRegion() : std::nullopt);
    }
    // The note tells the playhead as a frame timecode, also when the edge was held back.
    EXPECT_EQ(notifier.notes[0].title, "notification.loopInSet 00:00:12:00");
    // Notes are indexed like the cases: number 3 is the start held at 14.9 with the playhead at
    // 20.
    EXPECT_EQ(notifier.notes[3].title, "notification.loopInSet 00:00:20:00");
    EXPECT_EQ(notifier.notes[4].title, "notification.loopOutSet 00:00:03:00");
}

TEST_F(LoopCommandsTest, LoopFromSelectionSpansTheSelectedElseTenSecondsAroundThePlayhead) {
    setEntries({subtitle(10, 12), subtitle(11, 14), subtitle(20, 21)});
    // The span takes the earliest start and the latest end, 10 from subtitle 0 and 14 from
    // subtitle 1.
    select({1, 0});
    loops.setLoopFromSelection();
    EXPECT_EQ(project.loopRegion(), (LoopRegion{10, 14}));
    EXPECT_TRUE(project.loopEnabled());
    EXPECT_EQ(notifier.last()->title, "notification.loopDefined");

    state.setSelectedIDs({});
    player.time = 2;
    loops.setLoopFromSelection();
    // Five seconds either side of 2 would be -3 to 7, and the start is held at 0.
    EXPECT_EQ(project.loopRegion(), (LoopRegion{0, 7}));
}

TEST_F(LoopCommandsTest, ToggleCreatesThenSwitchesAndClearRemoves) {
    player.time = 30;
    player.mediaDuration = 60;
    loops.toggleLoop();
    EXPECT_EQ(project.loopRegion(), (LoopRegion{25, 35}));
    EXPECT_TRUE(project.loopEnabled());
    loops.toggleLoop();
    EXPECT_FALSE(project.loopEnabled());
    EXPECT_EQ(player.loop, std::nullopt);
    EXPECT_TRUE(project.loopRegion());
    loops.toggleLoop();
    EXPECT_TRUE(project.loopEnabled());
    EXPECT_EQ(player.loop, (LoopRegion{25, 35}));
    EXPECT_EQ(player.loopObserverInstalls, 0); // a paused player only stores it

    player.playing = true;
    // With the player running, clearing reaches it as one install, while the toggles above counted
    // none.
    loops.clearLoop();
    EXPECT_FALSE(project.loopRegion());
    EXPECT_FALSE(project.loopEnabled());
    EXPECT_EQ(player.loop, std::nullopt);
    EXPECT_EQ(player.loopObserverInstalls, 1);
}

TEST_F(LoopCommandsTest, EachLoopChangeIsAnUndoStepThatRedoes) {
    player.time = 12;
    player.mediaDuration = 60;
    loops.setLoopIn();
    EXPECT_EQ(undoName(), "undo.loopIn");
    // Closes the undo group, so that the clear that follows becomes a step of its own.
    endEvent();
    loops.clearLoop();
    EXPECT_EQ(undoName(), "undo.clearLoop");
    endEvent();

    undoManager->undo();
    EXPECT_EQ(project.loopRegion(), (LoopRegion{12, 17}));
    EXPECT_EQ(player.loop, (LoopRegion{12, 17}));
    undoManager->redo();
    EXPECT_FALSE(project.loopRegion());
    // The redo put both steps back: this undo restores 12 to 17, the next removes the loop
    // altogether.
    undoManager->undo();
    undoManager->undo();
    EXPECT_FALSE(project.loopRegion());
    EXPECT_FALSE(project.loopEnabled());
    EXPECT_FALSE(canUndo());
}

} // namespace
} // namespace Shotmark::Testing
