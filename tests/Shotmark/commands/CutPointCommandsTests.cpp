/*
 * Puts the playhead at chosen times, runs the cut commands and reads the outcome in the cut list,
 * the player's seeks, the notes and the undo name. Tests share one project within their body, so
 * each block sets the cuts it needs afresh. An endEvent call closes the undo step in progress,
 * which lets the undo that follows take back one command.
 */
#include "tests/Shotmark/commands/CommandFixture.h"

namespace Shotmark::Testing {
namespace {

class CutPointCommandsTest : public CommandFixture {
protected:
    CutPointCommands& cuts = commands.cuts;

    void SetUp() override { player.mediaDuration = 60; }
};

TEST_F(CutPointCommandsTest, PreviousAndNextCutLeaveAOneMillisecondMargin) {
    project.setCutPoints({10, 20});
    // The cut at 10 is only 0.5 ms behind, inside the margin, so it counts as the current one and
    // nothing is sought. At 10.002 it is 2 ms behind and becomes reachable.
    player.time = 10.0005;
    cuts.seekToPreviousCut();
    EXPECT_TRUE(player.seeks.empty());
    cuts.seekToNextCut();
    EXPECT_EQ(player.time, 20.0);
    cuts.seekToNextCut();
    EXPECT_EQ(player.seeks.size(), 1u);
    player.time = 10.002;
    cuts.seekToPreviousCut();
    EXPECT_EQ(player.time, 10.0);
}

TEST_F(CutPointCommandsTest, AddRefusesNearAnExistingCutAndOutsideTheMedia) {
    project.setCutPoints({10, 30});
    // Both ends of the media are refused without a note. 10.03 is refused with one, while 10.05 is
    // added: at 24 fps a frame lasts about 0.042 s, which falls between the two distances.
    for (double t : {0.0, 60.0, 10.03, 10.05}) {
        player.time = t;
        cuts.addCutAtPlayhead();
    }
    EXPECT_EQ(project.cutPoints(), (std::vector<double>{10, 10.05, 30}));
    EXPECT_EQ(notifier.titles(), (std::vector<std::string>{"notification.cutAlreadyExists",
                                                           "notification.cutAdded 00:00:10:01"}));
    EXPECT_EQ(undoName(), "undo.addCut");

    // Undoing a cut must leave the subtitles as they were.
    const auto entriesHistory = project.entries();
    endEvent();
    undo.undo();
    EXPECT_EQ(project.cutPoints(), (std::vector<double>{10, 30}));
    EXPECT_EQ(project.entries(), entriesHistory);
}

TEST_F(CutPointCommandsTest, RemoveTakesTheNearestCutWithinThreeFramesAndItsDuplicates) {
    project.setCutPoints({10, 10.0004, 20});
    // The nearest cut is 10.0004, and 10 goes with it because they lie 0.4 ms apart. Three frames
    // at 24 fps are 0.125 s, so 0.1 s is in reach and the 0.13 s from 19.87 to 20 is not.
    player.time = 10.1;
    cuts.removeCutNearPlayhead();
    EXPECT_EQ(project.cutPoints(), std::vector<double>{20});
    EXPECT_EQ(notifier.last()->title, "notification.cutRemoved 00:00:10:00");
    EXPECT_EQ(undoName(), "undo.removeCut");

    player.time = 19.87;
    cuts.removeCutNearPlayhead();
    EXPECT_EQ(project.cutPoints(), std::vector<double>{20});
    EXPECT_EQ(notifier.last()->title, "notification.noCutNearCursor");

    // Both cuts are 0.1 s away: the earlier one wins the tie and the other stays.
    project.setCutPoints({9.9, 10.1});
    player.time = 10;
    cuts.removeCutNearPlayhead();
    EXPECT_EQ(project.cutPoints(), std::vector<double>{10.1});

    project.setCutPoints({});
    cuts.removeCutNearPlayhead();
    EXPECT_EQ(notifier.last()->title, "notification.noCutNearCursor");
}

TEST_F(CutPointCommandsTest, ClearAsksFromTenCutsAndUndoesInOneStep) {
    project.setCutPoints({1, 2, 3, 4, 5, 6, 7, 8, 9});
    cuts.clearAllCuts();
    EXPECT_TRUE(project.cutPoints().empty());
    EXPECT_TRUE(confirm.questions.empty());

    const std::vector<double> ten{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    project.setCutPoints(ten);
    for (const std::optional<std::size_t> refusal : {std::optional<std::size_t>{1}, std::optional<std::size_t>{}}) {
        confirm.answer = refusal; // cancelled, or the question dismissed
        cuts.clearAllCuts();
        EXPECT_EQ(project.cutPoints(), ten);
    }
    ASSERT_EQ(confirm.questions.size(), 2u);
    EXPECT_EQ(confirm.questions[0].message, "alert.clearCutsMessage 10");
    EXPECT_EQ(confirm.questions[0].buttons,
              (std::vector<std::string>{"alert.clearCutsConfirm", "alert.cancel"}));

    // Answers are button indexes, so 0 is the confirm button and 1 was cancel.
    confirm.answer = 0;
    endEvent();
    cuts.clearAllCuts();
    EXPECT_TRUE(project.cutPoints().empty());
    EXPECT_EQ(undoName(), "undo.clearCuts");
    endEvent();
    undo.undo();
    EXPECT_EQ(project.cutPoints(), ten);
}

} // namespace
} // namespace Shotmark::Testing
