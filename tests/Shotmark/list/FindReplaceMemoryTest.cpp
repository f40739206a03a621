// Replace All over a long list, its allocations on the main thread counted by an allocation tally:
// the new list is made on the worker and swapped in, so the main thread copies no list, neither for
// the replacement nor for its undo and redo.
#include "Shotmark/list/FindReplaceCommands.h"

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
    FindReplaceCommands commands(*project, state, undo, {}, scheduler, clock);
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
