#include "Shotmark/list/SubtitleSearch.h"
#include "Shotmark/list/FindReplaceMatches.h"
#include "Shotmark/list/FindReplaceRewrite.h"

#include "tests/Shotmark/list/LeapingClock.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace Shotmark;

namespace {

SubtitleEntry entryWith(std::vector<std::string> lines) {
    auto entry = SubtitleEntry::blank(1, 0.0, 1.0);
    entry.lines = std::move(lines);
    return entry;
}

std::vector<SubtitleEntry> manyEntries(std::size_t count, const std::vector<std::string>& lines) {
    std::vector<SubtitleEntry> entries;
    entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        entries.push_back(entryWith(lines));
    return entries;
}

std::vector<std::string> matchedTexts(const std::vector<SubtitleMatch>& matches) {
    std::vector<std::string> texts;
    for (const auto& match : matches)
        texts.push_back(match.matchedText);
    return texts;
}

// A whole search, as the find bar keeps it.
struct Found {
    SubtitleSearch::State state = SubtitleSearch::State::searching;
    SubtitleSearch::Effort effort;
    FindReplaceMatches kept;
};

Found search(std::string_view text, std::vector<SubtitleEntry> entries, SubtitleSearch::Options options = {},
             std::set<Platform::Uuid> selection = {}) {
    Found found;
    auto started =
        SubtitleSearch::start(text, SharedEntries(std::move(entries)), options, std::move(selection));
    EXPECT_TRUE(started.ok());
    if (!started.ok()) return found;
    auto& walk = **started;
    found.state = walk.run([&found](const SubtitleSearch::Line& line, std::size_t begin, std::size_t end) {
        return found.kept.add(line, begin, end);
    });
    found.effort = walk.effort();
    return found;
}

std::vector<SubtitleMatch> find(std::string_view text, const std::vector<SubtitleEntry>& entries,
                                SubtitleSearch::Options options = {},
                                const std::set<Platform::Uuid>& selection = {}) {
    auto found = search(text, entries, options, selection);
    EXPECT_EQ(found.state, SubtitleSearch::State::finished);
    return found.kept.take();
}

// Replace All's walk: the lines it rewrote and how many matches it replaced.
std::pair<std::vector<SubtitleEntry>, std::int64_t> replaceAll(std::string_view text,
                                                               std::vector<SubtitleEntry> entries,
                                                               SubtitleSearch::Options options,
                                                               std::string replacement) {
    const SharedEntries walked(std::move(entries));
    auto walk = SubtitleSearch::start(text, walked, options).value();
    FindReplaceRewrite rewrite(std::move(replacement), FindReplaceRewrite::budgetFor(walked));
    EXPECT_EQ(rewrite.rewriteAll(*walk), SubtitleSearch::State::finished);
    EXPECT_FALSE(rewrite.isOverBudget());
    auto rewritten = rewrite.rewrittenList(walked);
    if (!rewritten) return {};
    return {rewritten->entries(), rewrite.replacedCount()};
}

// 28 a's and a "!" after `before`: `(a+)+$` backtracks without end over it.
std::string runawayLine(std::string_view before = {}) {
    std::string line(before);
    line.append(28, 'a');
    line.push_back('!');
    return line;
}

const std::vector<std::string> ordinaryLines{"Papa a cach\u00e9 la banane dans la cabane de Sarah.",
                                             "Il ne dort jamais."};

std::string repeated(std::string_view piece, std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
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
    const auto invalid = SubtitleSearch::start("(abc", SharedEntries(entries), {.useRegex = true});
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
    const auto entry = entryWith({"\U0001F468\u200D\U0001F469\u200D\U0001F467 e\u0301 chat e\u0301"});
    const auto matches = find("chat", {entry});
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].characterOffset, 4);
    EXPECT_EQ(matches[0].characterLength, 4);
    const auto accents = find("e\u0301", {entry});
    ASSERT_EQ(accents.size(), 2u);
    EXPECT_EQ(accents[0].characterLength, 1);
    EXPECT_EQ(accents[1].characterOffset, 9);
}

// Each match is placed from the previous one of its line: the line's characters are counted once, not
// once per match from the line's start.
TEST(SubtitleSearchTest, AllMatchesOfALineCountItsCharactersOnce) {
    const auto line = repeated("\u00e9 ", FindReplaceMatches::kept - 1);
    const auto found = search("\u00e9", {entryWith({line})});
    const auto& matches = found.kept.matches();
    ASSERT_EQ(matches.size(), FindReplaceMatches::kept - 1);
    EXPECT_FALSE(found.kept.hasMore());
    EXPECT_EQ(matches.back().characterOffset, 2 * static_cast<std::int64_t>(matches.size() - 1));
    EXPECT_LE(found.kept.bytesCounted(), line.size());
}

// A pattern that matches everywhere, empty text included: the bar keeps the first matches and says
// there are more, and the walk ends there instead of going through the whole list.
TEST(SubtitleSearchTest, MatchesBeyondTheKeptEndTheWalk) {
    const auto entries = manyEntries(5000, {"un chat", "deux chats"});
    for (const char* pattern : {"x*", "a*", "."}) {
        SCOPED_TRACE(pattern);
        const auto found = search(pattern, entries, {.useRegex = true});
        EXPECT_EQ(found.state, SubtitleSearch::State::finished);
        EXPECT_EQ(found.kept.matches().size(), FindReplaceMatches::kept);
        EXPECT_TRUE(found.kept.hasMore());
        EXPECT_LE(found.effort.lines, FindReplaceMatches::kept + 1);
    }
    const auto few = search("chats", entries);
    EXPECT_EQ(few.kept.matches().size(), FindReplaceMatches::kept);
    EXPECT_TRUE(few.kept.hasMore());
}

// Patterns that backtrack without end: the engine gives up on a line within its share of work and the
// walk ends there, the matches before it kept; a pattern that is merely costly on every line is stopped
// once the whole walk has spent its share for the bytes it looked at.
TEST(SubtitleSearchTest, ACostlyPatternEndsGivenUpOrStoppedWithWhatItFound) {
    const std::vector<SubtitleEntry> runaway{entryWith({"a"}), entryWith({runawayLine()}), entryWith({"aa"})};
    const auto givenUp = search("(a+)+$", runaway, {.useRegex = true});
    EXPECT_EQ(givenUp.state, SubtitleSearch::State::givenUp);
    EXPECT_EQ(matchedTexts(givenUp.kept.matches()), std::vector<std::string>{"a"});
    EXPECT_LE(givenUp.effort.engineTicks, SubtitleSearch::ticksPerLine + 1);

    const auto ordinary = manyEntries(20000, ordinaryLines);
    const auto wordsToTheEnd = search("(\\w+\\s?)+$", ordinary, {.useRegex = true});
    EXPECT_EQ(wordsToTheEnd.state, SubtitleSearch::State::givenUp);
    EXPECT_EQ(wordsToTheEnd.effort.lines, 1u);

    const auto twelve = search("(.*a){12}", ordinary, {.useRegex = true});
    EXPECT_EQ(twelve.state, SubtitleSearch::State::stopped);
    EXPECT_FALSE(twelve.kept.matches().empty());
    EXPECT_LT(twelve.effort.lines, 2 * ordinary.size());
    const auto share = SubtitleSearch::ticksInAll +
                       static_cast<std::int64_t>(twelve.effort.bytes / SubtitleSearch::bytesPerTick);
    EXPECT_GT(twelve.effort.engineTicks, share);
    EXPECT_LE(twelve.effort.engineTicks, share + 1);
}

// A line's share of the engine's work grows with its length: over one line of 1 MB of words, patterns
// that backtrack a step or two a byte find every match and Replace All rewrites the line whole, while a
// pattern that backtracks without end over the same line is still given up.
TEST(SubtitleSearchTest, ALongLineHasAShareOfWorkInStepWithItsLength) {
    const std::string_view sentence = "Papa a cach\u00e9 la banane dans la cabane de Sarah. ";
    const std::string words = repeated(sentence, 20000);
    struct Case {
        const char* pattern;
        std::string expected;
        std::int64_t replaced;
    };
    const std::vector<Case> cases{
        {"(\\w+)\\s", repeated("xxxxxxxxxSarah. ", 20000), 180000},
        {"\\w+\\.\\s", repeated("Papa a cach\u00e9 la banane dans la cabane de x", 20000), 20000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        const auto [rewritten, count] = replaceAll(c.pattern, {entryWith({words})}, {.useRegex = true}, "x");
        EXPECT_EQ(count, c.replaced);
        ASSERT_EQ(rewritten.size(), 1u);
        EXPECT_TRUE(rewritten[0].lines[0] == c.expected);
    }
    const std::string runaway = repeated(sentence, 2000) + runawayLine();
    const auto givenUp = search("(a+)+$", {entryWith({runaway})}, {.useRegex = true});
    EXPECT_EQ(givenUp.state, SubtitleSearch::State::givenUp);
    EXPECT_LE(givenUp.effort.engineTicks,
              SubtitleSearch::ticksPerLine +
                  static_cast<std::int64_t>(runaway.size() / SubtitleSearch::bytesPerTick) + 1);
}

// The walk's limits count the engine's work, never the clock: under a clock that stands still and one
// that leaps ten minutes at every read, each walk ends the same way at the same place, a long list
// replaced to its end, a costly pattern stopped and a runaway one given up.
TEST(SubtitleSearchTest, TheClockChangesNoWalk) {
    struct Case {
        const char* name;
        const char* pattern;
        std::vector<SubtitleEntry> entries;
        SubtitleSearch::State ended;
        std::int64_t replaced;
    };
    const std::vector<Case> cases{
        {"200,000 one-letter lines", "a", manyEntries(200000, {"a"}), SubtitleSearch::State::finished,
         200000},
        {"trailing spaces over 100,000 subtitles", "\\s+$", manyEntries(100000, {"Papa dort.  ", "Il rit. "}),
         SubtitleSearch::State::finished, 200000},
        {"a costly pattern", "(.*a){12}", manyEntries(2000, ordinaryLines), SubtitleSearch::State::stopped,
         0},
        {"a runaway pattern",
         "(a+)+$",
         {entryWith({"a"}), entryWith({runawayLine()})},
         SubtitleSearch::State::givenUp,
         0},
    };
    // How a walk ended and where.
    const auto endOf = [](SubtitleSearch::State state, const SubtitleSearch::Effort& effort) {
        return std::make_tuple(state, effort.lines, effort.bytes, effort.engineTicks);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SharedEntries walked(c.entries);
        std::vector<decltype(endOf({}, {}))> ends;
        for (const double step : {0.0, Testing::LeapingClock::minutes}) {
            Testing::LeapingClock clock(step);
            auto walk = SubtitleSearch::start(c.pattern, walked, {.useRegex = true}).value();
            FindReplaceRewrite rewrite("", FindReplaceRewrite::budgetFor(walked));
            const auto ended = rewrite.rewriteAll(*walk);
            EXPECT_EQ(ended, c.ended);
            EXPECT_EQ(ended == SubtitleSearch::State::finished ? rewrite.replacedCount() : 0, c.replaced);
            ends.push_back(endOf(ended, walk->effort()));
        }
        EXPECT_EQ(ends[0], ends[1]);
    }
}

// A stop raised while the engine backtracks ends the walk at the engine's next tick, as stopped, where
// the engine would otherwise have worked on to the line's limit.
TEST(SubtitleSearchTest, AStopEndsTheWalkAtTheEnginesNextTick) {
    const SharedEntries entries{entryWith({runawayLine("b")}), entryWith({"b"})};
    auto walk = SubtitleSearch::start("b|(a+)+$", entries, {.useRegex = true}).value();
    std::stop_source stop;
    const auto ended = walk->run(
        [&stop](const SubtitleSearch::Line&, std::size_t, std::size_t) {
            stop.request_stop();
            return true;
        },
        {}, stop.get_token());
    EXPECT_EQ(ended, SubtitleSearch::State::stopped);
    EXPECT_EQ(walk->effort().lines, 1u);
    EXPECT_LE(walk->effort().engineTicks, 1);
}

TEST(SubtitleSearchTest, ReplaceOneIsLiteralAndSkipsStaleMatches) {
    std::vector<SubtitleEntry> entries{entryWith({"le chat", "un chat"})};
    const auto matches = find("(chat)", entries, {.useRegex = true});
    ASSERT_EQ(matches.size(), 2u);

    SubtitleSearch::replace(matches[1], "[$1]", entries[0]);
    EXPECT_EQ(entries[0].lines, (std::vector<std::string>{"le chat", "un [$1]"}));

    entries[0].lines[0] = "le chien";
    SubtitleSearch::replace(matches[0], "X", entries[0]);
    EXPECT_EQ(entries[0].lines[0], "le chien");

    auto gone = matches[0];
    gone.entryID = Platform::Uuid::random();
    const auto before = entries;
    SubtitleSearch::replace(gone, "X", entries[0]);
    EXPECT_EQ(entries, before);
}

TEST(SubtitleSearchTest, ReplaceAllRewritesEachLineOnce) {
    struct Case {
        const char* search;
        bool regex;
        const char* line;
        const char* replacement;
        const char* expected;
        std::int64_t replaced;
    };
    const std::vector<Case> cases{
        {"a", false, "a a", "aa", "aa aa", 4},
        {"aa", false, "aaaa", "b", "bb", 4},
        {"(\\w+)", true, "deux mots", "[$1]", "[$1] [$1]", 4},
        {"\\s+$", true, "fin   ", "", "fin", 2},
        {"\u00ab|\u00bb", true, "\u00ab oui \u00bb", "\"", "\" oui \"", 4},
        {"x*", true, "ab", "-", "-a-b-", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto [replaced, count] =
            replaceAll(c.search, {entryWith({c.line, c.line})}, {.caseSensitive = true, .useRegex = c.regex},
                       c.replacement);
        EXPECT_EQ(replaced[0].lines, (std::vector<std::string>{c.expected, c.expected}));
        EXPECT_EQ(count, c.replaced);
    }
    const auto [emptied, count] = replaceAll("deux", {entryWith({"un", "deux"})}, {}, "");
    EXPECT_EQ(emptied[0].lines, std::vector<std::string>{"un"});
}

// Replace All does not stop where the bar does: every match of the list is replaced.
TEST(SubtitleSearchTest, ReplaceAllReachesPastTheMatchesTheBarKeeps) {
    const auto entries = manyEntries(3000, {"un chat", "deux chats"});
    const auto [replaced, count] = replaceAll("chat", entries, {}, "chien");
    EXPECT_EQ(count, 6000);
    EXPECT_EQ(replaced.back().lines, (std::vector<std::string>{"un chien", "deux chiens"}));
}

// The new lines hold no more than the lines they replace and their budget: a replacement that would
// outgrow it lets go of what it made, and one that fits replaces every match.
TEST(SubtitleSearchTest, ReplaceAllPastItsBudgetLetsGoOfWhatItMade) {
    struct Case {
        const char* name;
        std::vector<SubtitleEntry> entries;
        std::size_t budget;
        bool fits;
    };
    const std::string replacement(10, 'b');
    const std::vector<Case> cases{
        {"many short lines, no budget", manyEntries(100, {"a a a a"}), 0, false},
        {"many short lines, small budget", manyEntries(100, {"a a a a"}), 4000, false},
        {"many short lines, ample budget", manyEntries(100, {"a a a a"}), 1 << 20, true},
        {"one long line, small budget", {entryWith({std::string(10000, 'a')})}, 50000, false},
        {"one long line, ample budget", {entryWith({std::string(10000, 'a')})}, 1 << 20, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SharedEntries walked(c.entries);
        auto walk = SubtitleSearch::start("a", walked, {}).value();
        FindReplaceRewrite rewrite(replacement, c.budget);
        EXPECT_EQ(rewrite.rewriteAll(*walk), SubtitleSearch::State::finished);
        EXPECT_EQ(rewrite.isOverBudget(), !c.fits);
        std::size_t text = 0;
        for (const auto& entry : c.entries)
            text += entry.lines[0].size();
        EXPECT_LE(rewrite.heldBytes(), c.budget + text);
        if (!c.fits) {
            EXPECT_EQ(rewrite.heldBytes(), 0u);
            continue;
        }
        const auto rewritten = rewrite.rewrittenList(walked);
        ASSERT_TRUE(rewritten);
        for (std::size_t i = 0; i < walked.size(); ++i) {
            std::string expected = walked[i].lines[0];
            for (std::size_t at = expected.find('a'); at != std::string::npos;
                 at = expected.find('a', at + replacement.size()))
                expected.replace(at, 1, replacement);
            ASSERT_EQ(rewritten->entries()[i].lines[0], expected);
        }
    }
}

// A long list of short subtitles weighs more in records than in text: however far past the growth goal
// its copies go, each of its lines may still be rewritten.
TEST(SubtitleSearchTest, ALongListOfShortSubtitlesStillReplacesEveryLine) {
    const SharedEntries walked(manyEntries(200000, {"a"}));
    auto walk = SubtitleSearch::start("a", walked, {}).value();
    FindReplaceRewrite rewrite("b", FindReplaceRewrite::budgetFor(walked));
    EXPECT_EQ(rewrite.rewriteAll(*walk), SubtitleSearch::State::finished);
    EXPECT_FALSE(rewrite.isOverBudget());
    EXPECT_EQ(rewrite.replacedCount(), 200000);
}

// Every look at its limits while the new list is made can end it, and then nothing comes of it.
TEST(SubtitleSearchTest, ReplaceAllsCopyEndsAtEachLookAtItsLimits) {
    const SharedEntries walked(manyEntries(3000, {"un chat"}));
    const auto rewriteUntil = [&](std::size_t stopAtLook, std::size_t& looks) {
        auto walk = SubtitleSearch::start("chat", walked, {}).value();
        FindReplaceRewrite rewrite("chien", FindReplaceRewrite::budgetFor(walked));
        rewrite.rewriteAll(*walk);
        looks = 0;
        auto rewritten = rewrite.rewrittenList(walked, [&] { return ++looks == stopAtLook; });
        EXPECT_EQ(rewrite.heldBytes(), 0u);
        return rewritten;
    };
    std::size_t looks = 0;
    ASSERT_TRUE(rewriteUntil(0, looks));
    const std::size_t allLooks = looks;
    // Looks within the copy as well as between its steps.
    EXPECT_GT(allLooks, 3u);
    for (std::size_t stopAt = 1; stopAt <= allLooks; ++stopAt) {
        SCOPED_TRACE(stopAt);
        EXPECT_FALSE(rewriteUntil(stopAt, looks));
        EXPECT_EQ(looks, stopAt);
    }
}
