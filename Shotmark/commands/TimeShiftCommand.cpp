#include "Shotmark/commands/TimeShiftCommand.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"

#include "Platform/Localizer.h"

#include <algorithm>

namespace Shotmark {

using Platform::Localizer;

void TimeShiftCommand::applyTimeShift() {
    const double offset = context_.state.timeOffset();
    if (offset == 0) return;
    if (!context_.project.createSnapshot(Localizer::text("undo.beforeTimeShift"),
                                         ProjectSnapshot::SnapshotTrigger::beforeBatchEdit))
        context_.notifier.post(Localizer::text("notification.snapshotNotKept"),
                               Localizer::text("notification.snapshotNotKeptUndo"), AppNote::Kind::warning);
    context_.undo.performEdit(Localizer::text("undo.timeShift"), [&] {
        const double duration = context_.player.duration();
        auto entries = context_.project.entries();
        for (SubtitleEntry& entry : entries) {
            entry.timeStart = std::max(entry.timeStart + offset, 0.0);
            entry.timeEnd = std::max(entry.timeEnd + offset, entry.timeStart + 0.001);
            if (duration > 0) {
                entry.timeEnd = std::min(entry.timeEnd, duration);
                entry.timeStart = std::min(entry.timeStart, entry.timeEnd - 0.001);
            }
        }
        context_.project.setEntries(std::move(entries));
    });
    context_.state.setTimeOffset(0);
}

} // namespace Shotmark
