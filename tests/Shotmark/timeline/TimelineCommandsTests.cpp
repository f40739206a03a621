/*
 * Calls the action records that TimelineCommands hands to the timeline and checks what they do to
 * the project, the selection, the player and the undo stack. The fixture takes the entry, cut and
 * loop records once and the tests call them as a gesture would, while the commands, the scheduler
 * and the recorded notes and seeks come from CommandFixture. endEvent() closes the event whose
 * changes make one undo step, so a test that wants separate steps calls it between two actions.
 * Delayed requests, such as the focus of a line, show up once scheduler.advance() has moved time
 * far enough.
 */
#include "Shotmark/timeline/TimelineCommands.h"

#include "tests/Shotmark/commands/CommandFixture.h"

namespace Shotmark::Testing {
namespace {

using FramewrightCore::LoopRegion;

// The members initialise in the order they are declared, so the three action records must stay
// below the timeline they are taken from.
class TimelineCommandsTest : public CommandFixture {
protected:
    // Counts the calls of the two callbacks given to the commands. Edit mode and the selection
    // refresh have no other trace here.
    int editModeRequests = 0;
    int selectionRefreshes = 0;
    TimelineCommands timeline{commands,
                              scheduler,
                              {.enterEditMode = [this] { ++editModeRequests; },
                               .refreshSelection = [this] { ++selectionRefreshes; }}};
    TimelineEntryActions entryActions = timeline.entryActions();
    TimelineCutActions cutActions = timeline.cutActions();
    TimelineLoopActions loopActions = timeline.loopActions();

    // Ends the current event first, so that the undo takes back a finished step and not one still
    // open.
    void undoOnce() {
        endEvent();
        undo.undo();
    }
};

// With one subtitle selected the dialogue toggle rewrites that subtitle's lines and names its step
// "undo.dialog". An existing dash is replaced, not doubled: "— Bye" becomes "- Bye". The
// endEvent() between the two toggles keeps them apart, so undoing the dialogue leaves the italic
// on.
TEST_F(TimelineCommandsTest, ItalicAndDialogueOfOneSubtitleAreOneStepOfThatSubtitle) {
    setEntries({subtitle(1, 2, {"Hello", "— Bye"}), subtitle(3, 4)});
    select({0});
    entryActions.onToggleItalic();
    EXPECT_TRUE(at(0).isItalic);
    EXPECT_FALSE(at(1).isItalic);
    EXPECT_EQ(undoName(), "undo.italic");
    endEvent();
    entryActions.onToggleDialog();
    EXPECT_EQ(at(0).lines, (std::vector<std::string>{"- Hello", "- Bye"}));
    EXPECT_EQ(undoName(), "undo.dialog");
    undoOnce();
    EXPECT_EQ(at(0).lines, (std::vector<std::string>{"Hello", "— Bye"}));
    EXPECT_TRUE(at(0).isItalic);
}

TEST_F(TimelineCommandsTest, TogglesOverSeveralGoToTheWindowsSelectionCommands) {
    setEntries({subtitle(1, 2), subtitle(3, 4), subtitle(5, 6)});
    select({0, 2});
    entryActions.onToggleItalic();
    EXPECT_TRUE(at(0).isItalic && at(2).isItalic);
    EXPECT_FALSE(at(1).isItalic);
    endEvent();
    entryActions.onToggleDialog();
    // The name tells the two paths apart: "undo.dialogue" comes from the command for several
    // subtitles, "undo.dialog" from the one for a single subtitle.
    EXPECT_EQ(undoName(), "undo.dialogue");
    // The record reads the selection when called, not when it was made.
    select({1});
    endEvent();
    entryActions.onToggleItalic();
    EXPECT_TRUE(at(1).isItalic);
}

// The toggle gives the whole selection one value: 1 if some subtitle is not at the top, 0 if all
// are. 1 and 11 both count as top, so that pair goes to 0, while 12 does not, so 12 and 1 both go
// to 1.
TEST_F(TimelineCommandsTest, TopPositionGoesUpUnlessAllAreUpAlready) {
    struct Case {
        std::uint8_t first;
        std::uint8_t second;
        std::uint8_t expected;
    };
    for (const Case& c : {Case{0, 5, 1}, Case{1, 11, 0}, Case{12, 1, 1}}) {
        setEntries({subtitle(1, 2), subtitle(3, 4)});
        // Written straight into the project, not through an action, so the only command in each
        // round is the toggle under test.
        project.modifyEntries([&](std::vector<SubtitleEntry>& list) {
            list[0].verticalPosition = c.first;
            list[1].verticalPosition = c.second;
        });
        select({0, 1});
        entryActions.onToggleTopPosition();
        EXPECT_EQ(at(0).verticalPosition, c.expected) << int(c.first) << "," << int(c.second);
        EXPECT_EQ(at(1).verticalPosition, c.expected);
        EXPECT_EQ(undoName(), "undo.topPosition");
    }
}

// A mixed selection is locked as a whole first. Only when both are locked does the next toggle
// unlock them, so no toggle leaves the two in different states.
TEST_F(TimelineCommandsTest, LockLocksAllUnlessAllAreLockedAndRefreshesTheSelection) {
    setEntries({subtitle(1, 2), subtitle(3, 4)});
    project.modifyEntry(0, [](SubtitleEntry& entry) { entry.isCascadeLocked = true; });
    select({0, 1});
    entryActions.onToggleLock();
    EXPECT_TRUE(at(0).isCascadeLocked && at(1).isCascadeLocked);
    EXPECT_EQ(undoName(), "undo.lock");
    endEvent();
    entryActions.onToggleLock();
    EXPECT_FALSE(at(0).isCascadeLocked || at(1).isCascadeLocked);
    // One refresh for each toggle that had something selected. The empty selection below must
    // leave the count at 2.
    EXPECT_EQ(selectionRefreshes, 2);
    // Nothing selected: nothing at all.
    state.setSelectedIDs({});
    entryActions.onToggleLock();
    EXPECT_EQ(selectionRefreshes, 2);
}

TEST_F(TimelineCommandsTest, ADrawnSpanBecomesASelectedSubtitleWhoseFirstLineIsFocusedShortlyAfter) {
    setEntries({subtitle(8, 9.5, {"A"}), subtitle(10, 11, {"B"})});
    // The new span starts at 10 like "B" and goes after it, which shows that a subtitle already at
    // that start keeps its place. The rows are then numbered again from 1.
    entryActions.onCreateEntry(10, 12);
    ASSERT_EQ(project.entries().size(), 3u);
    EXPECT_EQ(firstLines(), (std::vector<std::string>{"A", "B", ""}));
    for (std::size_t row = 0; row < 3; ++row)
        EXPECT_EQ(at(row).position, static_cast<std::int64_t>(row + 1));
    EXPECT_EQ(state.selectedIDs(), std::set<Platform::Uuid>{at(2).id});
    EXPECT_EQ(state.lastClickedIndex(), 2);
    ASSERT_TRUE(state.listScrollRequest());
    EXPECT_EQ(state.listScrollRequest()->id, at(2).id);
    EXPECT_EQ(editModeRequests, 1);
    EXPECT_EQ(undoName(), "undo.createSubtitle");
    scheduler.advance(0.1);
    // The focus waits: it is not there after 0.1 s and is there after 0.16 s. The request names
    // row 2 and its first line, "L1".
    EXPECT_FALSE(state.subtitleFocusRequest());
    scheduler.advance(0.06);
    ASSERT_TRUE(state.subtitleFocusRequest());
    EXPECT_EQ(*state.subtitleFocusRequest(), (WindowState::SubtitleFocusRequest{2, "L1"}));
    undoOnce();
    EXPECT_EQ(project.entries().size(), 2u);
}

TEST_F(TimelineCommandsTest, ADoubleClickedBlockOpensForTypingWithoutAnUndoStep) {
    setEntries({subtitle(1, 2), subtitle(3, 4)});
    entryActions.onBlockDoubleClick(at(1).id);
    EXPECT_EQ(state.selectedIDs(), std::set<Platform::Uuid>{at(1).id});
    EXPECT_EQ(state.lastClickedIndex(), 1);
    EXPECT_EQ(editModeRequests, 1);
    // Selecting and opening a block changes no subtitle, so there is nothing to undo.
    EXPECT_FALSE(canUndo());
    scheduler.advance(0.1);
    // Comes sooner than after drawing a span, where 0.1 s is not yet enough.
    ASSERT_TRUE(state.subtitleFocusRequest());
    EXPECT_EQ(state.subtitleFocusRequest()->index, 1);
    // An unknown id does nothing.
    entryActions.onBlockDoubleClick(Platform::Uuid::random());
    EXPECT_EQ(editModeRequests, 1);
}

TEST_F(TimelineCommandsTest, SplittingAtATimeSelectsTheTwoHalvesEvenWhenTheSplitIsRefused) {
    setEntries({subtitle(1, 5, {"Un", "Deux"}), subtitle(6, 7)});
    const auto first = at(0).id;
    // Splits 1 to 5 at 3. The second half goes in at row 1 and pushes the subtitle at 6 to row 2.
    entryActions.onSplitAtTime(first, 3);
    ASSERT_EQ(project.entries().size(), 3u);
    EXPECT_EQ(undoName(), "undo.splitSubtitle");
    EXPECT_EQ(state.selectedIDs(), (std::set<Platform::Uuid>{at(0).id, at(1).id}));
    // Too close to the start for two halves: the list stays, the neighbour is selected with it.
    endEvent();
    const auto before = project.entries();
    // One millisecond after the start leaves no room for a first half. The selection still takes
    // this row and the next, which here is the separate subtitle at 6.
    entryActions.onSplitAtTime(at(1).id, at(1).timeStart + 0.001);
    EXPECT_EQ(project.entries(), before);
    EXPECT_EQ(state.selectedIDs(), (std::set<Platform::Uuid>{at(1).id, at(2).id}));
}

TEST_F(TimelineCommandsTest, CutsAreAddedInOrderAndRemovedWithinAMillisecond) {
    project.setCutPoints({2.0, 8.0});
    cutActions.onAddCutPoint(5.0);
    EXPECT_EQ(project.cutPoints(), (std::vector<double>{2.0, 5.0, 8.0}));
    EXPECT_EQ(undoName(), "undo.addCut");
    endEvent();
    // A cut at a time that already has one is added again, so the list may hold duplicates.
    cutActions.onAddCutPoint(5.0);
    EXPECT_EQ(project.cutPoints(), (std::vector<double>{2.0, 5.0, 5.0, 8.0}));
    endEvent();
    // 5.002 is two milliseconds from the cuts at 5.0 and removes nothing. 5.0005 is half a
    // millisecond away and removes both of them in one step, which a single undo brings back.
    cutActions.onRemoveCutPoint(5.002);
    EXPECT_EQ(project.cutPoints().size(), 4u);
    cutActions.onRemoveCutPoint(5.0005);
    EXPECT_EQ(project.cutPoints(), (std::vector<double>{2.0, 8.0}));
    EXPECT_EQ(undoName(), "undo.removeCut");
    undoOnce();
    EXPECT_EQ(project.cutPoints().size(), 4u);
}

// Safety can be switched on only if it is at least two frames more than the tolerance. 3 - 2 = 1
// is refused with a warning and leaves neither a change nor an undo step; 3 - 1 = 2 is accepted.
TEST_F(TimelineCommandsTest, CutSafetyNeedsTwoFramesBetweenToleranceAndSafety) {
    ATAAProfile profile = project.ataaProfile();
    profile.cutToleranceFrames = 2;
    profile.cutSafetyFrames = 3;
    profile.cutSafetyEnabled = false;
    project.setAtaaProfile(profile);
    cutActions.onToggleCutSafety();
    EXPECT_FALSE(project.ataaProfile().cutSafetyEnabled);
    EXPECT_FALSE(canUndo());
    ASSERT_EQ(notifier.notes.size(), 1u);
    EXPECT_EQ(notifier.notes[0].title, "notification.cutSafetyUnavailable");
    EXPECT_EQ(notifier.notes[0].kind, AppNote::Kind::warning);

    profile.cutToleranceFrames = 1;
    project.setAtaaProfile(profile);
    cutActions.onToggleCutSafety();
    EXPECT_TRUE(project.ataaProfile().cutSafetyEnabled);
    // The 3 in the title is the profile's cutSafetyFrames.
    EXPECT_EQ(notifier.last()->title, "notification.cutSafetyOn 3");
    EXPECT_EQ(notifier.last()->kind, AppNote::Kind::info);
    EXPECT_EQ(undoName(), "undo.toggleCutSafety");
    undoOnce();
    EXPECT_FALSE(project.ataaProfile().cutSafetyEnabled);
}

TEST_F(TimelineCommandsTest, ADrawnLoopIsOneUndoStepThatSwitchesLoopingOnAtTheEnd) {
    // During the drag each change reaches the project at once, but looping stays off until
    // onLoopEditEnded(), which also registers the step.
    loopActions.onLoopChanged(LoopRegion{2, 3});
    loopActions.onLoopChanged(LoopRegion{2, 4});
    EXPECT_FALSE(project.loopEnabled());
    EXPECT_EQ(project.loopRegion(), (LoopRegion{2, 4}));
    loopActions.onLoopCreated(LoopRegion{2, 5});
    loopActions.onLoopEditEnded();
    EXPECT_TRUE(project.loopEnabled());
    EXPECT_EQ(player.loop, (LoopRegion{2, 5}));
    EXPECT_EQ(undoName(), "undo.drawLoop");
    // The step goes back to the state before the first change, so there is no loop at all, not the
    // {2, 3} or {2, 4} seen on the way.
    undoOnce();
    EXPECT_FALSE(project.loopRegion());
    EXPECT_FALSE(project.loopEnabled());
    EXPECT_FALSE(canUndo());
    undoManager->redo();
    EXPECT_EQ(project.loopRegion(), (LoopRegion{2, 5}));
    EXPECT_TRUE(project.loopEnabled());
}

TEST_F(TimelineCommandsTest, DraggingALoopEdgeKeepsTheSwitchAndIsOneStep) {
    project.setLoopRegion(LoopRegion{2, 5});
    project.setLoopEnabled(false);
    for (double end : {5.5, 6.0, 6.5}) {
        loopActions.onLoopChanged(LoopRegion{2, end});
        // Each movement of the drag is an event of its own. The step must therefore be registered
        // at the end of the gesture, or this drag would leave three.
        endEvent();
    }
    loopActions.onLoopEditEnded();
    // Only onLoopCreated() leads to looping being switched on. Moving an edge of a loop that is
    // off leaves it off, and the step is named "undo.editLoop".
    EXPECT_FALSE(project.loopEnabled());
    EXPECT_EQ(undoName(), "undo.editLoop");
    undoOnce();
    EXPECT_EQ(project.loopRegion(), (LoopRegion{2, 5}));
    EXPECT_FALSE(canUndo());
    // A gesture that did not touch the loop registers nothing.
    loopActions.onLoopEditEnded();
    EXPECT_FALSE(canUndo());
}

TEST_F(TimelineCommandsTest, ASpeakerBringsItsRememberedColour) {
    const CodableColor red{1, 0, 0, 1};
    project.setSpeakerColorMap({{"ANNA", red}});
    setEntries({subtitle(1, 2), subtitle(3, 4), subtitle(5, 6)});
    select({0, 2});
    // The colour is found whatever the case of the name, "anna" for the key "ANNA", while the
    // subtitle keeps the name as it was typed.
    timeline.speakers().setSpeakerOnSelection("anna");
    EXPECT_EQ(at(0).speaker, "anna");
    EXPECT_EQ(at(2).textColorOverride, red);
    EXPECT_FALSE(at(1).textColorOverride);
    EXPECT_EQ(undoName(), "undo.setSpeaker");
}

TEST_F(TimelineCommandsTest, AColourIsRememberedForTheSpeakerInTheSameUndoStep) {
    const CodableColor blue{0, 0, 1, 1};
    setEntries({subtitle(1, 2), subtitle(3, 4)});
    project.modifyEntry(0, [](SubtitleEntry& entry) { entry.speaker = "Bob"; });
    select({1});
    timeline.speakers().setColorOnSelection(blue);
    EXPECT_EQ(at(1).textColorOverride, blue);
    EXPECT_TRUE(project.speakerColorMap().empty()); // no speaker: the subtitle only
    endEvent();
    select({0});
    timeline.speakers().setColorOnSelection(blue);
    // The map's key is the name in capitals, so "Bob" is stored as "BOB".
    EXPECT_EQ(project.speakerColorMap().at("BOB"), blue);
    endEvent();
    // Clearing leaves the speaker's colour in the map.
    timeline.speakers().setColorOnSelection(std::nullopt);
    EXPECT_FALSE(at(0).textColorOverride);
    EXPECT_EQ(project.speakerColorMap().size(), 1u);
    undoOnce();
    EXPECT_EQ(at(0).textColorOverride, blue);
    // The subtitle's colour and the map's entry came in one step, so this single undo takes both
    // away.
    undoOnce();
    EXPECT_FALSE(at(0).textColorOverride);
    EXPECT_TRUE(project.speakerColorMap().empty());
}

TEST_F(TimelineCommandsTest, KindAndAlignmentChangeTheSelectionOnly) {
    setEntries({subtitle(1, 2), subtitle(3, 4)});
    select({1});
    timeline.speakers().setKindOnSelection(SubtitleEntryKind::music);
    timeline.speakers().setAlignmentOnSelection(SubtitleHAlignment::left);
    EXPECT_EQ(at(1).kind, SubtitleEntryKind::music);
    EXPECT_EQ(at(1).hAlignment, SubtitleHAlignment::left);
    EXPECT_EQ(at(0).kind, SubtitleEntryKind::dialogue);
    EXPECT_EQ(at(0).hAlignment, SubtitleHAlignment::center);
    // One step for the event that made both changes.
    EXPECT_EQ(undoName(), "undo.changeAlignment");
}

TEST_F(TimelineCommandsTest, SelectingOneBlockRevealsItAndSeeksOnlyWithSeekOnSelect) {
    setEntries({subtitle(1, 2), subtitle(3, 4), subtitle(5, 6)});
    auto lane = timeline.laneCallbacks();
    lane.onSelectionChanged({at(1).id});
    // With the setting off the selection still scrolls the list, but the player and the token that
    // holds back following are left alone.
    EXPECT_EQ(state.lastClickedIndex(), 1);
    EXPECT_EQ(state.listScrollRequest()->id, at(1).id);
    EXPECT_TRUE(player.seeks.empty());
    EXPECT_EQ(state.timelineSuppressFollowToken(), 0);

    // The callbacks were taken before this change and still obey it, so the setting is read at
    // each call.
    settings.setFlag(WindowSettings::Flag::seekOnSelect, true);
    lane.onSelectionChanged({at(2).id});
    ASSERT_EQ(player.seeks.size(), 1u);
    EXPECT_EQ(player.seeks[0].seconds, 5);
    EXPECT_EQ(state.timelineSuppressFollowToken(), 1);

    // Two blocks at once: the selection changes, but the last clicked row stays at 2 and the
    // player doesn't seek, although the setting is on.
    lane.onSelectionChanged({at(0).id, at(1).id});
    EXPECT_EQ(state.selectedIDs().size(), 2u);
    EXPECT_EQ(state.lastClickedIndex(), 2);
    EXPECT_EQ(player.seeks.size(), 1u);
}

TEST_F(TimelineCommandsTest, AMarqueeScrollsTheListToTheEarliestCaughtSubtitle) {
    setEntries({subtitle(1, 2), subtitle(3, 4), subtitle(5, 6)});
    settings.setFlag(WindowSettings::Flag::seekOnSelect, true);
    // The ids are given latest first. The list goes to row 1, the earlier of the two, and a
    // marquee doesn't seek even with the setting on.
    timeline.laneCallbacks().onMarqueeSelectionChanged({at(2).id, at(1).id});
    EXPECT_EQ(state.listScrollRequest()->id, at(1).id);
    EXPECT_EQ(state.lastClickedIndex(), 1);
    EXPECT_TRUE(player.seeks.empty());
}

} // namespace
} // namespace Shotmark::Testing
