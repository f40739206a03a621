#include "Shotmark/list/FindReplaceCommands.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"

#include "Platform/Clock.h"
#include "tests/Shotmark/document/SpacedSubtitles.h"

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

class FindReplaceCommandsTest : public ::testing::Test {
protected:
    FindReplaceCommandsTest() {
        project->setEntries(
            Testing::spacedSubtitles({{"Le chat dort.", "Un chat..."}, {"Rien ici"}, {"chat"}}, 3.0, 2.0));
        undo.setProject(project);
        undo.setUndoManager(undoManager);
        state.setIsVisible(true);
    }

    void settle() { scheduler.advance(1.0); }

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
                                 scheduler,
                                 clock};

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
    EXPECT_TRUE(state.matches().empty());
    state.setSearchText("chat");
    scheduler.advance(0.25);
    EXPECT_EQ(state.matches().size(), 3u);
    EXPECT_EQ(revealed, std::vector<Platform::Uuid>{project->entries()[0].id});

    state.setFieldFilter(FieldFilter::line2);
    EXPECT_EQ(state.matches().size(), 1u);
    state.setFieldFilter(FieldFilter::both);
    state.setUseRegex(true);
    state.setSearchText("(chat");
    scheduler.advance(0.25);
    EXPECT_TRUE(state.matches().empty());
    EXPECT_EQ(state.regexError(), "find.regexInvalid");
    EXPECT_EQ(state.statusText(), "find.regexInvalid");
}

TEST_F(FindReplaceCommandsTest, ReplaceOneAndReplaceAllAreOneUndoStepEach) {
    state.setSearchText("chat");
    state.setReplaceText("chien");
    commands.performFind();
    state.setCurrentMatchIndex(1);
    const auto original = project->entries();

    commands.replaceCurrentMatch();
    settle();
    EXPECT_EQ(project->entries()[0].lines[1], "Un chien...");
    EXPECT_EQ(undoManager->undoActionName(), "undo.replace");
    EXPECT_EQ(state.matches().size(), 2u);
    EXPECT_EQ(state.currentMatchIndex(), 1);

    commands.replaceAllMatches();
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
    ASSERT_FALSE(state.matches().empty());
    state.setIsVisible(false);
    commands.performFind();
    EXPECT_TRUE(state.matches().empty());
}

TEST_F(FindReplaceCommandsTest, NavigationSelectsAndSeeksOnlyFromTheBar) {
    state.setSearchText("chat");
    commands.performFind();
    revealed.clear();
    commands.navigate(false);
    EXPECT_EQ(state.currentMatchIndex(), 2);
    EXPECT_EQ(revealed, std::vector<Platform::Uuid>{project->entries()[2].id});
    EXPECT_TRUE(seeks.empty());
    commands.goToMatch(*state.currentMatch());
    EXPECT_EQ(seeks, std::vector<double>{6.0});
}

// A search over a long list runs in steps, each searching its share; typing again drops the running
// search before the next one starts.
TEST_F(FindReplaceCommandsTest, ALongSearchRunsInStepsThatTypingAgainDrops) {
    fillWith(20000, {"Le chat dort sur le canap\u00e9,", "mais le chien ne dort jamais."});
    state.setSearchText("jamais!");
    commands.performFind();
    EXPECT_EQ(state.outcome(), FindReplaceOutcome::searching);
    EXPECT_EQ(state.statusText(), "find.searching");
    EXPECT_EQ(scheduler.pendingCount(), 1u);
    const SubtitleSearch::StepLimits step;
    EXPECT_LT(commands.searchEffort().bytes, step.bytes + 100);

    state.setSearchText("jamais.");
    EXPECT_EQ(scheduler.pendingCount(), 1u) << "only the delayed search of the new text";
    scheduler.advance(FindReplaceCommands::searchDelay);
    EXPECT_EQ(state.outcome(), FindReplaceOutcome::moreThanKept);
    EXPECT_EQ(state.matches().size(), FindReplaceMatches::kept);
    EXPECT_EQ(state.statusText(), "find.matchCountMore 1 1000");

    state.setSearchText("jamais!");
    scheduler.advance(FindReplaceCommands::searchDelay);
    EXPECT_EQ(state.outcome(), FindReplaceOutcome::complete);
    EXPECT_EQ(commands.searchEffort().lines, 40000u);
    EXPECT_EQ(state.statusText(), "find.noResults");
}

// A pattern that backtracks without end: the bar says the search was given up and lists what it
// found before; Replace All replaces nothing and says why.
TEST_F(FindReplaceCommandsTest, AGivenUpSearchSaysSoAndReplacesNothing) {
    project->setEntries(Testing::spacedSubtitles({{"a"}, {std::string(28, 'a') + "!"}, {"aa"}}, 3.0, 2.0));
    const auto before = project->entries();
    state.setUseRegex(true);
    state.setSearchText("(a+)+$");
    scheduler.advance(FindReplaceCommands::searchDelay);
    EXPECT_EQ(state.outcome(), FindReplaceOutcome::givenUp);
    ASSERT_EQ(state.matches().size(), 1u);
    EXPECT_EQ(state.statusText(), "find.givenUpAfter 1 1");

    state.setReplaceText("b");
    commands.replaceAllMatches();
    EXPECT_EQ(state.outcome(), FindReplaceOutcome::replaceStopped);
    EXPECT_EQ(state.statusText(), "find.replaceStopped");
    EXPECT_EQ(project->entries(), before);
    EXPECT_FALSE(undoManager->canUndo());
    EXPECT_TRUE(notes.empty());
}

// Replace All walks the list once and replaces every match, not only those the bar lists.
TEST_F(FindReplaceCommandsTest, ReplaceAllReplacesEveryMatchInOneWalk) {
    fillWith(3000, {"un chat", "deux chats"});
    const auto before = project->entries();
    state.setSearchText("chat");
    state.setReplaceText("chien");
    scheduler.advance(FindReplaceCommands::searchDelay);
    ASSERT_EQ(state.matches().size(), FindReplaceMatches::kept);

    commands.replaceAllMatches();
    EXPECT_EQ(commands.searchEffort().lines, 6000u);
    EXPECT_EQ(state.lastReplaceCount(), 6000);
    EXPECT_EQ(project->entries().back().lines, (std::vector<std::string>{"un chien", "deux chiens"}));
    EXPECT_EQ(notes, std::vector<std::string>{"notification.replacedMany 6000"});
    EXPECT_EQ(undoManager->undoActionName(), "undo.replaceAll");
    undo.undo();
    EXPECT_EQ(project->entries(), before);
}
