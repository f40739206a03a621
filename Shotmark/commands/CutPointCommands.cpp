/*
 * Seeks between the project's cut points, edits their list and switches the profile's cut-safety
 * check. Each edit of the list goes through editCutPoints(), which compares a changed copy with
 * the former list and registers the undo step; the safety switch registers a profile change
 * instead. The list is taken to be in ascending order: the seeks stop at their first match, and
 * the inserts keep the order.
 */
#include "Shotmark/commands/CutPointCommands.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"

#include "Platform/Localizer.h"

#include <algorithm>
#include <cmath>

namespace Shotmark {

using Platform::Localizer;

// `change` works on a copy, and the project is touched only if the copy ends up different.
// Removing a time with no cut near it therefore registers no undo step.
void CutPointCommands::editCutPoints(const std::string& undoKey,
                                     const std::function<void(std::vector<double>&)>& change) {
    context_.undo.commitTextEdit();
    const auto before = context_.project.cutPoints();
    auto after = before;
    change(after);
    if (after == before) return;
    context_.project.setCutPoints(after);
    context_.undo.registerCutPointsChange(Localizer::text(undoKey), before, std::move(after));
}

void CutPointCommands::seekToPreviousCut() {
    const double t = context_.player.effectiveTime();
    const auto& cuts = context_.project.cutPoints();
    // Walking backwards makes the first match the closest earlier cut. The margin lets repeated
    // calls move on: with cuts at 5 and 10 and the playhead at 10.0005, 10 is not below 9.9995, so
    // the seek goes to 5.
    for (auto cut = cuts.rbegin(); cut != cuts.rend(); ++cut) {
        if (*cut < t - sameCutWidth) {
            context_.player.seek(*cut);
            return;
        }
    }
}

void CutPointCommands::seekToNextCut() {
    const double t = context_.player.effectiveTime();
    for (double cut : context_.project.cutPoints()) {
        if (cut > t + sameCutWidth) {
            context_.player.seek(cut);
            return;
        }
    }
}

void CutPointCommands::addCutAtPlayhead() {
    const double t = context_.player.effectiveTime();
    // The very start and end take no cut; with a duration of 0 every position is refused.
    if (t <= 0 || t >= context_.player.duration()) return;
    const double frame = 1.0 / context_.fps();
    const auto& cuts = context_.project.cutPoints();
    // Cuts must lie at least a frame apart here. At 25 fps a frame is 0.04 s, so a cut at 10.00
    // blocks the playhead at 10.03 but not at 10.05.
    if (std::any_of(cuts.begin(), cuts.end(), [&](double cut) { return std::abs(cut - t) < frame; })) {
        context_.notifier.post(Localizer::text("notification.cutAlreadyExists"));
        return;
    }
    editCutPoints("undo.addCut", [t](std::vector<double>& list) {
        list.insert(std::upper_bound(list.begin(), list.end(), t), t);
    });
    context_.notifier.post(Localizer::text("notification.cutAdded ", {context_.frameTimecode(t)}));
}

void CutPointCommands::removeCutNearPlayhead() {
    const double t = context_.player.effectiveTime();
    const auto& cuts = context_.project.cutPoints();
    // The earlier cut wins a tie.
    const auto nearest = std::min_element(
        cuts.begin(), cuts.end(), [t](double a, double b) { return std::abs(a - t) < std::abs(b - t); });
    // The end test comes first because an empty list has no nearest cut to read. At 25 fps the
    // reach is 3 / 25 = 0.12 s: a cut 0.10 s away is removed, one 0.13 s away is not.
    if (nearest == cuts.end() || std::abs(*nearest - t) > removalReachFrames / context_.fps()) {
        context_.notifier.post(Localizer::text("notification.noCutNearCursor"));
        return;
    }
    // Copied out because `nearest` points into the project's own list, which the edit replaces,
    // and the time is needed again for the notification.
    const double removed = *nearest;
    editCutPoints("undo.removeCut", [removed](std::vector<double>& list) {
        std::erase_if(list, [removed](double cut) { return std::abs(cut - removed) < sameCutWidth; });
    });
    context_.notifier.post(Localizer::text("notification.cutRemoved ", {context_.frameTimecode(removed)}));
}

void CutPointCommands::addCut(double time) {
    editCutPoints("undo.addCut", [time](std::vector<double>& list) {
        list.insert(std::upper_bound(list.begin(), list.end(), time), time);
    });
}

void CutPointCommands::removeCut(double time) {
    editCutPoints("undo.removeCut", [time](std::vector<double>& list) {
        std::erase_if(list, [time](double cut) { return std::abs(cut - time) < sameCutWidth; });
    });
}

void CutPointCommands::toggleCutSafety() {
    SubtitleProject& project = context_.project;
    const ATAAProfile before = project.ataaProfile();
    // A tolerance of 4 with a distance of 6 passes (5 < 6), while 5 with 6 is refused. The refusal
    // holds in both directions, so the check can't be switched off with such numbers either.
    if (before.cutToleranceFrames + 1 >= before.cutSafetyFrames) {
        context_.notifier.post(Localizer::text("notification.cutSafetyUnavailable"), std::nullopt,
                               AppNote::Kind::warning);
        return;
    }
    context_.undo.commitTextEdit();
    ATAAProfile after = before;
    after.cutSafetyEnabled = !after.cutSafetyEnabled;
    project.setAtaaProfile(after);
    context_.undo.registerProfileChange(Localizer::text("undo.toggleCutSafety"), before, after);
    context_.notifier.post(after.cutSafetyEnabled
                               ? Localizer::format("notification.cutSafetyOn %lld", after.cutSafetyFrames)
                               : Localizer::text("notification.cutSafetyOff"));
}

void CutPointCommands::clearAllCuts() {
    const std::size_t count = context_.project.cutPoints().size();
    if (count == 0) return;
    if (count >= clearConfirmationThreshold &&
        !context_.confirm.confirms(
            {ConfirmRequest::Style::warning,
             Localizer::text("alert.clearCutsTitle"),
             Localizer::format("alert.clearCutsMessage ", count),
             {Localizer::text("alert.clearCutsConfirm"), Localizer::text("alert.cancel")}}))
        return;
    editCutPoints("undo.clearCuts", [](std::vector<double>& list) { list.clear(); });
}

} // namespace Shotmark
