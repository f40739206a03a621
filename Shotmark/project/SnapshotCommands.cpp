/*
 * Carries out snapshot requests on the project and words the notes about their outcome. Renaming
 * and deleting pass straight to the project, while restoring first saves the present state and
 * only then overwrites it. The entries and the cut points take different ways into the undo
 * history, so restoring joins them in one undo group.
 */
#include "Shotmark/project/SnapshotCommands.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"

#include "Platform/Localizer.h"

#include <algorithm>

namespace Shotmark {

using Platform::Localizer;
using Trigger = ProjectSnapshot::SnapshotTrigger;

SnapshotCommands::SnapshotCommands(SubtitleProject& project, UndoCoordinator& undo, Inform inform)
    : project_(project), undo_(undo), inform_(std::move(inform)) {}

void SnapshotCommands::createManualSnapshot() {
    // A null result means the project did not keep the snapshot, which picks the other message.
    const bool kept = project_.createSnapshot(Localizer::text("snapshot.manual"), Trigger::manual) != nullptr;
    if (inform_)
        inform_(Localizer::text(kept ? "notification.snapshotCreated" : "notification.snapshotNotKept"));
}

void SnapshotCommands::rename(const Platform::Uuid& id, const std::string& name) {
    if (name.find_first_not_of(" \t\n") == std::string::npos) return;
    project_.renameSnapshot(id, name);
}

void SnapshotCommands::remove(const Platform::Uuid& id) {
    project_.deleteSnapshot(id);
}

void SnapshotCommands::restore(const Platform::Uuid& id) {
    const auto& snapshots = project_.snapshots();
    const auto found =
        std::find_if(snapshots.begin(), snapshots.end(),
                     [&id](const SubtitleProject::SharedSnapshot& kept) { return kept->id == id; });
    // An id no longer in the list ends here, before a safety snapshot is made for nothing.
    if (found == snapshots.end()) return;
    // Held here: the list changes below.
    const SubtitleProject::SharedSnapshot restored = *found;
    // Without the safety snapshot the subtitles of now would be lost: then nothing is restored.
    if (!project_.createSnapshot(Localizer::text("snapshot.beforeRestore"), Trigger::manual, id)) {
        if (inform_) inform_(Localizer::text("notification.restoreTooLarge"));
        return;
    }

    // The subtitles and the cuts come back together and go back together.
    const std::string step = Localizer::text("undo.restoreSnapshot");
    // There may be no undo manager; the restore then runs without a group. Begin and end have to
    // stay paired, so no return belongs between them.
    const auto& undoManager = undo_.undoManager();
    if (undoManager) undoManager->beginUndoGrouping();
    undo_.performEdit(step, [&] { project_.setEntries(restored->entries); });
    // Copied before setCutPoints overwrites them, since the undo step needs the old values.
    std::vector<double> cutsBefore = project_.cutPoints();
    project_.setCutPoints(restored->cutPoints);
    // Cuts that were already the same leave nothing to undo.
    if (cutsBefore != restored->cutPoints)
        undo_.registerCutPointsChange(step, std::move(cutsBefore), restored->cutPoints);
    if (undoManager) undoManager->endUndoGrouping();

    if (inform_) inform_(Localizer::text("notification.snapshotRestored ", {restored->name}));
}

} // namespace Shotmark
