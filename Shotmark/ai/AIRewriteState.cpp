/*
 * Keeps the single proposal and the rebalance series, and tells observers field by field when they
 * change. A series is opened, paged by index and closed, and the proposal on show is looked up
 * from list, index and active flag together.
 */
#include "Shotmark/ai/AIRewriteState.h"

namespace Shotmark {

Platform::Connection AIRewriteState::observe(Field field, std::function<void()> callback) {
    return changed_.connect([field, callback = std::move(callback)](Field which) {
        if (which == field) callback();
    });
}

// A new wording of the same subtitle may equal the one shown and still be a new proposal.
void AIRewriteState::setAiSuggestion(std::optional<RewriteSuggestion> suggestion) {
    aiSuggestion_ = std::move(suggestion);
    changed_.emit(Field::aiSuggestion);
}

void AIRewriteState::openRebalance(std::vector<RewriteSuggestion> suggestions, std::string title,
                                   std::string icon) {
    // Title and symbol have no field of their own, so they are set before the first notification.
    rebalanceOverlayTitle_ = std::move(title);
    rebalanceOverlayIcon_ = std::move(icon);
    rebalanceSuggestions_ = std::move(suggestions);
    changed_.emit(Field::rebalanceSuggestions);
    setRebalanceReviewIndex(0);
    assign(rebalanceActive_, true, Field::rebalanceActive);
}

void AIRewriteState::closeRebalance() {
    rebalanceSuggestions_.clear();
    changed_.emit(Field::rebalanceSuggestions);
    assign(rebalanceActive_, false, Field::rebalanceActive);
}

const RewriteSuggestion* AIRewriteState::currentRebalanceSuggestion() const {
    // Closing keeps the index and empties the list before clearing the flag, so both checks are
    // needed. The pointer refers into the list and lasts only until the list is replaced or
    // cleared.
    if (!rebalanceActive_ || rebalanceReviewIndex_ >= rebalanceSuggestions_.size()) return nullptr;
    return &rebalanceSuggestions_[rebalanceReviewIndex_];
}

} // namespace Shotmark
