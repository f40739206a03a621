/*
 * Checks that a changed list of work sections becomes one undo step and an unchanged list none.
 * The edit goes through the coordinator, which records it with the undo manager; both share one
 * manual scheduler, so the test decides when pending work runs.
 */
#include "Shotmark/timeline/WorkSectionsEdit.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"

#include "Platform/Clock.h"
#include "Platform/Localizer.h"
#include "Platform/UndoManager.h"

#include <gtest/gtest.h>

using namespace Shotmark;

TEST(WorkSectionsEdit, OneUndoStepPerChangedList) {
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    auto undoManager = std::make_shared<Platform::UndoManager>(scheduler);
    auto project = std::make_shared<SubtitleProject>();
    UndoCoordinator coordinator{scheduler};
    coordinator.setProject(project);
    coordinator.setUndoManager(undoManager);
    const std::vector<WorkSection> before{{Platform::Uuid::random(), "A", 0, 10, WorkSection::Status::todo}};
    // Set directly on the project, not through the edit, so this starting list is not a step that
    // could be undone.
    project->setWorkSections(before);

    auto after = before;
    after[0].timeEnd = 12;
    applyWorkSectionsEdit(*project, coordinator, after);
    // Runs what the edit left on the scheduler before the step's name is read, and keeps the next
    // edit apart from this one.
    scheduler.runDue();
    EXPECT_EQ(project->workSections(), after);
    EXPECT_EQ(undoManager->undoActionName(), Platform::Localizer::text("undo.sections"));

    applyWorkSectionsEdit(*project, coordinator, after); // unchanged: no second step
    scheduler.runDue();
    undoManager->undo();
    scheduler.runDue();
    EXPECT_EQ(project->workSections(), before);
    // A single undo has used up the history. Had the repeated edit added a step, there would still
    // be one left here.
    EXPECT_FALSE(undoManager->canUndo());
    undoManager->redo();
    EXPECT_EQ(project->workSections(), after);
}
