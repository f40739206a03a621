/*
 * Holds a window's review results and answers questions about them for whoever observes the state.
 * A change goes through a setter that emits one field on the shared signal, and observe narrows
 * that signal to a single field. Lists, counts and done checks are worked out from the stored
 * results on each call, so nothing derived needs refreshing. Done marks are kept as a set of issue
 * ids beside the issues, not inside them.
 */
#include "Shotmark/ai/AIReviewState.h"

#include "Shotmark/document/SubtitleProject.h"

#include <algorithm>
#include <array>

namespace Shotmark {

Platform::Connection AIReviewState::observe(Field field, std::function<void()> callback) {
    // The returned connection stands for this subscription, so the caller has to keep it.
    return changed_.connect([field, callback = std::move(callback)](Field which) {
        if (which == field) callback();
    });
}

// Up to three separate notifications go out. The label is assigned last, so an observer of the
// label finds the new batch and total already in place.
void AIReviewState::setProgress(std::int64_t batch, std::int64_t total, std::string label) {
    assign(progressBatch_, batch, Field::progressBatch);
    assign(progressTotal_, total, Field::progressTotal);
    assign(progressLabel_, std::move(label), Field::progressLabel);
}

// Results have no equality: every assignment is a change.
void AIReviewState::setResults(std::optional<AIReviewResults> results) {
    results_ = std::move(results);
    changed_.emit(Field::results);
}

// Returns copies, so a list obtained earlier does not follow a later updateSuggestion.
std::vector<AIReviewIssue> AIReviewState::filteredIssues() const {
    std::vector<AIReviewIssue> issues;
    if (!results_) return issues;
    std::ranges::copy_if(results_->issues, std::back_inserter(issues),
                         [this](const AIReviewIssue& issue) { return !filter_ || issue.type == *filter_; });
    return issues;
}

std::vector<AIReviewState::TypeCount> AIReviewState::typeCounts() const {
    std::vector<TypeCount> counts;
    if (!results_) return counts;
    for (const auto& [type, raw] : RawValues<IssueType>::cases) {
        const auto count = std::ranges::count(results_->issues, type, &AIReviewIssue::type);
        // Types without an issue are left out: two style issues and nothing else give one pair,
        // style with 2.
        if (count > 0) counts.emplace_back(type, static_cast<std::size_t>(count));
    }
    return counts;
}

// Done marks of issues no longer listed do not count.
std::size_t AIReviewState::pendingCount() const {
    if (!results_) return 0;
    return static_cast<std::size_t>(std::ranges::count_if(
        results_->issues, [this](const AIReviewIssue& issue) { return !isDone(issue.id); }));
}

bool AIReviewState::isAllDone() const {
    return results_ && !results_->issues.empty() && pendingCount() == 0;
}

bool AIReviewState::isDone(const Platform::Uuid& issueID) const {
    return results_ && results_->dismissed.contains(issueID);
}

void AIReviewState::toggleDismissed(const Platform::Uuid& issueID) {
    if (!results_) return;
    // erase returns how many ids it removed; 0 means the issue was not marked, so it is marked
    // now.
    if (!results_->dismissed.erase(issueID)) results_->dismissed.insert(issueID);
    changed_.emit(Field::results);
}

void AIReviewState::markDone(const Platform::Uuid& issueID) {
    if (!isDone(issueID)) toggleDismissed(issueID);
}

void AIReviewState::updateSuggestion(const Platform::Uuid& issueID, std::string suggestion) {
    if (!results_) return;
    const auto issue = std::ranges::find(results_->issues, issueID, &AIReviewIssue::id);
    if (issue == results_->issues.end()) return;
    issue->suggestion = std::move(suggestion);
    changed_.emit(Field::results);
}

void AIReviewState::loadFromProject(const SubtitleProject& project) {
    if (project.aiReviewResults()) setResults(project.aiReviewResults());
}

void AIReviewState::reset() {
    // setResults notifies even when nothing differs, so the check keeps a reset without results
    // from announcing a change.
    if (results_) setResults(std::nullopt);
    setErrorMessage(std::nullopt);
    setFilter(std::nullopt);
    setProgress(0, 0, {});
    setPartialNote(std::nullopt);
}

std::vector<AIReviewIssue> AIReviewState::openFilteredIssues() const {
    auto issues = filteredIssues();
    std::erase_if(issues, [this](const AIReviewIssue& issue) { return isDone(issue.id); });
    return issues;
}

std::optional<Platform::Uuid> AIReviewState::navigate(int step) {
    const auto candidates = openFilteredIssues();
    if (candidates.empty()) return std::nullopt;
    const auto count = static_cast<std::int64_t>(candidates.size());
    // An issue marked done since, or hidden by the filter, is not among the candidates and counts
    // as not remembered.
    const auto remembered = lastNavigatedIssueID_
                                ? std::ranges::find(candidates, *lastNavigatedIssueID_, &AIReviewIssue::id)
                                : candidates.end();
    // Without a remembered issue the start lies just outside the list: -1 steps forward to the
    // first, count steps back to the last.
    const std::int64_t current =
        remembered != candidates.end() ? remembered - candidates.begin() : (step > 0 ? -1 : count);
    // The remainder of a negative number is negative in C++, hence the added count. With three
    // candidates, 0 going back gives -1, then 2; 2 going forward gives 3, then 0.
    const std::int64_t next = ((current + step) % count + count) % count;
    const AIReviewIssue& reached = candidates[static_cast<std::size_t>(next)];
    setLastNavigatedIssueID(reached.id);
    return reached.entryID;
}

} // namespace Shotmark
