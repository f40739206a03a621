// Replace All's allocations counted by an allocation tally: the new list is made on the worker and
// swapped in, so the main thread copies no list, neither for the replacement nor for its undo and redo;
// and the rewrite allocates within its budget however far a replacement would grow the text.
#include "Shotmark/list/FindReplaceCommands.h"
#include "Shotmark/list/FindReplaceRewrite.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"

#include "Platform/Clock.h"
#include "Platform/MainQueue.h"
#include "tests/Shotmark/document/SpacedSubtitles.h"
#include "tests/support/AllocationTally.h"

#include <gtest/gtest.h>

using namespace Shotmark;

TEST(FindReplaceMemory, ReplaceAllCopiesNoListOnTheMainThread) {
    Platform::MainQueue::markMainThread();
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    auto undoManager = std::make_shared<Platform::UndoManager>(scheduler);
    auto project = std::make_shared<SubtitleProject>();
    UndoCoordinator undo{scheduler};
    undo.setProject(project);
    undo.setUndoManager(undoManager);
    project->setEntries(Testing::spacedSubtitles(
        std::vector<std::vector<std::string>>(5000, {"un chat dort", "deux chats jouent"}), 3.0, 2.0));
    const auto before = project->entries();
    FindReplaceState state;
    state.setIsVisible(true);
    FindReplaceCommands commands(*project, state, undo, {}, scheduler);
    const auto land = [&] {
        return Platform::MainQueue::drainUntil(
            [&] { return !commands.isSearching() && !commands.isReplacing(); }, 60.0);
    };
    state.setSearchText("chat");
    commands.performFind();
    ASSERT_TRUE(land());
    state.setReplaceText("chien");

    // A copy of the list holds every subtitle's record at least.
    const std::size_t listBytes = before.size() * sizeof(SubtitleEntry);
    {
        const Testing::AllocationTally tally;
        commands.replaceAllMatches();
        ASSERT_TRUE(land());
        EXPECT_LT(tally.bytes(), listBytes / 10);
    }
    EXPECT_EQ(state.lastReplaceCount(), 10000);
    EXPECT_EQ(project->entries().back().lines,
              (std::vector<std::string>{"un chien dort", "deux chiens jouent"}));
    {
        const Testing::AllocationTally tally;
        undo.undo();
        (void)project->sharedEntries();
        undo.redo();
        (void)project->sharedEntries();
        EXPECT_LT(tally.bytes(), listBytes / 10);
    }
    undo.undo();
    EXPECT_EQ(project->entries(), before);
}

// Each letter of a 10 KB line replaced by a kilobyte would make 10 MB; the rewrite stops at its budget.
TEST(FindReplaceMemory, ARunawayGrowthAllocatesWithinTheBudget) {
    auto entry = SubtitleEntry::blank(1, 0.0, 1.0);
    entry.lines = {std::string(10000, 'a'), std::string(10000, 'a')};
    const SharedEntries walked({entry});
    auto walk = SubtitleSearch::start("a", walked, {}).value();
    constexpr std::size_t budget = 256 * 1024;
    FindReplaceRewrite rewrite(std::string(1024, 'b'), budget);
    {
        const Testing::AllocationTally tally;
        rewrite.rewriteAll(*walk);
        // A text that doubles its place allocates at most twice what it ends with: the budget and the
        // line it replaces.
        EXPECT_LT(tally.bytes(), 2 * (budget + 10000));
    }
    EXPECT_TRUE(rewrite.isOverBudget());
    // The walk ends at the line that outgrew the budget.
    EXPECT_EQ(walk->effort().lines, 1u);
}
