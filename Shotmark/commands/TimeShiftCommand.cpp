/*
 * Adds the window's pending offset to both times of every subtitle, in a copy that then replaces
 * the project's list. The snapshot comes first, and one that fails only adds a warning. The offset
 * returns to 0 even when the limits left the list unchanged.
 */
#include "Shotmark/commands/TimeShiftCommand.h"

#include "Shotmark/document/IndexedEntries.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"

#include "Platform/Localizer.h"

#include <algorithm>

namespace Shotmark {

using Platform::Localizer;

// The shifted list is moved in and the one it replaces kept by the undo step: the list is copied once.
void TimeShiftCommand::applyTimeShift() {
    const double offset = context_.state.timeOffset();
    if (offset == 0) return;
    if (!context_.project.createSnapshot(Localizer::text("undo.beforeTimeShift"),
                                         ProjectSnapshot::SnapshotTrigger::beforeBatchEdit))
        context_.notifier.post(Localizer::text("notification.snapshotNotKept"),
                               Localizer::text("notification.snapshotNotKeptUndo"), AppNote::Kind::warning);
    auto shifted = shiftedEntries(offset);
    if (shifted != context_.project.entries())
        context_.undo.replaceEntries(Localizer::text("undo.timeShift"), IndexedEntries(std::move(shifted)));
    context_.state.setTimeOffset(0);
}

std::vector<SubtitleEntry> TimeShiftCommand::shiftedEntries(double offset) const {
    const double duration = context_.player.duration();
    auto entries = context_.project.entries();
    for (SubtitleEntry& entry : entries) {
        // The start is settled first because the end's lower bound builds on it. Shifted by -3, a
        // subtitle at 2 to 4 becomes 0 to 1; shifted by -10, it becomes 0 to 0.001.
        entry.timeStart = std::max(entry.timeStart + offset, 0.0);
        entry.timeEnd = std::max(entry.timeEnd + offset, entry.timeStart + 0.001);
        // Here the end goes first and pulls the start along. With 60 s of media, 61 to 63 becomes
        // 59.999 to 60.
        if (duration > 0) {
            entry.timeEnd = std::min(entry.timeEnd, duration);
            entry.timeStart = std::min(entry.timeStart, entry.timeEnd - 0.001);
        }
    }
    return entries;
}

} // namespace Shotmark
