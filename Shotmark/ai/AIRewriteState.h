#pragma once

#include "Shotmark/ai/RewriteSuggestion.h"

#include "Platform/Signal.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Shotmark {

// The AI proposals of one document window: the single proposal of a rewrite that the suggestion
// overlay shows, whether a rewrite or translation runs, and the series of proposals that the
// rebalance overlay pages through with its title and symbol. Setters notify only a change; every
// assignment of a proposal notifies. Main thread only.
class AIRewriteState {
public:
    enum class Field {
        aiSuggestion,
        aiRewriteLoading,
        rebalanceSuggestions,
        rebalanceReviewIndex,
        rebalanceActive,
    };

    AIRewriteState() = default;
    AIRewriteState(const AIRewriteState&) = delete;
    AIRewriteState& operator=(const AIRewriteState&) = delete;

    Platform::Signal<Field>& changed() { return changed_; }
    [[nodiscard]] Platform::Connection observe(Field field, std::function<void()> callback);

    const std::optional<RewriteSuggestion>& aiSuggestion() const { return aiSuggestion_; }
    void setAiSuggestion(std::optional<RewriteSuggestion> suggestion);
    // A rewrite or a translation of this window runs; no other starts meanwhile.
    bool aiRewriteLoading() const { return aiRewriteLoading_; }
    void setAiRewriteLoading(bool loading) { assign(aiRewriteLoading_, loading, Field::aiRewriteLoading); }

    const std::vector<RewriteSuggestion>& rebalanceSuggestions() const { return rebalanceSuggestions_; }
    std::size_t rebalanceReviewIndex() const { return rebalanceReviewIndex_; }
    void setRebalanceReviewIndex(std::size_t index) {
        assign(rebalanceReviewIndex_, index, Field::rebalanceReviewIndex);
    }
    bool rebalanceActive() const { return rebalanceActive_; }
    const std::string& rebalanceOverlayTitle() const { return rebalanceOverlayTitle_; }
    const std::string& rebalanceOverlayIcon() const { return rebalanceOverlayIcon_; }
    // The review starts at the first proposal.
    void openRebalance(std::vector<RewriteSuggestion> suggestions, std::string title, std::string icon);
    // Empties the list and ends the review; the index stays.
    void closeRebalance();
    // The proposal on show, none past the end or while no review runs.
    const RewriteSuggestion* currentRebalanceSuggestion() const;

private:
    template <class T> void assign(T& field, T value, Field which) {
        if (field == value) return;
        field = std::move(value);
        changed_.emit(which);
    }

    Platform::Signal<Field> changed_;
    std::optional<RewriteSuggestion> aiSuggestion_;
    bool aiRewriteLoading_ = false;
    std::vector<RewriteSuggestion> rebalanceSuggestions_;
    std::size_t rebalanceReviewIndex_ = 0;
    bool rebalanceActive_ = false;
    std::string rebalanceOverlayTitle_;
    std::string rebalanceOverlayIcon_;
};

} // namespace Shotmark
