#pragma once

#include "Shotmark/commands/CommandContext.h"
#include "Shotmark/document/AIReviewResults.h"

#include "Platform/Signal.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Shotmark {

class AIProviderError;
class AIReviewEngine;

// Opens and closes the AI review panel; opening it without results to show starts a review of all
// subtitles as they are at that moment. Results go into the project; a refused or missing key is
// told with a way to the AI settings.
class AIReviewCommand {
public:
    // `openSettings` brings up the application's settings window.
    AIReviewCommand(CommandContext& context, AIReviewEngine& engine, std::function<void()> openSettings);

    void runAIReview();
    // The panel's re-run action: a new review whatever is shown.
    void startReview();

    bool isVisible() const { return isVisible_; }
    bool isLoading() const { return isLoading_; }
    std::size_t progressBatch() const { return progressBatch_; }
    std::size_t progressTotal() const { return progressTotal_; }
    const std::string& progressLabel() const { return progressLabel_; }
    const std::optional<AIReviewResults>& results() const { return results_; }
    // After every change of the state above.
    Platform::Signal<>& changed() { return changed_; }

private:
    void setVisible(bool visible);
    void finish(std::vector<AIReviewIssue> issues);
    void fail(const AIProviderError& error);
    void setLoading(bool loading);

    CommandContext& context_;
    AIReviewEngine& engine_;
    std::function<void()> openSettings_;
    bool isVisible_ = false;
    bool isLoading_ = false;
    std::size_t progressBatch_ = 0;
    std::size_t progressTotal_ = 0;
    std::string progressLabel_;
    std::optional<AIReviewResults> results_;
    Platform::Signal<> changed_;
    std::shared_ptr<AIReviewCommand*> lifetime_ = std::make_shared<AIReviewCommand*>(this);
};

} // namespace Shotmark
