/*
 * Runs the timing commands on small hand-made subtitle lists and checks the resulting times, the
 * name of the undo step and the notes posted. A test lays out its entries, selects some by index,
 * calls a command and reads the list back through at(). The window state's norms lock decides
 * between a cascade down the list and a fix of the selected subtitles alone. Auto fit has no call
 * of its own here: it is set off by changing the selection. Where a test must prove that a run
 * left no step, it empties the undo stack first or starts with none.
 */
#include "tests/Shotmark/commands/CommandFixture.h"

namespace Shotmark::Testing {
namespace {

// "Cinéma FR": 24 fps, 16 frames minimum (0.667 s), 4 frames gap (0.167 s). A 0.2 s subtitle is
// too short to read.
class TimingCommandsTest : public CommandFixture {
protected:
    TimingCommands& timing = commands.timing;

    // Starts lie 5 s apart and each subtitle lasts 0.2 s, so #1 runs from 5 to 5.2. The 4.8 s
    // between neighbours let a subtitle grow to 0.667 s without pushing the next.
    void shortSubtitles(int count) {
        std::vector<SubtitleEntry> entries;
        for (int i = 0; i < count; ++i)
            entries.push_back(subtitle(i * 5.0, i * 5.0 + 0.2));
        setEntries(entries);
    }
    static double ideal() { return 16.0 / 24; }
};

TEST_F(TimingCommandsTest, FixTimingWithTheNormsLockCascadesFromTheEarliestSelectedOnly) {
    shortSubtitles(8);
    // The cascade would fit every short subtitle after the first; a locked one stops it.
    project.modifyEntry(4, [](SubtitleEntry& entry) { entry.isCascadeLocked = true; });
    // Nothing is selected yet, so there is no subtitle to start from and no step is left.
    timing.fixTiming();
    EXPECT_FALSE(canUndo());

    // The order of selection does not matter: the cascade starts at #2, the earlier one, and ends
    // before the locked #4. That is why #6 keeps its 0.2 s although it is selected.
    select({6, 2});
    timing.fixTiming();
    EXPECT_NEAR(at(2).timeEnd - at(2).timeStart, ideal(), 1e-9);
    EXPECT_NEAR(at(6).timeEnd - at(6).timeStart, 0.2, 1e-9);
    EXPECT_EQ(undoName(), "undo.fixTiming");

    endEvent();
    // With the lock off the selected subtitles are fixed by themselves, so #6 is reached in spite
    // of the locked #4 before it.
    state.setAtaaLock(false);
    timing.fixTiming();
    EXPECT_NEAR(at(6).timeEnd - at(6).timeStart, ideal(), 1e-9);

    // Nothing left to change: no step.
    endEvent();
    undoManager->removeAllActions();
    timing.fixTiming();
    EXPECT_FALSE(canUndo());
}

// Fixing #1 and #2 moved #2 out from under #1 and left #1 where the room it then had was not yet
// there: a second run moved #1.
TEST_F(TimingCommandsTest, FixTimingOfTheSelectionSettlesInOneRun) {
    state.setAtaaLock(false);
    // #1 starts 0.124 s before #0 ends, and #2 has no length and starts together with #1.
    std::vector<SubtitleEntry> entries{subtitle(127.512, 129.462), subtitle(129.338, 134.316),
                                       subtitle(129.338, 129.338)};
    for (auto& entry : entries)
        entry.verticalPosition = 1;
    setEntries(entries);
    select({1, 2});
    timing.fixTiming();
    // #1 goes one gap after #0, to about 129.629, and #2 one gap after the old end of #1, to about
    // 134.483.
    EXPECT_NEAR(at(1).timeStart, 129.462 + 1.0 / 6, 1e-9);
    EXPECT_NEAR(at(2).timeStart, 134.316 + 1.0 / 6, 1e-9);
    const auto fixed = times();
    endEvent();
    timing.fixTiming();
    // Compared exactly, without a tolerance: a second run may not shift a time even by rounding.
    EXPECT_EQ(times(), fixed);
}

TEST_F(TimingCommandsTest, FixAllTimingsCountsEverySubtitleItMovedIncludingPushedOnes) {
    // The first and last are too short themselves. Lengthened to 0.667, the first forces the
    // second to start at 0.833 or later; even at minimum length that one ends at 1.5, so the third
    // cannot stay at 1.6. That makes four.
    setEntries({subtitle(0, 0.2), subtitle(0.5, 1.2), subtitle(1.6, 2.3), subtitle(5, 5.1)});
    timing.fixAllTimings();

    ASSERT_EQ(notifier.notes.size(), 1u);
    EXPECT_EQ(notifier.notes[0].title, "notification.timingFixed");
    EXPECT_EQ(notifier.notes[0].message, "notification.subtitlesAdjusted 4");
    EXPECT_EQ(notifier.notes[0].kind, AppNote::Kind::info);
    EXPECT_EQ(undoName(), "undo.fixAllTimings");
    for (std::size_t i = 0; i + 1 < project.entries().size(); ++i)
        EXPECT_GE(at(i + 1).timeStart - at(i).timeEnd, 4.0 / 24 - 1e-9);
}

TEST_F(TimingCommandsTest, FixAllTimingsWithoutTimingIssuesOrInFreeBurnSaysSoAndLeavesNoStep) {
    setEntries({subtitle(0, 1), subtitle(4, 5)});
    timing.fixAllTimings();
    shortSubtitles(2);
    // The two 0.2 s subtitles would count as issues outside this mode.
    project.setIsFreeBurnMode(true);
    timing.fixAllTimings();
    EXPECT_EQ(notifier.titles(), (std::vector<std::string>{"error.noTimingIssues", "error.noTimingIssues"}));
    EXPECT_FALSE(canUndo());
}

TEST_F(TimingCommandsTest, AutoFitFitsTheSubtitleTheUserLeavesAndNeverDuringUndo) {
    settings.setFlag(WindowSettings::Flag::autoFit, true);
    state.setAtaaLock(false); // fits the subtitle alone, without cascading
    shortSubtitles(3);
    select({0});
    // Moving on to #1 is what leaves #0 and fits it; #1 has just been entered and keeps its end at
    // 5.2.
    select({1});
    EXPECT_NEAR(at(0).timeEnd, ideal(), 1e-9);
    EXPECT_NEAR(at(1).timeEnd, 5.2, 1e-9);
    EXPECT_EQ(undoName(), "undo.autoFit");

    endEvent();
    undo.undo();
    EXPECT_NEAR(at(0).timeEnd, 0.2, 1e-9);
    state.setSelectedIDs({}); // leaves subtitle 1 while the undo settles
    EXPECT_NEAR(at(1).timeEnd, 5.2, 1e-9);

    // Lets the undo settle first. Otherwise the unchanged #2 below could be owed to the undo and
    // would prove nothing about its lock.
    scheduler.advance(1.0);
    project.modifyEntry(2, [](SubtitleEntry& entry) { entry.isCascadeLocked = true; });
    undoManager->removeAllActions();
    select({2});
    state.setSelectedIDs({});
    EXPECT_NEAR(at(2).timeEnd, 10.2, 1e-9);
    EXPECT_FALSE(canUndo());
}

TEST_F(TimingCommandsTest, WithAutoFitOffOrACleanSubtitleSelectionChangesChangeNothing) {
    shortSubtitles(2);
    select({0});
    select({1});
    EXPECT_NEAR(at(0).timeEnd, 0.2, 1e-9);

    settings.setFlag(WindowSettings::Flag::autoFit, true);
    // Each lasts 1 s, above the minimum of 0.667 s, so leaving one gives auto fit nothing to do.
    setEntries({subtitle(0, 1), subtitle(4, 5)});
    select({0});
    select({1});
    EXPECT_FALSE(canUndo());
}

} // namespace
} // namespace Shotmark::Testing
