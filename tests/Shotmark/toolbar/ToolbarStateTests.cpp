/*
 * Checks how the toolbar state is put together from the project, the validation cache, the
 * selection and the filter, and what the toolbar's actions do in return. ToolbarState::make takes
 * a snapshot, so the tests call make() again after each change. No toolbar widget is built: the
 * actions are called directly, and their effects are read from the project, the shared state, the
 * player and the file chooser.
 */
#include "tests/Shotmark/commands/CommandFixture.h"
#include "tests/support/AllocationTally.h"

#include "Shotmark/toolbar/FreeBurnNormsLink.h"
#include "Shotmark/toolbar/SelectionBadgeModel.h"
#include "Shotmark/toolbar/ToolbarActions.h"
#include "Shotmark/toolbar/ToolbarState.h"

namespace Shotmark::Testing {
namespace {

class ToolbarStateTest : public CommandFixture {
protected:
    ToolbarState make() { return ToolbarState::make(commands, {}); }
    // 1 too short (timing error), 3 a forbidden character (text warning), 5 both.
    void mixedIssues() {
        setEntries({subtitle(0, 1), subtitle(3, 3.2), subtitle(5, 6), subtitle(8, 10, {"Texte [x]"}),
                    subtitle(11, 12), subtitle(14, 14.2, {"Texte [y]"}), subtitle(16, 17)});
        // Setting the entries alone leaves the cache empty, and the issue counts are taken from
        // the cache.
        validation.revalidateAll();
    }
};

TEST_F(ToolbarStateTest, MediaNameIsTheVideoElseTheAudioElseTheProduct) {
    EXPECT_EQ(make().mediaDisplayName, "Shotmark");
    project.setAudioOnlyURL(std::filesystem::path("/films/mix final.wav"));
    EXPECT_EQ(make().mediaDisplayName, "mix final");
    EXPECT_TRUE(make().isAudioOnly);
    project.setVideoURL(std::filesystem::path("/films/bobine.v2.mov"));
    const ToolbarState shown = make();
    // Only the last extension is dropped, so the dot inside the name stays.
    EXPECT_EQ(shown.mediaDisplayName, "bobine.v2");
    EXPECT_FALSE(shown.isAudioOnly);
    EXPECT_TRUE(shown.hasVideo);
}

TEST_F(ToolbarStateTest, IssueCountsAndTheFilteredSetFollowTheCachesAndTheFilter) {
    mixedIssues();
    const ToolbarState shown = make();
    // Indexes 1 and 5 are errors and 3 is a warning. Index 5 counts once in the total although it
    // has two issues. The text issues of 3 and 5 are both warnings, hence no text errors.
    EXPECT_EQ(shown.issues,
              (IssueCounts{.warnings = 1, .errors = 2, .total = 3, .text = 2, .textErrors = 0}));
    EXPECT_EQ(shown.entryCount, 7);
    EXPECT_EQ(shown.filteredIssueCount, 3);
    // The filters overlap: index 5 passes as an error, as a timing issue and as a text issue. It
    // does not pass as a warning, because its overall level is error.
    const std::pair<IssueNavFilter, std::int64_t> filtered[] = {{IssueNavFilter::errors, 2},
                                                                {IssueNavFilter::warnings, 1},
                                                                {IssueNavFilter::timing, 2},
                                                                {IssueNavFilter::text, 2}};
    for (const auto& [filter, count] : filtered) {
        state.setIssueNavFilter(filter);
        EXPECT_EQ(make().filteredIssueCount, count) << issueNavFilterLabel(filter);
        // The number shown must agree with the set of ids that the issue commands work on.
        EXPECT_EQ(commands.issues.filteredIssueIDs().size(), static_cast<std::size_t>(count));
    }
}

TEST_F(ToolbarStateTest, SelectionIsInListOrderWithTheIssuesOfASingleSubtitle) {
    mixedIssues();
    // Indexes 5, 1 and 3 are positions 6, 2 and 4. The range has to come out as 2 to 6 whatever
    // the order of selection.
    select({5, 1, 3});
    ToolbarState shown = make();
    EXPECT_EQ(shown.selection.count, 3);
    EXPECT_EQ(shown.selection.firstPosition, 2);
    EXPECT_EQ(shown.selection.lastPosition, 6);
    EXPECT_FALSE(shown.selection.single);
    // Issues are given for a single subtitle only. For several the validation stays empty, even
    // though all three have issues here.
    EXPECT_TRUE(shown.selectionValidation.issues().empty());

    select({1});
    shown = make();
    EXPECT_EQ(shown.selectionValidation, validation.validations().at(at(1).id));
    EXPECT_EQ(SelectionBadgeModel::tone(shown.selectionValidation), SelectionBadgeModel::Tone::error);

    // The norms switched off hide every issue, even cached ones.
    state.setAtaaLock(false);
    EXPECT_TRUE(make().selectionValidation.issues().empty());
}

// Selecting the whole list reads the subtitles where they lie: the state of 2,000 selected costs
// the allocations of the state of 2.
TEST_F(ToolbarStateTest, ASelectionOfManyIsSummedWithoutCopyingIt) {
    std::vector<SubtitleEntry> entries;
    // The first line is 42 characters, too long for the buffer inside a string object, so copying
    // a subtitle would have to allocate and would show in the tally.
    for (int i = 0; i < 2000; ++i)
        entries.push_back(
            subtitle(i, i + 0.5, {"Une ligne trop longue pour tenir sur place", "et une autre"}));
    setEntries(std::move(entries));
    const auto allocationsWith = [this](std::vector<Platform::Uuid> ids) {
        // The selection is stored before the tally starts, so only the making of the state is
        // counted.
        state.setSelectedIDs(std::move(ids));
        AllocationTally tally;
        const ToolbarState shown = make();
        EXPECT_EQ(shown.selection.count, static_cast<std::int64_t>(state.selectedIDs().size()));
        return tally.allocations();
    };
    const std::size_t two = allocationsWith({at(0).id, at(1999).id});
    std::vector<Platform::Uuid> all;
    for (const SubtitleEntry& entry : project.entries())
        all.push_back(entry.id);
    EXPECT_EQ(allocationsWith(all), two);
    const ToolbarState shown = make();
    EXPECT_EQ(shown.selection.firstPosition, 1);
    EXPECT_EQ(shown.selection.lastPosition, 2000);
    // The two lines have 42 and 12 characters, so 54 for each subtitle and 108,000 in all.
    EXPECT_EQ(shown.selection.characters, 2000 * (42 + 12));
}

TEST_F(ToolbarStateTest, SubtitleWithoutCachedResultIsCheckedAgainstItsNeighbours) {
    // The second subtitle lasts 0.09 s and starts 0.01 s after the first one ends, so it is at
    // fault both by itself and next to its neighbour.
    setEntries({subtitle(0, 1), subtitle(1.01, 1.1)});
    select({1});
    // Makes sure that nothing is cached, so the result below can only come from a check made on
    // the spot.
    ASSERT_TRUE(validation.validations().empty());
    const ATAAValidation live = make().selectionValidation;
    EXPECT_GE(live.errorCount(), 1);
    EXPECT_EQ(live, SelectionBadgeModel::validationOf(context, at(1)));
}

TEST(SelectionBadgeModelTest, TopIssueIsTheFirstErrorElseWarningElseTheFirst) {
    using Level = ATAAIssue::Level;
    auto issue = [](Level level, std::string message) {
        return ATAAIssue{.level = level,
                         .kind = ATAAIssue::Kind::timing,
                         .message = std::move(message),
                         .key = std::nullopt};
    };
    // The info comes first in the list, yet the warning wins: level goes before order.
    const ATAAValidation warningAndInfo({issue(Level::info, "i"), issue(Level::warning, "w")});
    EXPECT_EQ(SelectionBadgeModel::topIssue(warningAndInfo)->message, "w");
    EXPECT_EQ(SelectionBadgeModel::tone(warningAndInfo), SelectionBadgeModel::Tone::warning);
    // Among several issues of the top level, order decides, so e1 is chosen over e2.
    const ATAAValidation all(
        {issue(Level::warning, "w"), issue(Level::error, "e1"), issue(Level::error, "e2")});
    EXPECT_EQ(SelectionBadgeModel::topIssue(all)->message, "e1");
    const ATAAValidation infos({issue(Level::info, "i1"), issue(Level::info, "i2")});
    EXPECT_EQ(SelectionBadgeModel::topIssue(infos)->message, "i1");
    EXPECT_EQ(SelectionBadgeModel::tone(infos), SelectionBadgeModel::Tone::info);
    // Without issues there is no top issue, and the tone has a neutral value of its own instead of
    // passing for info.
    EXPECT_FALSE(SelectionBadgeModel::topIssue(ATAAValidation{}).has_value());
    EXPECT_EQ(SelectionBadgeModel::tone(ATAAValidation{}), SelectionBadgeModel::Tone::neutral);
}

class ToolbarActionsTest : public CommandFixture {
protected:
    // Bound to the fixture's commands, which the base class has built by the time this member is
    // initialised.
    ToolbarActions actions = ToolbarActions::forCommands(commands);
};

TEST_F(ToolbarActionsTest, ProfileEditIsOneUndoStepAndAnEqualProfileNone) {
    ATAAProfile edited = project.ataaProfile();
    edited.minDurationFrames += 5;
    actions.writeProfile(edited);
    EXPECT_EQ(project.ataaProfile(), edited);
    EXPECT_EQ(undoName(), "undo.changeProfile");
    endEvent();
    undoManager->undo();
    EXPECT_EQ(project.ataaProfile(), ATAAProfile::cinemaFR());

    // Empties the undo stack, so that canUndo() below speaks only of the write that follows.
    undoManager->removeAllActions();
    actions.writeProfile(project.ataaProfile());
    EXPECT_FALSE(canUndo());
}

TEST_F(ToolbarActionsTest, NormsSwitchFlipsAndFreeBurnTurnsItOffForGood) {
    // The test never calls the link: its being alive is enough for the free burn mode to switch
    // the norms off.
    FreeBurnNormsLink link(project, state);
    actions.toggleNorms();
    EXPECT_FALSE(state.ataaLock());
    actions.toggleNorms();
    EXPECT_TRUE(state.ataaLock());
    project.setIsFreeBurnMode(true);
    EXPECT_FALSE(state.ataaLock());
    // Leaving the mode does not switch the norms back on. They stay off until someone toggles
    // them.
    project.setIsFreeBurnMode(false);
    EXPECT_FALSE(state.ataaLock());
}

TEST_F(ToolbarActionsTest, GoingToTheSubtitleSeeksToItsStartAndScrollsTheList) {
    setEntries({subtitle(2, 3), subtitle(7.5, 9)});
    // One call moves three things: the player goes to 7.5 s, the list is asked to scroll to the
    // subtitle's id, and the timeline to its start time.
    actions.goToSubtitle(at(1));
    EXPECT_EQ(player.time, 7.5);
    ASSERT_TRUE(state.listScrollRequest().has_value());
    EXPECT_EQ(state.listScrollRequest()->id, at(1).id);
    EXPECT_EQ(state.timelineScrollRequest().time, 7.5);
}

TEST_F(ToolbarActionsTest, MainSourceButtonOpensTheKindOfMediaTheProjectHas) {
    actions.replaceMainSource();
    ASSERT_EQ(fileChooser.requests.size(), 1u);
    project.setAudioOnlyURL(std::filesystem::path("/a/mix.wav"));
    actions.replaceMainSource();
    ASSERT_EQ(fileChooser.requests.size(), 2u);
    // With no media the chooser is given one file filter. With an audio file as the main source it
    // is given two.
    EXPECT_EQ(fileChooser.requests[0].filters.size(), 1u);
    EXPECT_EQ(fileChooser.requests[1].filters.size(), 2u);
}

} // namespace
} // namespace Shotmark::Testing
