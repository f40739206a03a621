/*
 * Applies AI proposals to subtitles and moves the review state on. Single and series acceptance
 * both go through applyAIRewrite, which opens the undo step and lets write change text, timing and
 * validation in that order. The suggestion and the review index live in the shared state, not
 * here.
 */
#include "Shotmark/commands/AIProposalCommands.h"

#include "Shotmark/ai/AIRewriteState.h"
#include "Shotmark/commands/ReadingSpeedFit.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"
#include "Shotmark/windowmodel/ValidationCaches.h"

#include "Platform/Localizer.h"

#include <algorithm>

namespace Shotmark {

using Platform::Localizer;

AIProposalCommands::AIProposalCommands(CommandContext& context, AIRewriteState& state)
    : context_(context), state_(state) {}

void AIProposalCommands::applyAIRewrite(const RewriteSuggestion& suggestion) {
    // Checked before the edit opens, so a vanished subtitle leaves no empty undo step.
    if (!context_.project.indexOf(suggestion.id)) return;
    context_.undo.performEdit(Localizer::text("undo.aiRewrite"), [&] { write(suggestion); });
}

// Inside the step of the caller.
void AIProposalCommands::write(const RewriteSuggestion& suggestion) {
    const auto index = context_.project.indexOf(suggestion.id);
    if (!index) return;
    context_.project.modifyEntry(*index, [&](SubtitleEntry& entry) {
        entry.setLine1(suggestion.line1);
        entry.setLine2(suggestion.line2);
    });
    // Fitting follows the new lines because it depends on their text, and validation comes last so
    // that it judges both the text and the fitted times.
    fitTimingToReadingSpeed(context_, *index);
    context_.validation.runPartialValidation(static_cast<std::int64_t>(*index));
}

void AIProposalCommands::acceptSuggestion() {
    // The suggestion is cleared even when its subtitle is gone and nothing was written.
    if (const auto suggestion = state_.aiSuggestion()) applyAIRewrite(*suggestion);
    state_.setAiSuggestion(std::nullopt);
}

void AIProposalCommands::rejectSuggestion() {
    state_.setAiSuggestion(std::nullopt);
}

void AIProposalCommands::acceptRebalanceProposal(const RewriteSuggestion& suggestion) {
    applyAIRewrite(suggestion);
    advanceRebalanceReview();
}

void AIProposalCommands::advanceRebalanceReview() {
    state_.setRebalanceReviewIndex(state_.rebalanceReviewIndex() + 1);
    // With three proposals, moving on from index 2 gives 3, which is not below the size, so the
    // review closes.
    if (state_.rebalanceReviewIndex() < state_.rebalanceSuggestions().size()) return;
    state_.closeRebalance();
    context_.notifier.post(Localizer::text("notification.rebalanceComplete"));
}

void AIProposalCommands::acceptAllRebalance() {
    const auto& suggestions = state_.rebalanceSuggestions();
    // A copy, so the loop doesn't depend on the state's list while edits run. At index 2 of five,
    // proposals 2 to 4 are applied; the clamp turns an index past the end into an empty range.
    const std::vector<RewriteSuggestion> remaining(
        suggestions.begin() + static_cast<std::ptrdiff_t>(std::min(state_.rebalanceReviewIndex(), suggestions.size())),
        suggestions.end());
    for (const auto& suggestion : remaining)
        applyAsOwnStep(suggestion);
    state_.closeRebalance();
}

// Steps registered in one user event share one group unless each is grouped explicitly.
void AIProposalCommands::applyAsOwnStep(const RewriteSuggestion& suggestion) {
    const auto& undoManager = context_.undo.undoManager();
    // Without an undo manager the edit still runs, just ungrouped.
    if (undoManager) undoManager->beginUndoGrouping();
    applyAIRewrite(suggestion);
    if (undoManager) undoManager->endUndoGrouping();
}

void AIProposalCommands::dismissRebalance() {
    state_.closeRebalance();
}

} // namespace Shotmark
