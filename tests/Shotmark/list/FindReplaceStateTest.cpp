/*
 * Checks the find and replace state alone, without a bar or a search: its status text, navigation,
 * index clamping, quick fixes and highlight ranges. Tests feed it matches made by matchesIn and
 * read back what it derives from them. Notifications records each field the state reports as
 * changed, which lets a test prove that a call which changes nothing stays silent.
 */
#include "Shotmark/list/FindReplaceState.h"

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

// Gives the matches offsets 0, 1, 2 and so on across all fields, each 2 long, so a range's offset
// tells which match it came from.
std::vector<SubtitleMatch> matchesIn(Platform::Uuid entry, std::vector<MatchField> fields) {
    std::vector<SubtitleMatch> matches;
    std::int64_t offset = 0;
    for (const auto& field : fields) {
        SubtitleMatch match;
        match.entryID = entry;
        match.field = field;
        match.characterOffset = offset++;
        match.characterLength = 2;
        matches.push_back(match);
    }
    return matches;
}

// The slot holds this object's address, so a recorder must stay where it was built; the fields
// come before the connection so that the list exists when the slot is connected.
struct Notifications {
    explicit Notifications(FindReplaceState& state)
        : connection(
              state.changed().connect([this](FindReplaceState::Field field) { fields.push_back(field); })) {}
    std::vector<FindReplaceState::Field> fields;
    Platform::Connection connection;
};

} // namespace

TEST(FindReplaceStateTest, NewStateShowsNothing) {
    FindReplaceState state;
    EXPECT_EQ(state.statusText(), "");
    EXPECT_FALSE(state.currentMatch());
    EXPECT_TRUE(state.highlightRanges(Platform::Uuid::random(), MatchField::line1()).empty());
}

TEST(FindReplaceStateTest, StatusText) {
    FindReplaceState state;
    state.setRegexError("bad pattern");
    state.setLastReplaceCount(4);
    // With no search text the status is empty, even with an error and a count set. Once there is
    // text, the error comes before the replaced count, and the count before "no results".
    EXPECT_EQ(state.statusText(), "");
    state.setSearchText("x");
    EXPECT_EQ(state.statusText(), "bad pattern");
    state.setRegexError(std::nullopt);
    EXPECT_EQ(state.statusText(), "find.replaced 4");
    state.setLastReplaceCount(std::nullopt);
    EXPECT_EQ(state.statusText(), "find.noResults");
    state.setMatches(matchesIn(Platform::Uuid::random(), {MatchField::line1(), MatchField::line2()}));
    // The index counts from 0 and the status from 1, so index 1 of two matches reads "2 2".
    state.setCurrentMatchIndex(1);
    EXPECT_EQ(state.statusText(), "find.matchCount 2 2");
}

// A search that did not see the whole list says so, with or without matches; never "no results".
TEST(FindReplaceStateTest, StatusTextOfASearchThatDidNotFinish) {
    struct Case {
        FindReplaceOutcome outcome;
        std::size_t matches;
        std::string expected;
    };
    // The current index stays at 0, so the counted texts read "1 2". A stopped Replace All shows
    // its reason without the count, although two matches are listed.
    const std::vector<Case> cases{
        {FindReplaceOutcome::searching, 0, "find.searching"},
        {FindReplaceOutcome::moreThanKept, 2, "find.matchCountMore 1 2"},
        {FindReplaceOutcome::givenUp, 0, "find.givenUp"},
        {FindReplaceOutcome::givenUp, 2, "find.givenUpAfter 1 2"},
        {FindReplaceOutcome::stopped, 0, "find.stopped"},
        {FindReplaceOutcome::stopped, 2, "find.stoppedAfter 1 2"},
        {FindReplaceOutcome::replaceStopped, 2, "find.replaceStopped"},
    };
    for (const auto& c : cases) {
        FindReplaceState state;
        state.setSearchText("x");
        const std::vector<MatchField> fields(c.matches, MatchField::line1());
        state.setMatches(matchesIn(Platform::Uuid::random(), fields));
        state.setOutcome(c.outcome);
        EXPECT_EQ(state.statusText(), c.expected);
    }
}

TEST(FindReplaceStateTest, NavigationWrapsAndNotifiesOnlyOnChange) {
    FindReplaceState state;
    Notifications seen(state);
    // With no matches there is nowhere to go, so neither call changes the index or notifies.
    state.nextMatch();
    state.previousMatch();
    EXPECT_TRUE(seen.fields.empty());

    state.setMatches(
        matchesIn(Platform::Uuid::random(), {MatchField::line1(), MatchField::line1(), MatchField::line2()}));
    // From index 2 of three, next wraps to 0 and previous wraps back to 2.
    state.setCurrentMatchIndex(2);
    state.nextMatch();
    EXPECT_EQ(state.currentMatchIndex(), 0);
    state.previousMatch();
    EXPECT_EQ(state.currentMatchIndex(), 2);

    state.setMatches(matchesIn(Platform::Uuid::random(), {MatchField::line1()}));
    state.setCurrentMatchIndex(0);
    // Drops what setting the matches reported. With a single match both directions wrap to the
    // index they left, so nothing new may be recorded.
    seen.fields.clear();
    state.nextMatch();
    state.previousMatch();
    EXPECT_TRUE(seen.fields.empty());

    // Setting a list equal to the current one is no change either.
    const auto same = state.matches();
    state.setMatches(same);
    EXPECT_TRUE(seen.fields.empty());
}

TEST(FindReplaceStateTest, ClampCurrentIndex) {
    FindReplaceState state;
    state.clampCurrentIndex();
    EXPECT_EQ(state.currentMatchIndex(), 0);
    state.setMatches(
        matchesIn(Platform::Uuid::random(), {MatchField::line1(), MatchField::line1(), MatchField::line1()}));
    // The setter takes an index past the end as it is: 5 of three matches gives no current match.
    // Clamping then returns to the first match, not to the last.
    state.setCurrentMatchIndex(5);
    EXPECT_FALSE(state.currentMatch());
    state.clampCurrentIndex();
    EXPECT_EQ(state.currentMatchIndex(), 0);
}

TEST(FindReplaceStateTest, QuickFixPresetsLoadFieldsAndSwitches) {
    struct Case {
        QuickFixPreset preset;
        const char* search;
        const char* replacement;
        bool regex;
    };
    // The regex column also gives the expected case switch, as the pattern presets turn on both
    // and the plain ones neither. The dots of the ellipsis preset are therefore literal.
    const std::vector<Case> cases{
        {QuickFixPreset::doubleSpaces, "  ", " ", false},
        {QuickFixPreset::ellipsis, "...", "\u2026", false},
        {QuickFixPreset::frenchQuotes, "\u00ab|\u00bb", "\"", true},
        {QuickFixPreset::trailingSpaces, "\\s+$", "", true},
        {QuickFixPreset::cedilla, "\\bCa\\b", "\u00c7a", true},
        {QuickFixPreset::cedillaUpper, "\\bCA\\b", "\u00c7A", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.preset)));
        FindReplaceState state;
        state.setWholeWord(true);
        state.applyQuickFix(c.preset);
        EXPECT_EQ(state.searchText(), c.search);
        EXPECT_EQ(state.replaceText(), c.replacement);
        EXPECT_EQ(state.useRegex(), c.regex);
        EXPECT_EQ(state.caseSensitive(), c.regex);
        EXPECT_FALSE(state.wholeWord());
        EXPECT_TRUE(state.showReplace());
        // The preset's raw value must lead back to the same preset.
        EXPECT_EQ(quickFixPresetFromRawValue(rawValue(c.preset)), c.preset);

        // Recording starts after the first application, so a second one, which loads the same
        // values, must report nothing.
        Notifications seen(state);
        state.applyQuickFix(c.preset);
        EXPECT_TRUE(seen.fields.empty());
    }
}

TEST(FindReplaceStateTest, HighlightRangesKeepLineAddressesApart) {
    FindReplaceState state;
    const auto entry = Platform::Uuid::random();
    // The first and third matches are on line1() and the second on line(0), at offsets 0, 2 and 1.
    // Index 2 makes the third match current, so only the range at offset 2 is flagged.
    state.setMatches(matchesIn(entry, {MatchField::line1(), MatchField::line(0), MatchField::line1()}));
    state.setCurrentMatchIndex(2);
    EXPECT_EQ(state.highlightRanges(entry, MatchField::line1()),
              (std::vector<HighlightRange>{{0, 2, false}, {2, 2, true}}));
    EXPECT_EQ(state.highlightRanges(entry, MatchField::line(0)),
              (std::vector<HighlightRange>{{1, 2, false}}));
    EXPECT_TRUE(state.highlightRanges(Platform::Uuid::random(), MatchField::line1()).empty());
}
