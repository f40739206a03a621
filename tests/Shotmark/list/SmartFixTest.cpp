/*
 * Runs the smart fix on a project of four short French subtitles and checks the text, the undo
 * history and the notes it leaves. The tests go through fix(), which builds a context around the
 * fixture's project and undo coordinator, runs the fix and lets the scheduler catch up before the
 * results are read.
 */
#include "Shotmark/list/SmartFix.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"

#include "Platform/Clock.h"
#include "tests/Shotmark/document/SpacedSubtitles.h"

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

class SmartFixTest : public ::testing::Test {
protected:
    SmartFixTest() {
        // Subtitles 1 and 2 start in lower case and so have something to fix; subtitle 0 serves as
        // the one without issues.
        project->setEntries(
            Testing::spacedSubtitles({{"Bonjour."}, {"tu viens ?"}, {"il arrive."}, {"Merci."}}, 4.0, 2.0));
        undo.setProject(project);
        undo.setUndoManager(undoManager);
    }
    // Takes the index of the card but passes its id on. An empty selection means the card alone is
    // fixed.
    void fix(std::size_t index, std::set<Platform::Uuid> selection = {}) {
        SmartFix::Context context{
            .project = *project,
            .undo = undo,
            .selectedIDs = std::move(selection),
            .cachedValidations = {},
            .mediaEnd = 60.0,
            .postNote = [this](const std::string& title,
                               const std::optional<std::string>&) { notes.push_back(title); },
            .postError = {}};
        SmartFix::run(context, project->entries()[index].id);
        // Lets work waiting on the scheduler run, so that the undo history is settled when a test
        // looks at it.
        scheduler.advance(1.0);
    }

    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    std::shared_ptr<Platform::UndoManager> undoManager = std::make_shared<Platform::UndoManager>(scheduler);
    std::shared_ptr<SubtitleProject> project = std::make_shared<SubtitleProject>();
    UndoCoordinator undo{scheduler};
    std::vector<std::string> notes;
};

} // namespace

TEST_F(SmartFixTest, ASubtitleWithoutIssuesIsLeftAloneWithANote) {
    fix(0);
    EXPECT_FALSE(undoManager->canUndo());
    EXPECT_EQ(notes, std::vector<std::string>{"notification.noIssuesFound"});
}

TEST_F(SmartFixTest, AFixedSubtitleIsOneStepAndPostsNothing) {
    const auto before = project->entries();
    fix(1);
    EXPECT_EQ(project->entries()[1].lines, std::vector<std::string>{"Tu viens ?"});
    EXPECT_EQ(undoManager->undoActionName(), "undo.autoFix");
    EXPECT_TRUE(notes.empty());
    // A single undo has to bring back the whole list, which shows that the fix was recorded as one
    // step.
    undo.undo();
    scheduler.advance(1.0);
    EXPECT_EQ(project->entries(), before);
}

TEST_F(SmartFixTest, ASelectionIsFixedWholeWithoutANote) {
    fix(1, {project->entries()[1].id, project->entries()[2].id});
    EXPECT_EQ(project->entries()[1].lines, std::vector<std::string>{"Tu viens ?"});
    EXPECT_EQ(project->entries()[2].lines, std::vector<std::string>{"Il arrive."});
    EXPECT_EQ(undoManager->undoActionName(), "undo.autoFix");
    EXPECT_TRUE(notes.empty());
}

// The balance rule and the rule for a top-heavy line 1 undid each other: each fix of the card or of the
// selection turned the break over again.
TEST_F(SmartFixTest, ASecondFixOfTheCardOrTheSelectionChangesNothing) {
    for (const bool selection : {false, true}) {
        // Puts the same unbalanced text back at the start of each pass, so the selection pass does
        // not begin with what the card pass already fixed.
        project->modifyEntry(1, [](SubtitleEntry& entry) {
            entry.lines = {"faut non", "que jamais demain Il bien partir non"};
        });
        const auto selected = selection ? std::set{project->entries()[1].id, project->entries()[2].id}
                                        : std::set<Platform::Uuid>{};
        fix(1, selected);
        // The first fix may change the text in whatever way the rules choose; only the second is
        // held to changing nothing.
        const auto once = project->entries();
        fix(1, selected);
        EXPECT_EQ(project->entries(), once) << (selection ? "selection" : "card");
    }
}
