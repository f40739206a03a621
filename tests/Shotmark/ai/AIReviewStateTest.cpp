/*
 * Exercises the review state without any widget: counts, filter, done marks, navigation, reset,
 * change signals and loading from a project. Tests fill it with small result lists and read it
 * back through its accessors. The filter narrows what is listed and navigated, while type counts
 * and the pending count cover the whole list. Done marks are kept as a set of issue ids beside the
 * issues, so marking an issue does not remove it from the list.
 */
#include "Shotmark/ai/AIReviewState.h"

#include "Shotmark/document/SubtitleProject.h"

#include <gtest/gtest.h>

#include <map>

namespace Shotmark {
namespace {

using Type = AIReviewIssue::IssueType;
using Field = AIReviewState::Field;

// Each issue gets its own random entry id, so a navigation result tells which issue was reached
// even when several share a type.
AIReviewIssue issueOf(Type type) {
    AIReviewIssue issue;
    issue.type = type;
    issue.entryID = Platform::Uuid::random();
    return issue;
}

AIReviewResults resultsOf(std::initializer_list<Type> types) {
    AIReviewResults results;
    for (Type type : types)
        results.issues.push_back(issueOf(type));
    return results;
}

// Counts change signals per field. The connected lambda captures this, so a recorder must not be
// copied or moved while connected.
struct Recorder {
    explicit Recorder(AIReviewState& state)
        : connection(state.changed().connect([this](Field field) { ++counts[field]; })) {}
    // Declared before the connection so that the map exists before the first signal can arrive and
    // is destroyed after the connection member.
    std::map<Field, int> counts;
    Platform::Connection connection;
};

TEST(AIReviewStateTest, AFreshStateHasNothingToShow) {
    AIReviewState state;
    EXPECT_TRUE(state.filteredIssues().empty());
    EXPECT_TRUE(state.typeCounts().empty());
    EXPECT_EQ(state.pendingCount(), 0u);
    EXPECT_FALSE(state.isAllDone());
    EXPECT_FALSE(state.navigate(1));
    // Without results, done marks and suggestions change nothing.
    state.toggleDismissed(Platform::Uuid::random());
    state.updateSuggestion(Platform::Uuid::random(), "x");
    EXPECT_FALSE(state.results());
}

TEST(AIReviewStateTest, CountsFollowTheTypeOrderAndTheFilterKeepsDoneIssues) {
    AIReviewState state;
    state.setResults(resultsOf({Type::registre, Type::orthographe, Type::registre}));
    using Counts = std::vector<AIReviewState::TypeCount>;
    // The registre issue comes first in the input but second here: counts follow the order of the
    // types, not of the issues, and types without issues get no entry.
    EXPECT_EQ(state.typeCounts(), (Counts{{Type::orthographe, 1}, {Type::registre, 2}}));

    const auto first = state.results()->issues[0].id;
    state.toggleDismissed(first);
    state.setFilter(Type::registre);
    ASSERT_EQ(state.filteredIssues().size(), 2u);
    EXPECT_EQ(state.filteredIssues()[0].id, first);
    // Three issues less one done makes 2. The filter plays no part: counting only registre issues
    // would give 1.
    EXPECT_EQ(state.pendingCount(), 2u);
    EXPECT_EQ(state.typeCounts(), (Counts{{Type::orthographe, 1}, {Type::registre, 2}}));

    state.setFilter(Type::style);
    EXPECT_TRUE(state.filteredIssues().empty());
    // A filter that matches nothing empties the list but leaves both counted types.
    EXPECT_EQ(state.typeCounts().size(), 2u);
}

TEST(AIReviewStateTest, DoneMarksToggleAndAllDoneNeedsEveryIssue) {
    AIReviewState state;
    state.setResults(resultsOf({Type::style, Type::grammaire}));
    // This refers into the state's own results, so it must not be used after the setResults call
    // further down.
    const auto& issues = state.results()->issues;
    const auto before = state.results()->dismissed;
    state.toggleDismissed(issues[0].id);
    EXPECT_FALSE(state.isAllDone());
    state.toggleDismissed(issues[0].id);
    // Toggling twice must leave the set of done ids exactly as it was, with no leftover entry.
    EXPECT_EQ(state.results()->dismissed, before);

    // Marking is repeated on purpose: unlike a toggle, a second call must not reopen the issue.
    state.markDone(issues[0].id);
    state.markDone(issues[0].id);
    state.markDone(issues[1].id);
    EXPECT_TRUE(state.isAllDone());
    EXPECT_EQ(state.pendingCount(), 0u);
    EXPECT_EQ(state.filteredIssues().size(), 2u);

    // An id no longer listed does not make an issue done.
    AIReviewResults stale = resultsOf({Type::style});
    // One issue and one unrelated done id: subtracting the size of the set from the number of
    // issues would give 0, while the expected count is 1.
    stale.dismissed.insert(Platform::Uuid::random());
    state.setResults(stale);
    EXPECT_EQ(state.pendingCount(), 1u);
    EXPECT_FALSE(state.isAllDone());
}

TEST(AIReviewStateTest, SuggestionsChangeOnlyTheNamedIssue) {
    AIReviewState state;
    state.setResults(resultsOf({Type::style, Type::style}));
    state.updateSuggestion(state.results()->issues[1].id, "Nouveau | texte");
    // An id that matches no issue is ignored; both suggestions are checked afterwards.
    state.updateSuggestion(Platform::Uuid::random(), "ailleurs");
    EXPECT_FALSE(state.results()->issues[0].suggestion);
    EXPECT_EQ(state.results()->issues[1].suggestion, "Nouveau | texte");
}

TEST(AIReviewStateTest, NavigationWrapsThroughOpenIssuesUnderTheFilter) {
    AIReviewState state;
    state.setResults(resultsOf({Type::style, Type::grammaire, Type::style, Type::style}));
    const auto& issues = state.results()->issues;
    // With nothing remembered yet, a step forward lands on the first issue. Stepping back from
    // index 0 then wraps to index 3, and forward again to index 0.
    EXPECT_EQ(state.navigate(1), issues[0].entryID);
    EXPECT_EQ(state.lastNavigatedIssueID(), issues[0].id);
    EXPECT_EQ(state.navigate(-1), issues[3].entryID);
    EXPECT_EQ(state.navigate(1), issues[0].entryID);

    // Done issues and other types are skipped.
    state.setFilter(Type::style);
    // The style filter leaves indexes 0, 2 and 3, and index 2 is now done, so the step from 0 goes
    // straight to 3.
    state.markDone(issues[2].id);
    EXPECT_EQ(state.navigate(1), issues[3].entryID);
    // A remembered issue that is done now: next goes to the first, previous to the last.
    state.markDone(issues[3].id);
    // Only index 0 is still open under the filter, so it is both the first and the last target,
    // and both directions end there.
    EXPECT_EQ(state.navigate(-1), issues[0].entryID);
    state.setLastNavigatedIssueID(issues[3].id);
    EXPECT_EQ(state.navigate(1), issues[0].entryID);

    state.setFilter(Type::coherence);
    EXPECT_FALSE(state.navigate(1));
    // A step that finds no target returns nothing and leaves the remembered issue as it was, so
    // navigation can resume once the filter changes.
    EXPECT_EQ(state.lastNavigatedIssueID(), issues[0].id);
}

TEST(AIReviewStateTest, ResetKeepsThePanelTheRunAndTheNavigation) {
    AIReviewState state;
    state.setIsVisible(true);
    state.setIsLoading(true);
    state.setResults(resultsOf({Type::style}));
    state.setFilter(Type::style);
    state.setErrorMessage("fail");
    state.setProgress(2, 3, "lot 2");
    state.setPartialNote("partiel");
    // Run so that there is a remembered issue for reset to keep; without it the check on
    // lastNavigatedIssueID would have nothing to find.
    state.navigate(1);
    state.reset();
    EXPECT_TRUE(state.isVisible());
    EXPECT_TRUE(state.isLoading());
    EXPECT_TRUE(state.lastNavigatedIssueID());
    EXPECT_FALSE(state.results());
    EXPECT_FALSE(state.filter());
    EXPECT_FALSE(state.errorMessage());
    EXPECT_FALSE(state.partialNote());
    EXPECT_EQ(state.progressLabel(), "");
    EXPECT_EQ(state.progressTotal(), 0);
}

TEST(AIReviewStateTest, EqualValuesStaySilentAndResultsAlwaysNotify) {
    AIReviewState state;
    Recorder recorder(state);
    state.setProgress(1, 2, "lot 1");
    state.setProgress(1, 2, "lot 1");
    // Two identical calls give one signal per changed field.
    EXPECT_EQ(recorder.counts[Field::progressLabel], 1);
    EXPECT_EQ(recorder.counts[Field::progressBatch], 1);
    // Results are the exception: going from none to none still signals, hence the count of 2.
    state.setResults(std::nullopt);
    state.setResults(std::nullopt);
    EXPECT_EQ(recorder.counts[Field::results], 2);
    // The filter is already empty in a fresh state, so this is an equal value and sends nothing.
    state.setFilter(std::nullopt);
    EXPECT_EQ(recorder.counts[Field::filter], 0);
}

TEST(AIReviewStateTest, AProjectWithoutResultsKeepsTheStatesOwn) {
    AIReviewState state;
    state.setResults(resultsOf({Type::style}));
    SubtitleProject project;
    state.loadFromProject(project);
    // The project holds no results yet, so loading must leave the single style issue in place.
    // Once the project has two, they replace it.
    ASSERT_TRUE(state.results());
    project.setAiReviewResults(resultsOf({Type::grammaire, Type::coherence}));
    state.loadFromProject(project);
    EXPECT_EQ(state.results()->issues.size(), 2u);
}

} // namespace
} // namespace Shotmark
