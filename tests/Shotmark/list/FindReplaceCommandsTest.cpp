#include "Shotmark/list/FindReplaceCommands.h"
#include "Shotmark/list/FindReplaceMatches.h"
#include "Shotmark/list/FindReplaceRewrite.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"

#include "Platform/Clock.h"
#include "Platform/MainQueue.h"
#include "tests/Shotmark/document/SpacedSubtitles.h"
#include "tests/Shotmark/list/LeapingClock.h"

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

class FindReplaceCommandsTest : public ::testing::Test {
protected:
    FindReplaceCommandsTest() {
        Platform::MainQueue::markMainThread();
        project->setEntries(
            Testing::spacedSubtitles({{"Le chat dort.", "Un chat..."}, {"Rien ici"}, {"chat"}}, 3.0, 2.0));
        undo.setProject(project);
        undo.setUndoManager(undoManager);
        state.setIsVisible(true);
    }

    void settle() { scheduler.advance(1.0); }
    // Runs what the workers hand to the main thread until the search and Replace All have landed.
    void land() {
        ASSERT_TRUE(Platform::MainQueue::drainUntil(
            [this] { return !commands.isSearching() && !commands.isReplacing(); }, 60.0));
    }

    // Nothing that finds or replaces goes by the process's clock, whatever it says.
    Testing::LeapingClock processClock{Testing::LeapingClock::minutes};
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    std::shared_ptr<Platform::UndoManager> undoManager = std::make_shared<Platform::UndoManager>(scheduler);
    std::shared_ptr<SubtitleProject> project = std::make_shared<SubtitleProject>();
    UndoCoordinator undo{scheduler};
    FindReplaceState state;
    std::vector<Platform::Uuid> revealed;
    std::vector<double> seeks;
    std::vector<std::string> notes;
    FindReplaceCommands commands{*project,
                                 state,
                                 undo,
                                 {.selectedIDs = [] { return std::set<Platform::Uuid>{}; },
                                  .selectAndReveal = [this](Platform::Uuid id) { revealed.push_back(id); },
                                  .seek = [this](double time) { seeks.push_back(time); },
                                  .postInfo = [this](const std::string& text) { notes.push_back(text); }},
                                 scheduler};

    // Replace All ended as `outcome`, said so, and left the list and the undo stack as they were.
    void expectNothingReplaced(FindReplaceOutcome outcome, const std::string& status,
                               const std::vector<SubtitleEntry>& before) {
        EXPECT_EQ(state.outcome(), outcome);
        EXPECT_EQ(state.statusText(), status);
        EXPECT_EQ(project->entries(), before);
        EXPECT_FALSE(undoManager->canUndo());
        EXPECT_TRUE(notes.empty());
    }

    void fillWith(std::size_t count, const std::vector<std::string>& lines) {
        std::vector<std::vector<std::string>> texts(count, lines);
        project->setEntries(Testing::spacedSubtitles(texts, 3.0, 2.0));
    }
};

} // namespace

TEST_F(FindReplaceCommandsTest, TypingSearchesAfterAPauseAndSwitchesSearchAtOnce) {
    state.setSearchText("chat");
    scheduler.advance(0.2);
    state.setSearchText("chat ");
    scheduler.advance(0.2);
    EXPECT_FALSE(commands.isSearching());
    EXPECT_TRUE(state.matches().empty());
    state.setSearchText("chat");
    scheduler.advance(0.25);
    land();
    EXPECT_EQ(state.matches().size(), 3u);
    EXPECT_EQ(revealed, std::vector<Platform::Uuid>{project->entries()[0].id});

    state.setFieldFilter(FieldFilter::line2);
    EXPECT_TRUE(commands.isSearching());
    land();
    EXPECT_EQ(state.matches().size(), 1u);
    state.setFieldFilter(FieldFilter::both);
    state.setUseRegex(true);
    state.setSearchText("(chat");
    scheduler.advance(0.25);
    land();
    EXPECT_TRUE(state.matches().empty());
    EXPECT_EQ(state.regexError(), "find.regexInvalid");
    EXPECT_EQ(state.statusText(), "find.regexInvalid");
}

TEST_F(FindReplaceCommandsTest, ReplaceOneAndReplaceAllAreOneUndoStepEach) {
    state.setSearchText("chat");
    state.setReplaceText("chien");
    commands.performFind();
    land();
    state.setCurrentMatchIndex(1);
    const auto original = project->entries();

    commands.replaceCurrentMatch();
    land();
    settle();
    EXPECT_EQ(project->entries()[0].lines[1], "Un chien...");
    EXPECT_EQ(undoManager->undoActionName(), "undo.replace");
    EXPECT_EQ(state.matches().size(), 2u);
    EXPECT_EQ(state.currentMatchIndex(), 1);

    commands.replaceAllMatches();
    EXPECT_EQ(state.statusText(), "find.replacing");
    land();
    settle();
    EXPECT_EQ(project->entries()[0].lines[0], "Le chien dort.");
    EXPECT_EQ(project->entries()[2].lines[0], "chien");
    EXPECT_EQ(undoManager->undoActionName(), "undo.replaceAll");
    EXPECT_EQ(state.statusText(), "find.replaced 2");
    EXPECT_EQ(notes, std::vector<std::string>{"notification.replacedMany 2"});

    undo.undo();
    settle();
    EXPECT_EQ(project->entries()[0].lines[0], "Le chat dort.");
    EXPECT_EQ(project->entries()[2].lines[0], "chat");
    undo.undo();
    settle();
    EXPECT_EQ(project->entries(), original);
}

TEST_F(FindReplaceCommandsTest, HiddenBarOrEmptyTextClearsMatches) {
    state.setSearchText("chat");
    commands.performFind();
    land();
    ASSERT_FALSE(state.matches().empty());
    state.setIsVisible(false);
    commands.performFind();
    EXPECT_FALSE(commands.isSearching());
    EXPECT_TRUE(state.matches().empty());
}

TEST_F(FindReplaceCommandsTest, NavigationSelectsAndSeeksOnlyFromTheBar) {
    state.setSearchText("chat");
    commands.performFind();
    land();
    revealed.clear();
    commands.navigate(false);
    EXPECT_EQ(state.currentMatchIndex(), 2);
    EXPECT_EQ(revealed, std::vector<Platform::Uuid>{project->entries()[2].id});
    EXPECT_TRUE(seeks.empty());
    commands.goToMatch(*state.currentMatch());
    EXPECT_EQ(seeks, std::vector<double>{6.0});
}

// The walk runs on a worker: the bar says "searching" until the walk lands on the main thread, plain or
// backtracking.
TEST_F(FindReplaceCommandsTest, TheMainThreadNeverRunsThePattern) {
    fillWith(20000, {"Le chat dort sur le canap\u00e9,", "mais le chien ne dort jamais."});
    std::string runaway(28, 'a');
    runaway.push_back('!');
    project->modifyEntry(19999, [&runaway](SubtitleEntry& entry) { entry.lines[1] = runaway; });
    state.setSearchText("jamais!");
    commands.performFind();
    EXPECT_EQ(state.statusText(), "find.searching");
    land();
    EXPECT_EQ(state.outcome(), FindReplaceOutcome::complete);
    EXPECT_EQ(commands.searchEffort().lines, 40000u);

    state.setUseRegex(true);
    state.setSearchText("(a+)+$");
    scheduler.advance(FindReplaceCommands::searchDelay);
    EXPECT_EQ(state.statusText(), "find.searching");
    land();
    EXPECT_EQ(state.outcome(), FindReplaceOutcome::givenUp);
    EXPECT_GT(commands.searchEffort().engineTicks, 0);
}

// Typing again drops the search under way at once, without waiting for its worker, and nothing it
// found ever reaches the bar.
TEST_F(FindReplaceCommandsTest, TypingAgainDropsTheRunningSearchAndItsResult) {
    std::vector<std::string> landed;
    const auto watch = state.changed().connect([&](FindReplaceState::Field field) {
        if (field == FindReplaceState::Field::matches && !state.matches().empty())
            landed.push_back(state.matches().front().matchedText);
    });
    state.setSearchText("chat");
    scheduler.advance(FindReplaceCommands::searchDelay);
    EXPECT_TRUE(commands.isSearching());

    state.setSearchText("Rien");
    EXPECT_FALSE(commands.isSearching()) << "dropped before it landed";
    EXPECT_EQ(state.outcome(), FindReplaceOutcome::searching);
    scheduler.advance(FindReplaceCommands::searchDelay);
    land();
    Platform::MainQueue::drain();
    EXPECT_EQ(landed, std::vector<std::string>{"Rien"});
    EXPECT_EQ(state.matches().size(), 1u);
}

// A pattern that backtracks without end: the bar says the search was given up and lists what it
// found before; Replace All replaces nothing and says why.
TEST_F(FindReplaceCommandsTest, AGivenUpSearchSaysSoAndReplacesNothing) {
    std::string runaway(28, 'a');
    runaway.push_back('!');
    project->setEntries(Testing::spacedSubtitles({{"a"}, {runaway}, {"aa"}}, 3.0, 2.0));
    const auto before = project->entries();
    state.setUseRegex(true);
    state.setSearchText("(a+)+$");
    scheduler.advance(FindReplaceCommands::searchDelay);
    land();
    EXPECT_EQ(state.outcome(), FindReplaceOutcome::givenUp);
    ASSERT_EQ(state.matches().size(), 1u);
    EXPECT_EQ(state.statusText(), "find.givenUpAfter 1 1");

    state.setReplaceText("b");
    commands.replaceAllMatches();
    land();
    expectNothingReplaced(FindReplaceOutcome::replaceStopped, "find.replaceStopped", before);
}

// Replace All walks the list once and replaces every match, not only those the bar lists.
TEST_F(FindReplaceCommandsTest, ReplaceAllReplacesEveryMatchInOneWalk) {
    fillWith(3000, {"un chat", "deux chats"});
    const auto before = project->entries();
    state.setSearchText("chat");
    state.setReplaceText("chien");
    scheduler.advance(FindReplaceCommands::searchDelay);
    land();
    ASSERT_EQ(state.matches().size(), FindReplaceMatches::kept);

    commands.replaceAllMatches();
    land();
    EXPECT_EQ(state.lastReplaceCount(), 6000);
    EXPECT_EQ(project->entries().back().lines, (std::vector<std::string>{"un chien", "deux chiens"}));
    EXPECT_EQ(notes, std::vector<std::string>{"notification.replacedMany 6000"});
    EXPECT_EQ(undoManager->undoActionName(), "undo.replaceAll");
    undo.undo();
    EXPECT_EQ(project->entries(), before);
}

// A pattern that works too hard over the list: the search stops with what it found, and Replace All,
// stopped at the same place, replaces nothing; both say why.
TEST_F(FindReplaceCommandsTest, APatternTooCostlyOverTheListSaysSoAndReplacesNothing) {
    fillWith(2000, {"Papa a cach\u00e9 la banane dans la cabane de Sarah.", "Il ne dort jamais."});
    const auto before = project->entries();
    state.setUseRegex(true);
    state.setSearchText("(.*a){12}");
    scheduler.advance(FindReplaceCommands::searchDelay);
    land();
    EXPECT_EQ(state.outcome(), FindReplaceOutcome::stopped);
    const auto found = state.matches().size();
    ASSERT_GT(found, 0u);
    EXPECT_EQ(state.statusText(), "find.stoppedAfter 1 " + std::to_string(found));
    const auto searched = commands.searchEffort();

    state.setReplaceText("b");
    commands.replaceAllMatches();
    land();
    expectNothingReplaced(FindReplaceOutcome::replaceTooCostly, "find.replaceTooCostly", before);
    EXPECT_EQ(commands.searchEffort().lines, searched.lines);
    EXPECT_EQ(commands.searchEffort().engineTicks, searched.engineTicks);
}

// Replace All of the trailing-spaces quick fix over 100,000 subtitles ends the same way whatever the
// clock says, still or leaping minutes at each read: every match replaced, as one undo step.
TEST_F(FindReplaceCommandsTest, ReplaceAllOverALongListEndsTheSameWhateverTheClock) {
    state.applyQuickFix(QuickFixPreset::trailingSpaces);
    for (const double step : {0.0, Testing::LeapingClock::minutes}) {
        SCOPED_TRACE(step);
        Testing::LeapingClock leaping(step);
        fillWith(100000, {"Papa dort.  ", "Il rit. "});
        commands.performFind();
        land();
        ASSERT_EQ(state.outcome(), FindReplaceOutcome::moreThanKept);
        commands.replaceAllMatches();
        EXPECT_EQ(state.statusText(), "find.replacing");
        land();
        EXPECT_EQ(state.lastReplaceCount(), 200000);
        EXPECT_EQ(state.outcome(), FindReplaceOutcome::complete);
        EXPECT_EQ(project->entries().front().lines, (std::vector<std::string>{"Papa dort.", "Il rit."}));
        EXPECT_EQ(project->entries().back().lines, (std::vector<std::string>{"Papa dort.", "Il rit."}));
        EXPECT_EQ(notes.back(), "notification.replacedMany 200000");
        EXPECT_EQ(undoManager->undoActionName(), "undo.replaceAll");
    }
}

// Closing the bar, with its button or Escape, stops a running Replace All at once: nothing lands, the list
// and the undo history stay as they were, and the bar opens again on a fresh search.
TEST_F(FindReplaceCommandsTest, ClosingTheBarStopsReplaceAllAndReplacesNothing) {
    fillWith(20000, {"un chat", "deux chats"});
    const auto before = project->entries();
    state.setSearchText("chat");
    state.setReplaceText("chien");
    commands.performFind();
    land();
    commands.replaceAllMatches();
    ASSERT_TRUE(commands.isReplacing());

    state.setIsVisible(false);
    EXPECT_FALSE(commands.isReplacing());
    Platform::MainQueue::drain();
    expectNothingReplaced(FindReplaceOutcome::complete, "find.noResults", before);

    state.setIsVisible(true);
    commands.performFind();
    land();
    EXPECT_EQ(state.outcome(), FindReplaceOutcome::moreThanKept);
    EXPECT_EQ(project->entries(), before);
}

// A Replace All that would grow the text past its budget replaces nothing and says why; the bar keeps
// its matches.
TEST_F(FindReplaceCommandsTest, AReplacementPastTheBudgetSaysSoAndChangesNothing) {
    project->setEntries(Testing::spacedSubtitles({{std::string(1000, 'a')}, {"chat"}}, 3.0, 2.0));
    const auto before = project->entries();
    const std::size_t budget = FindReplaceRewrite::budgetFor(project->sharedEntries());
    state.setSearchText("a");
    commands.performFind();
    land();
    ASSERT_EQ(state.matches().size(), FindReplaceMatches::kept);

    // A thousand matches, each replaced by more than a thousandth of the budget.
    state.setReplaceText(std::string(budget / 1000 + 1, 'b'));
    commands.replaceAllMatches();
    land();
    expectNothingReplaced(FindReplaceOutcome::replaceTooLarge, "find.replaceTooLarge", before);
    EXPECT_EQ(state.matches().size(), FindReplaceMatches::kept);
}

// A Replace All whose new list the project's file could not hold (each control character is written
// as six bytes) replaces nothing and says so, as one past its budget does; one that fits lands.
TEST_F(FindReplaceCommandsTest, AReplacementPastWhatTheFileHoldsSaysSoAndChangesNothing) {
    project->setEntries(
        Testing::spacedSubtitles({{std::string(std::size_t{40} << 20, '\x01')}, {"chat"}}, 3.0, 2.0));
    const auto before = project->entries();
    state.setSearchText("chat");
    commands.performFind();
    land();
    state.setReplaceText(std::string(std::size_t{3} << 20, '\x01'));
    commands.replaceAllMatches();
    land();
    expectNothingReplaced(FindReplaceOutcome::replaceTooLarge, "find.replaceTooLarge", before);

    state.setReplaceText("chien");
    commands.replaceAllMatches();
    land();
    EXPECT_EQ(project->entries()[1].line1(), "chien");
}

// An edit made while Replace All's worker runs is kept: the replacement is made again from the list
// as it stands, and lands as one step.
TEST_F(FindReplaceCommandsTest, AnEditWhileReplaceAllRunsIsKept) {
    state.setSearchText("chat");
    state.setReplaceText("chien");
    commands.performFind();
    land();
    commands.replaceAllMatches();
    ASSERT_TRUE(commands.isReplacing());
    project->modifyEntry(1, [](SubtitleEntry& entry) { entry.lines[0] = "Un chat ici"; });
    land();
    EXPECT_EQ(project->entries()[0].lines, (std::vector<std::string>{"Le chien dort.", "Un chien..."}));
    EXPECT_EQ(project->entries()[1].lines[0], "Un chien ici");
    EXPECT_EQ(state.lastReplaceCount(), 4);
    undo.undo();
    EXPECT_EQ(project->entries()[1].lines[0], "Un chat ici");
    EXPECT_EQ(project->entries()[0].lines[0], "Le chat dort.");
}
