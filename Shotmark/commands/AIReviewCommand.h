#pragma once

#include "Shotmark/commands/CommandContext.h"
#include "Shotmark/document/AIReviewIssue.h"

#include "Platform/Signal.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Shotmark {

class AIProviderError;
class AIReviewEngine;
class AIReviewState;

// Opens and closes the AI review panel, runs reviews of all subtitles as they are when the review
// starts, and keeps the project's copy of the results current. A running review shows its progress
// by batch in the review state; a refused or missing key is told with a way to the AI settings.
// Results that come back after the command is gone are dropped.
class AIReviewCommand {
public:
    // `openSettings` brings up the application's settings window.
    AIReviewCommand(CommandContext& context, AIReviewState& state, AIReviewEngine& engine,
                    std::function<void()> openSettings);

    // Opens the panel, or closes it; opening it without results that hold issues starts a review.
    void runAIReview();
    // The panel's re-run: a new review; the results shown stay until it succeeds.
    void rerunAIReview();
    // Copies the review state's results into the project, which then counts as edited.
    void storeResults();

private:
    // `fromRerun`: the panel's re-run, whose failure note carries the description in its title.
    void startReview(bool fromRerun);
    void showProgress(std::size_t batch, std::size_t total, const std::string& label);
    void finish(std::vector<AIReviewIssue> issues);
    void fail(const AIProviderError& error);
    void keepVisibilityInViewState();

    CommandContext& context_;
    AIReviewState& state_;
    AIReviewEngine& engine_;
    std::function<void()> openSettings_;
    // Progress calls of the running review: one per batch, one more for a partial-results note.
    std::size_t progressCalls_ = 0;
    bool fromRerun_ = false;
    Platform::Connection visibility_;
    std::shared_ptr<AIReviewCommand*> lifetime_ = std::make_shared<AIReviewCommand*>(this);
};

} // namespace Shotmark
