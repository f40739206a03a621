// Smart fix and the memory it takes, counted by an allocation tally: a memory that runs out (played by
// a tally that refuses large blocks) refuses the fix with an error note, the project and its undo
// history as they were; a long subtitle costs a bounded number of copies of its text.
#include "Shotmark/list/SmartFix.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"

#include "Platform/Clock.h"
#include "tests/Shotmark/document/SpacedSubtitles.h"
#include "tests/support/AllocationTally.h"

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

// A long subtitle between two short ones, in a project with its undo history.
struct LongSubtitleProject {
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    std::shared_ptr<Platform::UndoManager> undoManager = std::make_shared<Platform::UndoManager>(scheduler);
    std::shared_ptr<SubtitleProject> project = std::make_shared<SubtitleProject>();
    UndoCoordinator undo{scheduler};

    explicit LongSubtitleProject(const std::string& longLine) {
        project->setEntries(Testing::spacedSubtitles({{"il arrive."}, {longLine}, {"Merci."}}, 4.0, 2.0));
        undo.setProject(project);
        undo.setUndoManager(undoManager);
    }
};

} // namespace

TEST(SmartFixMemory, aFixThatRunsOutOfMemoryChangesNothingAndSaysSo) {
    constexpr std::size_t largestGranted = 64 * 1024;
    std::string longLine;
    while (longLine.size() < 4 * largestGranted)
        longLine += "tu viens avec nous ";
    LongSubtitleProject fixture(longLine);
    auto& [clock, scheduler, undoManager, project, undo] = fixture;
    const auto before = project->entries();
    const auto longOne = before[1].id;

    for (const auto& selection : {std::set<Platform::Uuid>{}, std::set{before[0].id, longOne}}) {
        std::vector<std::pair<std::string, std::optional<std::string>>> errors;
        std::vector<std::string> notes;
        SmartFix::Context context{
            .project = *project,
            .undo = undo,
            .selectedIDs = selection,
            .cachedValidations = {},
            .mediaEnd = 60.0,
            .postNote = [&](const std::string& title,
                            const std::optional<std::string>&) { notes.push_back(title); },
            .postError =
                [&](const std::string& title, const std::optional<std::string>& message) {
                    errors.emplace_back(title, message);
                }};
        {
            const Testing::AllocationTally tally(largestGranted);
            SmartFix::run(context, longOne);
        }
        scheduler.advance(1.0);
        ASSERT_EQ(errors.size(), 1u) << selection.size();
        EXPECT_EQ(errors[0].first, "error.fixSubtitles");
        EXPECT_EQ(errors[0].second, "error.fixTooComplex");
        EXPECT_TRUE(notes.empty());
        EXPECT_EQ(project->entries(), before);
        EXPECT_FALSE(undoManager->canUndo());
    }
}

// A smart fix of one long subtitle reads its whole text a bounded number of times: checked in full
// once, compared with its fixed text where they differ, copied only where a copy is kept.
TEST(SmartFixMemory, aLongSubtitleIsCopiedAFewTimes) {
    std::string longLine;
    while (longLine.size() < 256 * 1024)
        longLine += "je suis all\u00e9 au march\u00e9, ce matin. Qu'il vienne avec nous ";
    LongSubtitleProject fixture(longLine);
    auto& [clock, scheduler, undoManager, project, undo] = fixture;
    std::vector<std::string> notes;
    SmartFix::Context context{.project = *project,
                              .undo = undo,
                              .selectedIDs = {},
                              .cachedValidations = {},
                              .mediaEnd = 60.0,
                              .postNote = [&](const std::string& title,
                                              const std::optional<std::string>&) { notes.push_back(title); },
                              .postError = {}};
    std::size_t bytes = 0;
    {
        const Testing::AllocationTally tally;
        SmartFix::run(context, project->entries()[1].id);
        bytes = tally.bytes();
    }
    EXPECT_EQ(project->entries()[1].lines[0], "Je" + longLine.substr(2, longLine.size() - 3));
    EXPECT_TRUE(undoManager->canUndo());
    EXPECT_EQ(notes.size(), 1u);
    // Two text fixes (before and after the timing fix), the list copied for the timing fix, the undo
    // step's two lists and one full check: about 17 copies; a second check and a comparison that
    // normalised both whole texts made it 23.
    EXPECT_LT(bytes, 20 * longLine.size()) << bytes / longLine.size();
}
