/*
 * Edits subtitles through a binding and checks the project's entries together with the undo steps
 * the edits leave. A binding finds its subtitle by id, so it goes on working when the list is
 * reordered and does nothing once the subtitle is deleted. The tests set the pace by hand:
 * endEvent() closes one round of input, and settle() lets enough time pass for the next edit to be
 * a step of its own.
 */
#include "Shotmark/list/SubtitleEntryBinding.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"

#include "Platform/Clock.h"

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

class SubtitleEntryBindingTest : public ::testing::Test {
protected:
    SubtitleEntryBindingTest() {
        std::vector<SubtitleEntry> entries;
        // The subtitles run 0 to 2, 3 to 5 and 6 to 8 s.
        for (int i = 0; i < 3; ++i) {
            auto entry = SubtitleEntry::blank(i + 1, i * 3.0, i * 3.0 + 2.0);
            entry.lines = {"ligne " + std::to_string(i + 1)};
            entries.push_back(entry);
        }
        project->setEntries(entries);
        undo.setProject(project);
        undo.setUndoManager(undoManager);
    }

    // The index is used once, to look up the id; the callback collects the index reported with
    // each edit.
    SubtitleEntryBinding bindingAt(std::size_t index) {
        return SubtitleEntryBinding(*project, &undo, project->entries()[index].id,
                                    [this](std::int64_t edited) { editedIndices.push_back(edited); });
    }
    // Runs what is already due without moving the clock, so edits made before and after it stay
    // close in time.
    void endEvent() { scheduler.runDue(); }
    void settle() { scheduler.advance(1.5); }

    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    std::shared_ptr<Platform::UndoManager> undoManager = std::make_shared<Platform::UndoManager>(scheduler);
    std::shared_ptr<SubtitleProject> project = std::make_shared<SubtitleProject>();
    UndoCoordinator undo{scheduler};
    std::vector<std::int64_t> editedIndices;
};

} // namespace

TEST_F(SubtitleEntryBindingTest, TypingBecomesOneCoalescedStep) {
    auto binding = bindingAt(1);
    for (const auto* text : {"l", "le", "le c", "le chat"}) {
        binding.setLine1(text);
        endEvent();
    }
    // A different line starts a new step even though no time was left after the typing, so the
    // first undo below removes "dort" alone.
    binding.setLine2("dort");
    endEvent();
    settle();
    EXPECT_EQ(project->entries()[1].lines, (std::vector<std::string>{"le chat", "dort"}));
    EXPECT_EQ(editedIndices, (std::vector<std::int64_t>{1, 1, 1, 1, 1}));
    ASSERT_TRUE(undoManager->canUndo());
    // The number in the name is the subtitle's place counted from 1, so index 1 gives 2.
    EXPECT_EQ(undoManager->undoActionName(), "undo.editText 2");
    undo.undo();
    EXPECT_EQ(project->entries()[1].lines, (std::vector<std::string>{"le chat"}));
    settle();
    undo.undo();
    EXPECT_EQ(project->entries()[1].lines, (std::vector<std::string>{"ligne 2"}));
    EXPECT_FALSE(undoManager->canUndo());
}

TEST_F(SubtitleEntryBindingTest, TypedTimesAreOneStepAndFollowTheSubtitleWhenItMoves) {
    auto binding = bindingAt(0);
    const auto id = binding.id();
    // A start of 7 is later than the last subtitle's 6, so the edited subtitle is sorted to the
    // end of the list.
    binding.setTimeStart(7.0);
    endEvent();
    settle();
    // The same binding is used after the move and still reaches its subtitle, now at index 2.
    binding.setTimeEnd(8.0);
    endEvent();
    settle();
    // The subtitle moved from the first place to the last.
    ASSERT_EQ(project->entries()[2].id, id);
    EXPECT_EQ(project->entries()[2].timeStart, 7.0);
    EXPECT_EQ(undoManager->undoActionName(), "undo.editEndTime");
    undo.undo();
    settle();
    EXPECT_EQ(undoManager->undoActionName(), "undo.editStartTime");
    undo.undo();
    settle();
    EXPECT_EQ(project->entries()[0].id, id);
    EXPECT_EQ(project->entries()[0].timeStart, 0.0);
    EXPECT_EQ(project->entries()[0].timeEnd, 2.0);
    // Redoes only the change of start time, which is enough to move the subtitle to the end again.
    undo.redo();
    settle();
    ASSERT_EQ(project->entries()[2].id, id);
    EXPECT_EQ(project->entries()[1].lines, (std::vector<std::string>{"ligne 3"}));
    EXPECT_EQ(project->entries()[2].lines, (std::vector<std::string>{"ligne 1"}));
}

TEST_F(SubtitleEntryBindingTest, AddingAndRemovingLinesAreSteps) {
    auto binding = bindingAt(2);
    binding.addLine();
    endEvent();
    settle();
    binding.setLine(1, "deux");
    endEvent();
    settle();
    binding.addLine();
    endEvent();
    settle();
    binding.setLine(2, "trois");
    endEvent();
    settle();
    EXPECT_EQ(project->entries()[2].lines, (std::vector<std::string>{"ligne 3", "deux", "trois"}));
    binding.removeLine(0);
    endEvent();
    settle();
    EXPECT_EQ(undoManager->undoActionName(), "undo.removeLine");
    EXPECT_EQ(project->entries()[2].lines, (std::vector<std::string>{"deux", "trois"}));
    undo.undo();
    settle();
    EXPECT_EQ(undoManager->undoActionName(), "undo.editText 3");
    undo.undo();
    settle();
    // The line itself stays, empty, because adding it was an earlier step than typing "trois".
    EXPECT_EQ(project->entries()[2].lines, (std::vector<std::string>{"ligne 3", "deux", ""}));
    binding.setLine(5, "ignored");
    EXPECT_EQ(project->entries()[2].lines.size(), 3u);
}

TEST_F(SubtitleEntryBindingTest, AGoneSubtitleReadsAndWritesNothing) {
    auto binding = bindingAt(1);
    // Deleted directly on the project, not through the coordinator, so a step found in the history
    // at the end could come only from the binding.
    project->deleteEntry(binding.id());
    const auto before = project->entries();
    EXPECT_FALSE(binding.read());
    binding.setLine1("x");
    binding.setTimeStart(1.0);
    binding.addLine();
    endEvent();
    EXPECT_EQ(project->entries(), before);
    EXPECT_FALSE(undoManager->canUndo());
}
