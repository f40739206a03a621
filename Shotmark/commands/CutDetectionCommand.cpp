/*
 * Sends the project's video to the analysis and, when the cuts arrive, puts them in place of the
 * cut points and registers both lists for undo. A result equal to the present list changes
 * nothing.
 */
#include "Shotmark/commands/CutDetectionCommand.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"

#include "Platform/Localizer.h"

namespace Shotmark {

void CutDetectionCommand::detectCuts(float sensitivity) {
    const auto video = context_.project.videoURL();
    if (!video) return;
    if (context_.analysis.cutSensitivity() != sensitivity) context_.analysis.setCutSensitivity(sensitivity);
    // The callback holds the command only weakly: once the command is destroyed, lock() yields
    // null and a late result is dropped.
    std::weak_ptr<CutDetectionCommand*> alive = lifetime_;
    context_.analysis.detectCuts(*video, [alive](std::vector<double> cuts) {
        auto command = alive.lock();
        if (!command) return;
        CommandContext& context = (*command)->context_;
        auto before = context.project.cutPoints();
        if (cuts == before) return;
        context.project.setCutPoints(cuts);
        context.undo.registerCutPointsChange(Platform::Localizer::text("undo.detectCuts"), std::move(before),
                                             std::move(cuts));
    });
}

} // namespace Shotmark
