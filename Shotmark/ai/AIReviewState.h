#pragma once

#include "Shotmark/document/AIReviewResults.h"

#include "Platform/Signal.h"
#include "Platform/Uuid.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Shotmark {

class SubtitleProject;

// The AI review of one document window: whether its panel is shown, the running review's progress,
// the last results with their done marks, the panel's type filter and the issue its previous/next
// buttons reached last. Setters notify only a change; every change of the results notifies. Holds
// no project: the window moves results between them. Main thread only.
class AIReviewState {
public:
    enum class Field {
        isVisible,
        isLoading,
        progressLabel,
        progressBatch,
        progressTotal,
        results,
        errorMessage,
        filter,
        lastNavigatedIssueID,
        partialNote,
    };
    using IssueType = AIReviewIssue::IssueType;
    using TypeCount = std::pair<IssueType, std::size_t>;

    AIReviewState() = default;
    AIReviewState(const AIReviewState&) = delete;
    AIReviewState& operator=(const AIReviewState&) = delete;

    Platform::Signal<Field>& changed() { return changed_; }
    [[nodiscard]] Platform::Connection observe(Field field, std::function<void()> callback);

    bool isVisible() const { return isVisible_; }
    void setIsVisible(bool visible) { assign(isVisible_, visible, Field::isVisible); }
    bool isLoading() const { return isLoading_; }
    void setIsLoading(bool loading) { assign(isLoading_, loading, Field::isLoading); }
    const std::string& progressLabel() const { return progressLabel_; }
    std::int64_t progressBatch() const { return progressBatch_; }
    std::int64_t progressTotal() const { return progressTotal_; }
    void setProgress(std::int64_t batch, std::int64_t total, std::string label);
    const std::optional<AIReviewResults>& results() const { return results_; }
    void setResults(std::optional<AIReviewResults> results);
    const std::optional<std::string>& errorMessage() const { return errorMessage_; }
    void setErrorMessage(std::optional<std::string> message) {
        assign(errorMessage_, std::move(message), Field::errorMessage);
    }
    const std::optional<IssueType>& filter() const { return filter_; }
    void setFilter(std::optional<IssueType> filter) { assign(filter_, filter, Field::filter); }
    const std::optional<Platform::Uuid>& lastNavigatedIssueID() const { return lastNavigatedIssueID_; }
    void setLastNavigatedIssueID(std::optional<Platform::Uuid> id) {
        assign(lastNavigatedIssueID_, id, Field::lastNavigatedIssueID);
    }

    // The review's note that some of its batches failed and the results are partial.
    const std::optional<std::string>& partialNote() const { return partialNote_; }
    void setPartialNote(std::optional<std::string> note) {
        assign(partialNote_, std::move(note), Field::partialNote);
    }

    // The issues of the filter's type (all without one), done ones included, in stored order.
    std::vector<AIReviewIssue> filteredIssues() const;
    // The types present in the results with their number of issues, done ones counted, in the
    // order of the types.
    std::vector<TypeCount> typeCounts() const;
    // Issues not marked done.
    std::size_t pendingCount() const;
    // Results with at least one issue, every one of them done.
    bool isAllDone() const;
    bool isDone(const Platform::Uuid& issueID) const;

    // Marks the issue done, or not done again; nothing without results.
    void toggleDismissed(const Platform::Uuid& issueID);
    // Marks the issue done unless it is already.
    void markDone(const Platform::Uuid& issueID);
    // A new wording for the issue's suggestion; nothing when no issue has that id.
    void updateSuggestion(const Platform::Uuid& issueID, std::string suggestion);
    // Takes the project's stored results; keeps the current ones when it has none.
    void loadFromProject(const SubtitleProject& project);
    // Clears the results, error, filter, progress and partial note; the panel's visibility, a running review and
    // the last navigated issue stay.
    void reset();
    // One step (+1 or -1) through the open issues under the filter, wrapping at both ends: the
    // reached issue becomes the last navigated one, and its subtitle's id is returned. None when no
    // open issue is left.
    std::optional<Platform::Uuid> navigate(int step);

private:
    template <class T> void assign(T& field, T value, Field which) {
        if (field == value) return;
        field = std::move(value);
        changed_.emit(which);
    }
    std::vector<AIReviewIssue> openFilteredIssues() const;

    bool isVisible_ = false;
    bool isLoading_ = false;
    std::string progressLabel_;
    std::int64_t progressBatch_ = 0;
    std::int64_t progressTotal_ = 0;
    std::optional<AIReviewResults> results_;
    std::optional<std::string> errorMessage_;
    std::optional<IssueType> filter_;
    std::optional<Platform::Uuid> lastNavigatedIssueID_;
    std::optional<std::string> partialNote_;
    Platform::Signal<Field> changed_;
};

} // namespace Shotmark
