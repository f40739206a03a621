/*
 * Checks the commands that act on several selected subtitles: merging a run into one, and
 * switching italic or dialogue for all of them. Whether a merge is offered depends on the places
 * the selected ids have in the list at that moment, so the tests change the selection or the order
 * and ask again. Changes go through the project and are checked together with the selection, focus
 * request and undo name they leave.
 */
#include "tests/Shotmark/commands/CommandFixture.h"

#include "Shotmark/commands/CopiedSubtitles.h"

#include "tests/support/AllocationTally.h"

namespace Shotmark::Testing {
namespace {

class SelectionGroupCommandsTest : public CommandFixture {
protected:
    SelectionGroupCommands& group = commands.selection;

    void sixSubtitles() {
        std::vector<SubtitleEntry> entries;
        // Subtitle i runs from 3i to 3i + 2, so there is 1 s between neighbours. A run without
        // gaps therefore means adjacent places in the list, not touching times.
        for (int i = 0; i < 6; ++i)
            entries.push_back(subtitle(i * 3.0, i * 3.0 + 2, {"S" + std::to_string(i)}));
        setEntries(entries);
    }
};

TEST_F(SelectionGroupCommandsTest, MergeIsOfferedForGapFreeRunsOfExistingSubtitles) {
    sixSubtitles();
    struct Case {
        std::vector<std::size_t> selected;
        bool offered;
    };
    for (const Case& c : {Case{{2}, false}, Case{{2, 3}, true}, Case{{2, 4}, false}, Case{{2, 3, 4}, true}}) {
        std::set<Platform::Uuid> ids;
        for (std::size_t index : c.selected)
            ids.insert(at(index).id);
        state.setSelectedIDs(ids);
        EXPECT_EQ(group.canMergeSelection(), c.offered) << c.selected.size();
    }
    // Two ids are selected but only one is in the project, so there is nothing to merge. Calling
    // the merge anyway must leave all six subtitles.
    state.setSelectedIDs({Platform::Uuid::random(), at(2).id});
    EXPECT_FALSE(group.canMergeSelection());
    group.mergeSelectedSubtitles();
    EXPECT_EQ(project.entries().size(), 6u);
}

TEST_F(SelectionGroupCommandsTest, MergeFollowsTheListsNewOrder) {
    sixSubtitles();
    select({2, 3});
    ASSERT_TRUE(group.canMergeSelection());
    // Subtitle 3 moves past 5: the same selection is no longer a run.
    project.modifyEntry(3, [](SubtitleEntry& entry) {
        // Moving the start from 9 to 20 puts this subtitle after the one at 15. The selected pair
        // then stands at places 2 and 5, with two others between them.
        entry.timeStart = 20;
        entry.timeEnd = 21;
    });
    EXPECT_FALSE(group.canMergeSelection());
}

TEST_F(SelectionGroupCommandsTest, AskingWhetherALargeSelectionMergesKeepsNoPlaces) {
    std::vector<SubtitleEntry> entries;
    for (int i = 0; i < 5000; ++i)
        entries.push_back(subtitle(i * 3.0, i * 3.0 + 2));
    setEntries(entries);
    commands.editing.selectAll();
    EXPECT_EQ(context.currentIndex(), 0u);
    // Called before the tally starts, so whatever it has to allocate is not counted.
    project.sharedEntries();
    Shotmark::Testing::AllocationTally count;
    for (int ask = 0; ask < 3; ++ask)
        EXPECT_TRUE(group.canMergeSelection());
    EXPECT_EQ(context.currentIndex(), 0u);
    // Asking three times about 5000 selected subtitles must allocate nothing, so the answer cannot
    // come from a list or set built for the purpose.
    EXPECT_EQ(count.allocations(), 0u);
}

TEST_F(SelectionGroupCommandsTest, MergeFoldsTheRunIntoTheFirstInOneStep) {
    sixSubtitles();
    // The ids are kept because the merge shifts the places behind it; after the undo they show
    // that the same subtitles came back.
    const auto ids = std::vector{at(2).id, at(3).id, at(4).id};
    select({2, 3, 4});
    group.mergeSelectedSubtitles();

    ASSERT_EQ(project.entries().size(), 4u);
    EXPECT_EQ(at(2).id, ids[0]);
    EXPECT_EQ(at(2).timeStart, 6.0);
    // The merged subtitle runs from the first start, 2 × 3 = 6, to the last end, 4 × 3 + 2 = 14.
    // Three of six became one, which leaves four.
    EXPECT_EQ(at(2).timeEnd, 14.0);
    EXPECT_NE(at(2).line1().find("S2"), std::string::npos);
    // The last text is looked for in the whole subtitle, so it does not matter which line it
    // landed on.
    EXPECT_NE(CopiedSubtitles::text({at(2)}).find("S4"), std::string::npos);
    EXPECT_EQ(state.selectedIDs(), std::set<Platform::Uuid>{ids[0]});
    EXPECT_EQ(state.subtitleFocusRequest(), (WindowState::SubtitleFocusRequest{2, "L1"}));
    EXPECT_EQ(undoName(), "undo.mergeSubtitles");

    endEvent();
    undo.undo();
    EXPECT_EQ(project.entries().size(), 6u);
    EXPECT_EQ(at(3).id, ids[1]);
    EXPECT_EQ(at(4).id, ids[2]);
}

TEST_F(SelectionGroupCommandsTest, TogglesSwitchAMixedSelectionOnThenAllOff) {
    sixSubtitles();
    // With one of three in italics, the first toggle must switch all on instead of inverting each;
    // only when all are on does the next switch them off.
    project.modifyEntry(1, [](SubtitleEntry& entry) { entry.isItalic = true; });
    select({0, 1, 2});
    group.toggleItalicOnSelection();
    EXPECT_TRUE(at(0).isItalic && at(1).isItalic && at(2).isItalic);
    EXPECT_EQ(undoName(), "undo.italic");
    group.toggleItalicOnSelection();
    EXPECT_FALSE(at(0).isItalic || at(1).isItalic || at(2).isItalic);

    endEvent();
    project.modifyEntry(4, [](SubtitleEntry& entry) { entry.isDialog = true; });
    select({4});
    group.toggleDialogOnSelection();
    EXPECT_FALSE(at(4).isDialog);
    // Switching dialogue off must leave the text as it was, with no mark added or lost.
    EXPECT_EQ(at(4).lines, std::vector<std::string>{"S4"});
    EXPECT_EQ(undoName(), "undo.dialogue");

    state.setSelectedIDs({});
    endEvent();
    // The earlier toggles left undo steps, so these are removed first; otherwise canUndo() would
    // be true whether or not the empty selection added one.
    undoManager->removeAllActions();
    group.toggleDialogOnSelection();
    EXPECT_FALSE(canUndo());
}

} // namespace
} // namespace Shotmark::Testing
