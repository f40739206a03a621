#pragma once

#include "Shotmark/document/WorkSection.h"

#include <vector>

namespace Shotmark {

class SubtitleProject;
class UndoCoordinator;

// Replaces the project's work sections with the section bar's edited list as one undo step, so the
// edit is undoable and marks the document edited. An unchanged list changes nothing.
void applyWorkSectionsEdit(SubtitleProject& project, UndoCoordinator& undo,
                           std::vector<WorkSection> sections);

} // namespace Shotmark
