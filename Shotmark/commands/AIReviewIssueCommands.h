#pragma once

#include "Shotmark/commands/CommandContext.h"
#include "Shotmark/document/AIReviewIssue.h"

#include "Platform/Uuid.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Shotmark {

class AIReviewCommand;
class AIReviewState;
class AITextSender;
class NavigationCommands;

// What the review panel asks of its window for one issue: show its subtitle, apply its suggestion,
// ask the AI for another wording. Answers that come back after the commands are gone are dropped.
class AIReviewIssueCommands {
public:
    using Reformulated = std::function<void(std::optional<std::string>)>;

    AIReviewIssueCommands(CommandContext& context, AIReviewState& state, AIReviewCommand& review,
                          NavigationCommands& navigation, AITextSender& sender);

    // Selects the subtitle alone and scrolls the list to it; when it exists, seeks there and scrolls
    // the timeline to it.
    void jumpTo(const Platform::Uuid& entryID);
    // Puts the issue's suggestion into its subtitle (" | " between the lines) as one undo step,
    // marks the issue and the subtitle's first issue done and stores the results. A subtitle that
    // no longer exists is left alone and its issue stays open (the panel shows it as stale).
    void applySuggestion(const AIReviewIssue& issue);
    // Asks for one new wording of the issue's subtitle, following the user's instruction when one
    // is given. A wording becomes the issue's suggestion and is stored with the results; `done` gets
    // it, or none on any failure or an empty answer.
    void reformulate(const AIReviewIssue& issue, std::optional<std::string> instruction, Reformulated done);

    static constexpr int reformulationMaxTokens = 256;
    // The reply without white space and line breaks at its ends, then without straight quotes there.
    static std::string trimmedReply(std::string_view reply);

private:
    CommandContext& context_;
    AIReviewState& state_;
    AIReviewCommand& review_;
    NavigationCommands& navigation_;
    AITextSender& sender_;
    std::shared_ptr<bool> lifetime_ = std::make_shared<bool>(true);
};

} // namespace Shotmark
