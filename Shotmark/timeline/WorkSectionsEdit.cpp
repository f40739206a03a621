/*
 * Replaces the project's work sections and registers the old and new lists as one change, unless
 * the two are equal.
 */
#include "Shotmark/timeline/WorkSectionsEdit.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"

#include "Platform/Localizer.h"

namespace Shotmark {

void applyWorkSectionsEdit(SubtitleProject& project, UndoCoordinator& undo,
                           std::vector<WorkSection> sections) {
    undo.commitTextEdit();
    auto before = project.workSections();
    if (sections == before) return;
    // Passed without a move, since the undo registration below still needs the list.
    project.setWorkSections(sections);
    undo.registerWorkSectionsChange(Platform::Localizer::text("undo.sections"), std::move(before),
                                    std::move(sections));
}

} // namespace Shotmark
