/*
 * Runs the AI review and carries its outcome into the review state and the project. Toggling the
 * panel or asking for a re-run leads to startReview, whose callbacks report progress and then end
 * in either finish or fail. The loading flag in the shared state keeps a second review from
 * starting while one runs. Callbacks reach the command through a weak pointer.
 */
#include "Shotmark/commands/AIReviewCommand.h"

#include "Shotmark/ai/AIReviewEngine.h"
#include "Shotmark/ai/AIReviewState.h"
#include "Shotmark/commands/AIErrorNote.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"

#include "Platform/Localizer.h"

namespace Shotmark {

using Platform::Localizer;

AIReviewCommand::AIReviewCommand(CommandContext& context, AIReviewState& state, AIReviewEngine& engine,
                                 std::function<void()> openSettings)
    : context_(context), state_(state), engine_(engine), openSettings_(std::move(openSettings)),
      visibility_(state.observe(AIReviewState::Field::isVisible, [this] { keepVisibilityInViewState(); })) {}

// The panel's state is kept with the project's view state, however the panel was opened or closed.
void AIReviewCommand::keepVisibilityInViewState() {
    // A project without a view state gets a default one; otherwise the other fields are carried
    // over and just the visibility changes.
    auto viewState = context_.project.viewState().value_or(ViewStateData{});
    viewState.aiReviewVisible = state_.isVisible();
    context_.project.setViewState(std::move(viewState));
}

void AIReviewCommand::runAIReview() {
    // Toggled first, which also triggers the observer that updates the view state. Closing ends
    // here and does not stop a running review.
    state_.setIsVisible(!state_.isVisible());
    if (!state_.isVisible()) return;
    // Results with an empty issue list don't count, so reopening the panel after such a review
    // starts another.
    if (state_.results() && !state_.results()->issues.empty()) return;
    if (state_.isLoading()) return;
    state_.reset();
    startReview(false);
}

void AIReviewCommand::rerunAIReview() {
    if (state_.isLoading()) return;
    // Just the error and the progress are cleared, not the whole state as on a first run, so the
    // old results remain on show.
    state_.setErrorMessage(std::nullopt);
    state_.setProgress(0, 0, {});
    startReview(true);
}

void AIReviewCommand::startReview(bool fromRerun) {
    // Set before the engine is called; set afterwards, it would stay on if the reply came back at
    // once.
    state_.setIsLoading(true);
    fromRerun_ = fromRerun;
    progressCalls_ = 0;
    std::weak_ptr<AIReviewCommand*> alive = lifetime_;
    engine_.review(
        context_.project.entries(), context_.project.ataaProfile(), std::nullopt,
        [alive](std::size_t batch, std::size_t total, const std::string& label) {
            if (auto command = alive.lock()) (*command)->showProgress(batch, total, label);
        },
        [alive](Platform::Result<std::vector<AIReviewIssue>, AIProviderError> reply) {
            auto command = alive.lock();
            if (!command) return;
            // Loading is switched off after the outcome is in place, so observers of the flag find
            // the results or the error already there.
            if (reply)
                (*command)->finish(std::move(*reply));
            else
                (*command)->fail(reply.error());
            (*command)->state_.setIsLoading(false);
        });
}

void AIReviewCommand::showProgress(std::size_t batch, std::size_t total, const std::string& label) {
    ++progressCalls_;
    state_.setProgress(static_cast<std::int64_t>(batch), static_cast<std::int64_t>(total), label);
}

void AIReviewCommand::finish(std::vector<AIReviewIssue> issues) {
    // With three batches, three calls mean a full review; a fourth exceeds the total, and its
    // label, the latest one stored, becomes the partial note.
    const bool partial = progressCalls_ > static_cast<std::size_t>(state_.progressTotal());
    state_.setFilter(std::nullopt);
    state_.setPartialNote(partial ? std::optional(state_.progressLabel()) : std::nullopt);
    state_.setResults(AIReviewResults{std::move(issues), Platform::Date::now(), {}});
    storeResults();
}

void AIReviewCommand::storeResults() {
    context_.project.setAiReviewResults(state_.results());
    if (const auto& undoManager = context_.undo.undoManager()) undoManager->markEdited();
}

// Results of an earlier review stay; the panel and a note tell what went wrong.
void AIReviewCommand::fail(const AIProviderError& error) {
    state_.setErrorMessage(Localizer::text(error.errorDescription()));
    if (fromRerun_)
        AIErrorNote::postInTitle(context_.notifier, "notification.aiReviewError ", error, openSettings_,
                                 "settings.open");
    else
        AIErrorNote::post(context_.notifier, Localizer::text("error.aiReview"), error, openSettings_,
                          "settings.open");
}

} // namespace Shotmark
