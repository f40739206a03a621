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
    FindReplaceCommands commands{
        *project,
        state,
        undo,
        {.selectedIDs = [] { return std::set<Platform::Uuid>{}; },
         .selectAndReveal = [this](Platform::Uuid id) { revealed.push_back(id); },
         .seek = [this](double time) { seeks.push_back(time); },
         .postInfo = [this](const std::string& text) { notes.push_back(text); }},
        scheduler};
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
