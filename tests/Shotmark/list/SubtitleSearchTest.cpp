#include "Shotmark/list/SubtitleSearch.h"

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

SubtitleEntry entryWith(std::vector<std::string> lines) {
    auto entry = SubtitleEntry::blank(1, 0.0, 1.0);
    entry.lines = std::move(lines);
    return entry;
}

std::vector<std::string> matchedTexts(const std::vector<SubtitleMatch>& matches) {
    std::vector<std::string> texts;
    for (const auto& match : matches)
        texts.push_back(match.matchedText);
    return texts;
}

std::vector<SubtitleMatch> find(std::string_view text, const std::vector<SubtitleEntry>& entries,
                                SubtitleSearch::Options options = {},
                                const std::set<Platform::Uuid>& selection = {}) {
    auto found = SubtitleSearch::findMatches(text, entries, options, selection);
    EXPECT_TRUE(found.ok());
    return found.ok() ? *found : std::vector<SubtitleMatch>{};
}

} // namespace

TEST(SubtitleSearchTest, MatchTypesAndSwitches) {
    struct Case {
        const char* search;
        const char* line;
        SubtitleSearch::Options options;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"a.b", "a.b axb", {}, {"a.b"}},
        {"a.b", "a.b axb", {.useRegex = true}, {"a.b", "axb"}},
        {"(x)", "f(x) = x", {}, {"(x)"}},
        {"$1 [a]", "coûte $1 [a]", {}, {"$1 [a]"}},
        {"...", "a...b", {.wholeWord = true}, {"..."}},
        {"...", "x ... y", {.wholeWord = true}, {}},
        {"ca", "Ca CA ca", {}, {"Ca", "CA", "ca"}},
        {"ca", "Ca CA ca", {.caseSensitive = true}, {"ca"}},
        {"chat", "chat chaton achat", {.wholeWord = true}, {"chat"}},
        {"a|b", "ab a b", {.wholeWord = true, .useRegex = true}, {"a", "b", "a", "b"}},
        {"\u00e9", "e\u0301t\u00e9", {}, {"\u00e9"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.search) + " in " + c.line);
        EXPECT_EQ(matchedTexts(find(c.search, {entryWith({c.line})}, c.options)), c.expected);
    }
}

TEST(SubtitleSearchTest, EmptyTextFindsNothingAndAnInvalidPatternIsAnError) {
    const std::vector<SubtitleEntry> entries{entryWith({"(abc"})};
    EXPECT_TRUE(find("", entries, {.useRegex = true}).empty());
    const auto invalid = SubtitleSearch::findMatches("(abc", entries, {.useRegex = true});
    ASSERT_FALSE(invalid.ok());
    EXPECT_EQ(invalid.error().key, "error.invalidRegex");
    EXPECT_EQ(matchedTexts(find("(abc", entries, {.wholeWord = false})), std::vector<std::string>{"(abc"});
}

TEST(SubtitleSearchTest, LinesScopeAndOrder) {
    const auto one = entryWith({"le chat"});
    const auto two = entryWith({"chat noir", "un chat", "chat trois"});
    const std::vector<SubtitleEntry> entries{one, two};

    const auto both = find("chat", entries);
    ASSERT_EQ(both.size(), 3u);
    EXPECT_EQ(both[0].entryIndex, 0);
    EXPECT_EQ(both[1].field, MatchField::line1());
    EXPECT_EQ(both[2].field, MatchField::line2());
    EXPECT_EQ(both[2].characterOffset, 3);

    EXPECT_EQ(find("chat", {one}, {.fieldFilter = FieldFilter::line2}).size(), 0u);
    EXPECT_EQ(find("chat", entries, {.fieldFilter = FieldFilter::line1}).size(), 2u);

    const auto freeBurn = find("chat", entries, {.fieldFilter = FieldFilter::line2, .isFreeBurnMode = true});
    ASSERT_EQ(freeBurn.size(), 4u);
    EXPECT_EQ(freeBurn[3].field, MatchField::line(2));

    EXPECT_TRUE(find("chat", entries, {.scope = SearchScope::selection}).empty());
    const auto selected = find("chat", entries, {.scope = SearchScope::selection}, {two.id});
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(selected[0].entryIndex, 1);
    EXPECT_EQ(selected[0].entryID, two.id);
}

TEST(SubtitleSearchTest, CharacterOffsetsCountGraphemes) {
    // A family emoji (five code points, eight UTF-16 units) and a decomposed accent before the match.
    const auto entry = entryWith({"\U0001F468\u200D\U0001F469\u200D\U0001F467 e\u0301 chat"});
    const auto matches = find("chat", {entry});
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].characterOffset, 4);
    EXPECT_EQ(matches[0].characterLength, 4);
    const auto accent = find("e\u0301", {entry});
    ASSERT_EQ(accent.size(), 1u);
    EXPECT_EQ(accent[0].characterLength, 1);
}

TEST(SubtitleSearchTest, ReplaceOneIsLiteralAndSkipsStaleMatches) {
    std::vector<SubtitleEntry> entries{entryWith({"le chat", "un chat"})};
    const auto matches = find("(chat)", entries, {.useRegex = true});
    ASSERT_EQ(matches.size(), 2u);

    SubtitleSearch::replace(matches[1], "[$1]", entries);
    EXPECT_EQ(entries[0].lines, (std::vector<std::string>{"le chat", "un [$1]"}));

    entries[0].lines[0] = "le chien";
    SubtitleSearch::replace(matches[0], "X", entries);
    EXPECT_EQ(entries[0].lines[0], "le chien");

    auto gone = matches[0];
    gone.entryID = Platform::Uuid::random();
    const auto before = entries;
    SubtitleSearch::replace(gone, "X", entries);
    EXPECT_EQ(entries, before);
}

TEST(SubtitleSearchTest, ReplaceAllWorksFromTheEndOfEachLine) {
    struct Case {
        const char* search;
        bool regex;
        const char* line;
        const char* replacement;
        const char* expected;
    };
    const std::vector<Case> cases{
        {"a", false, "a a", "aa", "aa aa"},
        {"aa", false, "aaaa", "b", "bb"},
        {"(\\w+)", true, "deux mots", "[$1]", "[$1] [$1]"},
        {"\\s+$", true, "fin   ", "", "fin"},
        {"\u00ab|\u00bb", true, "\u00ab oui \u00bb", "\"", "\" oui \""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::vector<SubtitleEntry> entries{entryWith({c.line, c.line})};
        const auto matches = find(c.search, entries, {.caseSensitive = true, .useRegex = c.regex});
        const auto replaced = SubtitleSearch::replaceAll(matches, c.replacement, entries);
        EXPECT_EQ(replaced[0].lines, (std::vector<std::string>{c.expected, c.expected}));
    }
}
