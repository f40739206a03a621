/*
 * Checks which subtitle the previous and next commands choose, and what revealing a subtitle
 * changes in the selection, player, scroll requests and notes. The commands step from the playhead
 * when seek-on-select is on and media has a duration; otherwise they step from the selection. Both
 * ways end in a reveal, whose effects are read from the window state and the fake player and
 * notifier.
 */
#include "tests/Shotmark/commands/CommandFixture.h"

namespace Shotmark::Testing {
namespace {

class NavigationCommandsTest : public CommandFixture {
protected:
    NavigationCommands& navigation = commands.navigation;

    // 2-4, 6-8, 10-12 with one minute of media, navigating by the playhead.
    void byPlayhead() {
        // Starts at 2, 6 and 10 s leave wide gaps, so a playhead can be put just before, just
        // after or far from a start. The duration and the flag are both needed for stepping by the
        // playhead.
        setEntries({subtitle(2, 4), subtitle(6, 8), subtitle(10, 12)});
        player.mediaDuration = 60;
        settings.setFlag(WindowSettings::Flag::seekOnSelect, true);
    }
    std::optional<std::size_t> selectedIndex() const {
        const auto selected = context.selectedIndices();
        // No selection and a multiple selection both give nullopt, so comparing with an index also
        // proves that exactly one subtitle is selected.
        if (selected.size() != 1) return std::nullopt;
        return selected.front();
    }
};

TEST_F(NavigationCommandsTest, PreviousAndNextByThePlayheadLeaveRoomAroundSubtitleStarts) {
    byPlayhead();
    struct Case {
        double playhead;
        bool next;
        std::size_t revealed;
    };
    const Case cases[] = {
        {6.05, false, 0}, // just in: the one before
        {6.2, false, 1},  // its start lies more than 0.1 s back
        {7.0, false, 1},  // well inside
        {5.95, true, 2},  // a start 0.05 s ahead is skipped
        {3.0, true, 1},
    };
    for (const Case& c : cases) {
        // The playhead is set anew for each case because the reveal before it has moved it.
        player.time = c.playhead;
        c.next ? navigation.goToNextSubtitle() : navigation.goToPreviousSubtitle();
        EXPECT_EQ(selectedIndex(), c.revealed) << c.playhead;
        // The reveal puts the playhead on the subtitle's start: going back from 6.05 reveals the
        // first one and leaves the time at 2.
        EXPECT_EQ(player.time, at(c.revealed).timeStart);
    }
    // No start lies after 11 and none before 1, so neither step has a target. The selection is
    // emptied first to show that nothing is revealed, not even the nearest end.
    player.time = 11;
    state.setSelectedIDs({});
    navigation.goToNextSubtitle();
    player.time = 1;
    navigation.goToPreviousSubtitle();
    EXPECT_TRUE(state.selectedIDs().empty());
}

TEST_F(NavigationCommandsTest, BySelectionTheStepsStopAtBothEndsAndStartAtTheFirst) {
    setEntries({subtitle(2, 4), subtitle(6, 8), subtitle(10, 12)});
    // With nothing selected, both directions choose the first subtitle; once there, going back
    // stays there.
    navigation.goToPreviousSubtitle();
    EXPECT_EQ(selectedIndex(), 0u);
    state.setSelectedIDs({});
    navigation.goToNextSubtitle();
    EXPECT_EQ(selectedIndex(), 0u);
    navigation.goToPreviousSubtitle();
    EXPECT_EQ(selectedIndex(), 0u);
    select({2, 1});
    navigation.goToNextSubtitle(); // from the earliest selected
    EXPECT_EQ(selectedIndex(), 2u);
    EXPECT_EQ(state.listScrollRequest()->id, at(2).id);
    navigation.goToNextSubtitle();
    EXPECT_EQ(selectedIndex(), 2u);
    EXPECT_TRUE(player.seeks.empty()); // seek-on-select is off

    // Seek-on-select without media: still by the selection, but revealing with a seek.
    settings.setFlag(WindowSettings::Flag::seekOnSelect, true);
    // The media has no duration here, so the step goes from the selected index 2 to 1, and the
    // seek goes to that subtitle's start at 6.
    navigation.goToPreviousSubtitle();
    EXPECT_EQ(selectedIndex(), 1u);
    EXPECT_EQ(player.time, 6.0);
}

TEST_F(NavigationCommandsTest, RevealSelectsSeeksScrollsAndSumsUpErrorsAndWarnings) {
    // The first subtitle has no findings, the second lasts only 0.2 s and is told as an error, and
    // the third holds brackets and is told as a warning.
    setEntries({subtitle(1, 2, {"Propre"}), subtitle(4, 4.2, {"Trop court"}), subtitle(6, 8, {"Texte [x]"}),
                subtitle(9, 10, {"Encore"})});
    project.modifyEntry(2, [](SubtitleEntry& entry) { entry.suppressedIssues = {"forbiddenChars"}; });

    navigation.selectAndRevealEntry(at(0));
    EXPECT_TRUE(notifier.notes.empty());
    EXPECT_EQ(state.lastClickedIndex(), 0);

    navigation.selectAndRevealEntry(at(1));
    ASSERT_EQ(notifier.notes.size(), 1u);
    // The title counts from one, so index 1 reads as #2. Searching backwards from position 0 can
    // match only there, which makes this a test of the prefix.
    EXPECT_EQ(notifier.notes[0].title.rfind("#2 \u2014 ", 0), 0u);
    EXPECT_EQ(notifier.notes[0].kind, AppNote::Kind::error);

    // Suppressed findings are still told here.
    navigation.selectAndRevealEntry(at(2));
    ASSERT_EQ(notifier.notes.size(), 2u);
    EXPECT_EQ(notifier.notes[1].kind, AppNote::Kind::warning);

    // Revealing the one selected subtitle again still publishes, seeks and tells.
    int selectionChanges = 0;
    auto counting = state.observe(WindowState::Field::selectedIDs, [&] { ++selectionChanges; });
    navigation.selectAndRevealEntry(at(2));
    // One reveal publishes the selection twice although the same subtitle was already selected.
    EXPECT_EQ(selectionChanges, 2);
    EXPECT_EQ(notifier.notes.size(), 3u);
    // Four reveals give four seeks, the repeated one included.
    EXPECT_EQ(player.seeks.size(), 4u);
}

TEST_F(NavigationCommandsTest, RevealWhilePlayingResumesLaterAndReanchorsThePlayhead) {
    setEntries({subtitle(1, 3), subtitle(70, 72)});
    // The second subtitle starts at 70, past the end of the 60 s media, so the seek target and the
    // subtitle's own start differ.
    player.mediaDuration = 60;
    player.playing = true;
    clock.advance(100);
    const auto tokenBefore = state.timelineScrollRequest().token;

    navigation.selectAndRevealEntry(at(1));
    ASSERT_EQ(player.seeks.size(), 1u);
    EXPECT_EQ(player.seeks[0], (FakePlayer::Seek{60.0, 0.5})); // held at the media's end
    // The anchor takes the held time of 60 and the clock's 100, while the timeline below scrolls
    // to the subtitle's real start at 70.
    EXPECT_EQ(state.playheadAnchor(), (WindowState::PlayheadAnchor{60.0, 100.0, 2, 1}));
    EXPECT_EQ(state.timelineScrollRequest(), (WindowState::TimelineScrollRequest{70.0, tokenBefore + 2}));
    EXPECT_EQ(state.timelineSuppressFollowToken(), 1);
    EXPECT_EQ(state.listScrollRequest()->id, at(1).id);
}

} // namespace
} // namespace Shotmark::Testing
