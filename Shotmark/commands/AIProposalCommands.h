#pragma once

#include "Shotmark/ai/RewriteSuggestion.h"
#include "Shotmark/commands/CommandContext.h"

#include <vector>

namespace Shotmark {

class AIRewriteState;

// What the user decides on the AI's proposals: the single suggestion of a rewrite is accepted or
// rejected; the series of the rebalance review is paged through one proposal at a time, accepted
// from the one on show to the end, or closed. Each acceptance is one undo step.
class AIProposalCommands {
public:
    AIProposalCommands(CommandContext& context, AIRewriteState& state);

    // Writes the proposal's lines into its subtitle as one undo step, then fits the timing to the
    // new text while the norms are on. A subtitle that is gone is left alone.
    void applyAIRewrite(const RewriteSuggestion& suggestion);

    void acceptSuggestion();
    void rejectSuggestion();

    // The proposal on show is applied (or not) and the next one is shown; past the last one the
    // review ends with a note.
    void acceptRebalanceProposal(const RewriteSuggestion& suggestion);
    void advanceRebalanceReview();
    // The proposal on show and every one after it, each as its own undo step; those already decided
    // stay as they were. The review then ends without a note.
    void acceptAllRebalance();
    void dismissRebalance();

private:
    void write(const RewriteSuggestion& suggestion);
    void applyAsOwnStep(const RewriteSuggestion& suggestion);

    CommandContext& context_;
    AIRewriteState& state_;
};

} // namespace Shotmark
