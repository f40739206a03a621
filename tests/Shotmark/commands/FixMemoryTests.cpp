// The fixes meet a memory that runs out (played by an allocation tally that refuses large blocks):
// each is refused with a note, and the project and its undo history stay as they were.
#include "tests/Shotmark/commands/CommandFixture.h"

#include "tests/support/AllocationTally.h"

namespace Shotmark::Testing {
namespace {

constexpr std::size_t largestGranted = 64 * 1024;

class FixMemoryTest : public CommandFixture {
protected:
    FixMemoryTest() {
        std::string longLine;
        while (longLine.size() < 4 * largestGranted)
            longLine += "tu viens avec nous ";
        setEntries({subtitle(0, 0.2, {"il arrive"}), subtitle(1, 1.2, {longLine}), subtitle(5, 5.1)});
        undoManager->removeAllActions();
        before = project.entries();
    }

    void expectRefusedAndUnchanged(const char* command) {
        ASSERT_FALSE(notifier.notes.empty()) << command;
        EXPECT_EQ(notifier.last()->title, "error.fixSubtitles") << command;
        EXPECT_EQ(notifier.last()->message, "error.fixTooComplex") << command;
        EXPECT_EQ(notifier.last()->kind, AppNote::Kind::error) << command;
        EXPECT_EQ(project.entries(), before) << command;
        EXPECT_FALSE(canUndo()) << command;
    }

    std::vector<SubtitleEntry> before;
};

TEST_F(FixMemoryTest, TimingFixesAndAutoFitRefuseWhatMemoryCannotHold) {
    select({0, 1, 2});
    {
        const AllocationTally tally(largestGranted);
        commands.timing.fixTiming();
    }
    expectRefusedAndUnchanged("fixTiming");
    {
        const AllocationTally tally(largestGranted);
        commands.timing.fixAllTimings();
    }
    expectRefusedAndUnchanged("fixAllTimings");
    {
        const AllocationTally tally(largestGranted);
        commands.timing.autoFit({at(1).id});
    }
    expectRefusedAndUnchanged("autoFit");

    // Leaving the subtitles with auto-fit on runs the same fix.
    settings.setFlag(WindowSettings::Flag::autoFit, true);
    notifier.notes.clear();
    {
        const AllocationTally tally(largestGranted);
        state.setSelectedIDs({});
    }
    expectRefusedAndUnchanged("leaving the selection");

    // A swap with auto-fit and the norms lock on fits the timing of both places.
    state.setAtaaLock(true);
    notifier.notes.clear();
    {
        const AllocationTally tally(largestGranted);
        commands.editing.swapSubtitles(at(0).id, at(2).id);
    }
    expectRefusedAndUnchanged("swap");

    // With the memory back, the same fix is made.
    commands.timing.autoFit({at(0).id});
    EXPECT_GT(at(0).timeEnd, 0.2);
    EXPECT_EQ(undoName(), "undo.autoFit");
}

} // namespace
} // namespace Shotmark::Testing
