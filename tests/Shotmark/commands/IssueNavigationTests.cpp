/*
 * Tests how a window moves between subtitles that have a problem, either a cut too close by or a
 * failed validation. The cut checks go from a static predicate on one subtitle up to commands that
 * count and select over the project's list. The issue tests need the validation caches filled
 * after the entries are set. Results are read from the window's selection and the posted notes.
 */
#include "tests/Shotmark/commands/CommandFixture.h"

#include "Shotmark/norms/SortedCutPoints.h"

namespace Shotmark::Testing {
namespace {

class IssueNavigationTest : public CommandFixture {
protected:
    IssueNavigation& issues = commands.issues;

    // Holds a value only for a single selection, so an expectation on it also fails when a command
    // leaves several subtitles selected or none.
    std::optional<std::size_t> selectedIndex() const {
        const auto selected = context.selectedIndices();
        if (selected.size() != 1) return std::nullopt;
        return selected.front();
    }
    // Clean subtitles except: 1 too short (timing error), 3 with a forbidden character (text
    // warning), 5 too short and with a forbidden character.
    void mixedIssues() {
        setEntries({subtitle(0, 1), subtitle(3, 3.2), subtitle(5, 6), subtitle(8, 10, {"Texte [x]"}),
                    subtitle(11, 12), subtitle(14, 14.2, {"Texte [y]"}), subtitle(16, 17)});
        validation.revalidateAll();
    }
};

TEST_F(IssueNavigationTest, CutSafetyBandLiesBetweenToleranceAndSafetyDistance) {
    struct Case {
        std::int64_t tolerance;
        std::int64_t safety;
        double start;
        bool unsafe;
    };
    // At 24 fps a tolerance of 2 frames is about 0.083 s and a safety distance of 12 frames is 0.5
    // s. A start at 10.3 lies 7.2 frames from the cut at 10 and is flagged; one at 10.5 sits on
    // the outer limit and is not.
    const Case cases[] = {
        {2, 3, 10.05, false},                   // band too narrow: never
        {2, 12, 10.3, true},                    //
        {2, 12, 10.5, false},                   // exactly 12 frames
        {2, 12, 10 + 2.0 / 24 + 0.0005, false}, // inside the 1 ms margin
        {2, 12, 10 + 2.0 / 24 + 0.002, true},
        {2, 12, 9.8, true}, // before the cut counts as well
    };
    const SortedCutPoints cuts({10.0});
    for (const Case& c : cases) {
        ATAAProfile profile;
        profile.cutToleranceFrames = c.tolerance;
        profile.cutSafetyFrames = c.safety;
        // The end lies 30 s later, far from the only cut, so the start alone decides.
        EXPECT_EQ(IssueNavigation::hasCutSafetyIssue(subtitle(c.start, c.start + 30), cuts, profile),
                  c.unsafe)
            << c.start;
    }
    ATAAProfile profile;
    profile.cutSafetyFrames = 12;
    // Here the end is 3 frames before the cut and the start 9 s away, so switching off
    // cutSafetyCheckOut has to clear the result.
    EXPECT_TRUE(IssueNavigation::hasCutSafetyIssue(subtitle(1, 10 - 3.0 / 24), cuts, profile));
    profile.cutSafetyCheckOut = false;
    EXPECT_FALSE(IssueNavigation::hasCutSafetyIssue(subtitle(1, 10 - 3.0 / 24), cuts, profile));
}

TEST_F(IssueNavigationTest, CutSafetyCommandsCountOnlyWhenEnabledAndWrapAround) {
    ATAAProfile profile;
    profile.cutSafetyFrames = 12;
    project.setAtaaProfile(profile);
    setEntries({subtitle(1, 3), subtitle(10.3, 12), subtitle(20, 22), subtitle(30.2, 32)});
    project.setCutPoints({10, 30});
    EXPECT_EQ(issues.countCutSafetyIssues(), 0u);
    issues.seekToNextCutSafetyIssue();
    EXPECT_EQ(notifier.titles(), std::vector<std::string>{"notification.noCutSafetyIssues"});

    profile.cutSafetyEnabled = true;
    project.setAtaaProfile(profile);
    EXPECT_EQ(issues.countCutSafetyIssues(), 2u);
    issues.seekToNextCutSafetyIssue();
    EXPECT_EQ(selectedIndex(), 1u);
    issues.seekToNextCutSafetyIssue();
    EXPECT_EQ(selectedIndex(), 3u);
    issues.seekToNextCutSafetyIssue();
    EXPECT_EQ(selectedIndex(), 1u);
    issues.seekToPreviousCutSafetyIssue();
    EXPECT_EQ(selectedIndex(), 3u);
}

TEST_F(IssueNavigationTest, NextAndPreviousIssueFollowTheFilterAndWrap) {
    mixedIssues();
    struct Case {
        IssueNavFilter filter;
        std::vector<std::size_t> forwards; // from no selection on
    };
    const Case cases[] = {
        {IssueNavFilter::all, {1, 3, 5, 1}}, {IssueNavFilter::errors, {1, 5, 1}},
        {IssueNavFilter::warnings, {3, 3}}, // 5 has an error too
        {IssueNavFilter::timing, {1, 5, 1}}, {IssueNavFilter::text, {3, 5, 3}},
    };
    for (const Case& c : cases) {
        state.setIssueNavFilter(c.filter);
        // Without this the match of the previous filter would decide where the search begins.
        state.setSelectedIDs({});
        for (std::size_t expected : c.forwards) {
            issues.goToNextIssue();
            EXPECT_EQ(selectedIndex(), expected) << issueNavFilterLabel(c.filter);
        }
    }
    state.setIssueNavFilter(IssueNavFilter::all);
    select({1});
    issues.goToPreviousIssue();
    EXPECT_EQ(selectedIndex(), 5u);
    // The search runs on from 2 and so lands on 3, although 3 is selected too; starting after 4
    // would give 5.
    select({2, 3, 4});
    issues.goToNextIssue(); // scanning starts after the earliest selected
    EXPECT_EQ(selectedIndex(), 3u);
}

TEST_F(IssueNavigationTest, NoMatchingIssuePostsItsNoteEvenWhenOtherKindsExist) {
    setEntries({subtitle(0, 2, {"Texte [x]"}), subtitle(3, 4)});
    validation.revalidateAll();
    state.setIssueNavFilter(IssueNavFilter::timing);
    issues.goToPreviousIssue();
    EXPECT_EQ(notifier.titles(), std::vector<std::string>{"notification.noIssuesFound"});
    EXPECT_TRUE(state.selectedIDs().empty());

    // Stale ids in the caches: nothing happens and nothing is posted.
    state.setIssueNavFilter(IssueNavFilter::text);
    // With no revalidateAll() after it, the caches still name the replaced entry, which the list
    // no longer holds.
    setEntries({subtitle(0, 2)});
    issues.goToNextIssue();
    EXPECT_EQ(notifier.notes.size(), 1u);
    EXPECT_TRUE(state.selectedIDs().empty());
}

} // namespace
} // namespace Shotmark::Testing
