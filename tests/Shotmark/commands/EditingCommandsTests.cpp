/*
 * Runs the subtitle editing commands on short lists and checks the entries, the selection, the
 * scroll request, the notes and the undo name. Commands find their target through the ids passed
 * to them, the selection or the active subtitle, and take times from the playhead, so tests set
 * these before each call. Entries are reached by index in time order, which shifts when a command
 * inserts one. endEvent closes an undo step, so that a later name or undo concerns the next
 * command alone.
 */
#include "tests/Shotmark/commands/CommandFixture.h"

#include "Shotmark/commands/CopiedSubtitles.h"

namespace Shotmark::Testing {
namespace {

using Edge = EditingCommands::Edge;

class EditingCommandsTest : public CommandFixture {
protected:
    EditingCommands& editing = commands.editing;

    // Three subtitles: 2-4, 6-8, 10-12.
    void threeSubtitles() { setEntries({subtitle(2, 4), subtitle(6, 8), subtitle(10, 12)}); }
};

TEST_F(EditingCommandsTest, SetInAndOutFollowThePlayheadWithinTheNeighbours) {
    struct Case {
        std::size_t index;
        Edge edge;
        double playhead;
        std::pair<double, double> expected;
    };
    // The edge follows the playhead until a neighbour's edge stops it, with no minimum gap kept:
    // an IN asked at 3 lands on 4, the previous OUT. The two edges treat inversion differently. An
    // IN may pass its own OUT, giving 9 to 8, while an OUT asked at 5 stops 1 ms after its IN, at
    // 6.001. The last case ends at 22, ten seconds after the last OUT of 12.
    const Case cases[] = {
        {1, Edge::in, 5.0, {5.0, 8.0}},     // inside the gap
        {1, Edge::in, 3.0, {4.0, 8.0}},     // before the previous OUT: stops on it
        {0, Edge::in, 0.0, {0.0, 4.0}},     // the first never goes below 0
        {1, Edge::in, 9.0, {9.0, 8.0}},     // after its own OUT: kept, validation reports it
        {1, Edge::out, 5.0, {6.0, 6.001}},  // before the IN
        {1, Edge::out, 11.0, {6.0, 10.0}},  // beyond the next IN: stops on it
        {2, Edge::out, 30.0, {10.0, 22.0}}, // the last stops at the effective duration
    };
    for (const Case& c : cases) {
        // A fresh list for each case, since the previous one moved an edge.
        threeSubtitles();
        player.time = c.playhead;
        editing.modifyEntryBoundary(at(c.index).id, c.edge);
        EXPECT_EQ(times()[c.index], c.expected) << c.index << " at " << c.playhead;
        EXPECT_EQ(undoName(), c.edge == Edge::in ? "undo.modifyIn" : "undo.modifyOut");
        endEvent();
    }
}

TEST_F(EditingCommandsTest, KeyboardVariantsActOnTheEarliestSelectedElseTheActiveSubtitleAndSkipLockedOnes) {
    threeSubtitles();
    player.time = 5.0;
    // Selection order does not matter: subtitle 1 comes first in time, so it alone moves, and
    // subtitle 2 keeps its IN of 10.
    select({2, 1});
    editing.modifyInOfCurrentEntry();
    EXPECT_EQ(at(1).timeStart, 5.0);
    EXPECT_EQ(at(2).timeStart, 10.0);

    // Without a selection the active subtitle is the target.
    state.setSelectedIDs({});
    activeTracker.setId(at(0).id);
    player.time = 3.0;
    editing.modifyOutOfCurrentEntry();
    EXPECT_EQ(at(0).timeEnd, 3.0);

    endEvent();
    // The lock must hold both for the keyboard variant and for the command given an id directly.
    project.modifyEntry(2, [](SubtitleEntry& entry) { entry.isCascadeLocked = true; });
    const auto before = project.entries();
    select({2});
    editing.modifyInOfCurrentEntry();
    editing.modifyOut(at(2).id);
    EXPECT_EQ(project.entries(), before);
    EXPECT_EQ(undoName(), "undo.modifyOut"); // the earlier step, none new
}

TEST_F(EditingCommandsTest, AddSelectsTheNewSubtitleAndScrollsToIt) {
    threeSubtitles();
    // The playhead is past the last OUT, so the new subtitle takes index 3 in the sorted list.
    player.time = 20.0;
    editing.addSubtitle();
    ASSERT_EQ(project.entries().size(), 4u);
    EXPECT_EQ(at(3).timeStart, 20.0);
    EXPECT_EQ(state.selectedIDs(), std::set<Platform::Uuid>{at(3).id});
    EXPECT_EQ(state.listScrollRequest()->id, at(3).id);
    EXPECT_EQ(undoName(), "undo.addSubtitle");
}

TEST_F(EditingCommandsTest, DuplicateSelectsTheCopiesAndScrollsToTheCopyOfTheFirst) {
    std::vector<SubtitleEntry> entries;
    for (int i = 0; i < 6; ++i)
        entries.push_back(subtitle(i * 10.0, i * 10.0 + 2, {"S" + std::to_string(i)}));
    setEntries(entries);
    // Each copy follows its original. The copy of 1 takes index 2, which moves the original 4 to
    // index 5 and puts its copy at 6.
    select({1, 4});
    editing.duplicateSubtitles();

    ASSERT_EQ(project.entries().size(), 8u);
    EXPECT_EQ(firstLines(), (std::vector<std::string>{"S0", "S1", "S1", "S2", "S3", "S4", "S4", "S5"}));
    EXPECT_EQ(state.selectedIDs(), (std::set<Platform::Uuid>{at(2).id, at(6).id}));
    EXPECT_EQ(state.listScrollRequest()->id, at(2).id);
    // The copy needs an id of its own, or selecting it would select the original too.
    EXPECT_NE(at(2).id, at(1).id);
    EXPECT_EQ(undoName(), "undo.duplicateSubtitles");
}

// At 25 fps: 20 frames of minimum duration, 0.8 s, and 4 of gap.
TEST_F(EditingCommandsTest, DuplicateOfASubtitleAtTheMinimumIsMadeWithRoomAndExplainedWithout) {
    auto profile = project.ataaProfile();
    profile.fps = 25;
    profile.minDurationFrames = 20;
    profile.minGapFrames = 4;
    project.setAtaaProfile(profile);
    setEntries({subtitle(20.0, 20.8), subtitle(21.0, 22.0), subtitle(49.1, 49.9)});

    select({2});
    editing.duplicateSubtitles();
    ASSERT_EQ(project.entries().size(), 4u);
    // The original ends at 49.9; a gap of 0.16 s puts the copy at 50.06, and the 0.8 s minimum
    // takes it to 50.86.
    EXPECT_NEAR(at(3).timeStart, 50.06, 1e-9);
    EXPECT_NEAR(at(3).timeEnd, 50.86, 1e-9);
    EXPECT_EQ(state.selectedIDs(), std::set<Platform::Uuid>{at(3).id});
    EXPECT_EQ(undoName(), "undo.duplicateSubtitles");
    EXPECT_TRUE(notifier.notes.empty());

    // 0.2 s after the first one leaves no room for its copy: nothing is made, a note says why.
    endEvent();
    // The copy would need at least 0.16 s of gap and 0.8 s of duration, 0.96 s in all.
    const auto before = project.entries();
    select({0});
    editing.duplicateSubtitles();
    EXPECT_EQ(project.entries(), before);
    ASSERT_EQ(notifier.titles(), std::vector<std::string>{"notification.duplicateNoRoom"});
    EXPECT_EQ(notifier.last()->message, "notification.duplicateNoRoomMessage");
    // A refusal must not register an empty step, or this undo would take back nothing and leave
    // four subtitles.
    undoManager->undo();
    EXPECT_EQ(project.entries().size(), 3u) << "the earlier duplicate is the step undone";

    // With room for one of two, the one is made and the note tells of the other.
    endEvent();
    select({0, 2});
    editing.duplicateSubtitles();
    EXPECT_EQ(project.entries().size(), 4u);
    EXPECT_EQ(notifier.notes.size(), 2u);
}

TEST_F(EditingCommandsTest, DeleteAsksOnlyFromTenSubtitlesThatAreMoreThanHalfTheList) {
    struct Case {
        std::size_t total;
        std::size_t selected;
        bool asks;
    };
    // Nine of ten is nearly the whole list but under ten subtitles. Ten of 20 is exactly half,
    // which is not enough, while ten of 19 exceeds 9.5 and asks.
    for (const Case c : {Case{10, 9, false}, Case{20, 10, false}, Case{19, 10, true}}) {
        std::vector<SubtitleEntry> entries;
        for (std::size_t i = 0; i < c.total; ++i)
            entries.push_back(subtitle(i * 3.0, i * 3.0 + 2));
        setEntries(entries);
        std::set<Platform::Uuid> ids;
        for (std::size_t i = 0; i < c.selected; ++i)
            ids.insert(at(i).id);
        state.setSelectedIDs(ids);
        // Cleared for each case, so the question read after the loop is the one from the last
        // case, 10 of 19.
        confirm.questions.clear();
        editing.deleteSubtitles();
        EXPECT_EQ(confirm.questions.size(), c.asks ? 1u : 0u) << c.selected << " of " << c.total;
        EXPECT_EQ(project.entries().size(), c.total - c.selected);
        EXPECT_TRUE(state.selectedIDs().empty());
        endEvent();
    }
    const ConfirmRequest& question = confirm.questions.front();
    EXPECT_EQ(question.title, "alert.deleteSubtitlesTitle");
    EXPECT_EQ(question.message, "alert.deleteSubtitlesMessage 10");
    EXPECT_EQ(question.buttons, (std::vector<std::string>{"alert.deleteConfirm", "alert.cancel"}));
    EXPECT_EQ(undoName(), "undo.deleteSubtitles");

    endEvent();
    // A single undo brings back all ten deleted subtitles.
    undo.undo();
    EXPECT_EQ(project.entries().size(), 19u);
}

TEST_F(EditingCommandsTest, CutOfMostOfTheListCopiesFirstAndACancelledQuestionKeepsTheSubtitles) {
    std::vector<SubtitleEntry> entries;
    for (int i = 0; i < 12; ++i)
        entries.push_back(subtitle(i * 3.0, i * 3.0 + 2));
    setEntries(entries);
    editing.selectAll();
    EXPECT_EQ(state.selectedIDs().size(), 12u);
    // Index 1 is the cancel button. Twelve of twelve passes both thresholds, so the cut does ask.
    confirm.answer = 1;
    commands.clipboard.cutSubtitles();
    EXPECT_EQ(project.entries().size(), 12u);
    EXPECT_EQ(state.selectedIDs().size(), 12u);
    // The clipboard is filled before the question, so a cancelled cut still leaves a usable copy
    // and registers no undo step.
    EXPECT_EQ(CopiedSubtitles::decode(*clipboard.data(CopiedSubtitles::mimeType))->size(), 12u);
    EXPECT_FALSE(canUndo());
}

TEST_F(EditingCommandsTest, SwapExchangesTextFlagsAndPlacementButKeepsTimes) {
    setEntries({subtitle(1, 2, {"Un", "Deux"}), subtitle(3, 4, {"Trois"})});
    // Flags and placement are set on the first subtitle only, so each one shows after the swap
    // whether it moved. The italic goes with the text and the note stays at its place. The
    // position moves too but not as the raw number: 8 here reads 1 on the second subtitle.
    project.modifyEntry(0, [](SubtitleEntry& entry) {
        entry.isItalic = true;
        entry.verticalPosition = 8;
        entry.note = "mine";
    });
    editing.swapSubtitles(at(0).id, at(1).id);

    EXPECT_EQ(at(0).lines, std::vector<std::string>{"Trois"});
    EXPECT_FALSE(at(0).isItalic);
    EXPECT_EQ(at(0).verticalPosition, 0);
    EXPECT_EQ(at(0).note, "mine");
    EXPECT_EQ(at(1).lines, (std::vector<std::string>{"Un", "Deux"}));
    EXPECT_TRUE(at(1).isItalic);
    EXPECT_EQ(at(1).verticalPosition, 1);
    EXPECT_EQ(times(), (std::vector<std::pair<double, double>>{{1, 2}, {3, 4}}));
    EXPECT_EQ(undoName(), "undo.swapSubtitles");
}

} // namespace
} // namespace Shotmark::Testing
