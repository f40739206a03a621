#include "Shotmark/commands/AIReviewCommand.h"

#include "Shotmark/ai/AIReviewEngine.h"
#include "Shotmark/document/SubtitleProject.h"

#include "Platform/Localizer.h"

namespace Shotmark {

using Platform::Localizer;

AIReviewCommand::AIReviewCommand(CommandContext& context, AIReviewEngine& engine,
                                 std::function<void()> openSettings)
    : context_(context), engine_(engine), openSettings_(std::move(openSettings)),
      results_(context.project.aiReviewResults()) {}

void AIReviewCommand::setVisible(bool visible) {
    isVisible_ = visible;
    // The panel's state is kept with the project's view state.
    auto viewState = context_.project.viewState().value_or(ViewStateData{});
    viewState.aiReviewVisible = visible;
    context_.project.setViewState(std::move(viewState));
    changed_.emit();
}

void AIReviewCommand::setLoading(bool loading) {
    isLoading_ = loading;
    changed_.emit();
}

void AIReviewCommand::runAIReview() {
    setVisible(!isVisible_);
    if (!isVisible_) return;
    if (results_ && !results_->issues.empty()) return;
    if (isLoading_) return;
    startReview();
}

void AIReviewCommand::startReview() {
    if (isLoading_) return;
    results_.reset();
    progressBatch_ = 0;
    progressTotal_ = 0;
    progressLabel_.clear();
    setLoading(true);
    std::weak_ptr<AIReviewCommand*> alive = lifetime_;
    engine_.review(
        context_.project.entries(), context_.project.ataaProfile(), std::nullopt,
        [alive](std::size_t batch, std::size_t total, const std::string& label) {
            auto command = alive.lock();
            if (!command) return;
            AIReviewCommand& self = **command;
            if (batch == self.progressBatch_ && total == self.progressTotal_ && label == self.progressLabel_)
                return;
            self.progressBatch_ = batch;
            self.progressTotal_ = total;
            self.progressLabel_ = label;
            self.changed_.emit();
        },
        [alive](Platform::Result<std::vector<AIReviewIssue>, AIProviderError> reply) {
            auto command = alive.lock();
            if (!command) return;
            if (reply)
                (*command)->finish(std::move(*reply));
            else
                (*command)->fail(reply.error());
            (*command)->setLoading(false);
        });
}

void AIReviewCommand::finish(std::vector<AIReviewIssue> issues) {
    AIReviewResults results{std::move(issues), Platform::Date::now(), {}};
    results_ = results;
    context_.project.setAiReviewResults(std::move(results));
}

void AIReviewCommand::fail(const AIProviderError& error) {
    const bool keyRefused = error.kind() == AIProviderError::Kind::noAPIKey ||
                            (error.kind() == AIProviderError::Kind::httpError &&
                             (error.statusCode() == 401 || error.statusCode() == 403));
    const std::string title = Localizer::text("error.aiReview");
    const std::string message = Localizer::text(error.errorDescription());
    if (keyRefused)
        context_.notifier.post(title, message, AppNote::Kind::error, openSettings_,
                               Localizer::text("settings.open"));
    else
        context_.notifier.post(title, message, AppNote::Kind::error);
}

} // namespace Shotmark
