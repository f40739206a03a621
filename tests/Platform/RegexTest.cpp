/*
 * Covers a regular expression wrapper that works on UTF-8 text and reports byte offsets. The tests
 * go from matching and replacing, through patterns that do not compile and use from several
 * threads, to texts on which the engine gives up. Compiled patterns are reused across calls, so
 * several tests check that nothing of an earlier text or failure remains.
 */
#include "Platform/Regex.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using Platform::Regex;

TEST(Regex, reportsUtf8ByteOffsetsAndGroups) {
    static const Regex pattern(R"((\p{L}+) (\d+))");
    const std::string text = "\xC3\xA9t\xC3\xA9 2024 et hiver 1999";
    const auto matches = pattern.allMatches(text);
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[0].begin, 0u);
    EXPECT_EQ(matches[0].group(text, 1), "\xC3\xA9t\xC3\xA9");
    // The second match begins at byte 14 but at character 12, because of the two accented letters.
    // Cutting the group at character positions would give "r 19" instead of the year.
    EXPECT_EQ(matches[1].group(text, 2), "1999");
    EXPECT_EQ(pattern.countMatches(text), 2u);
}

TEST(Regex, replacesWithGroupReferencesAndCallbacks) {
    static const Regex spaces(R"(\s+([?!:;]))");
    EXPECT_EQ(spaces.replaceAll("Quoi  ? Non !", "\u00A0$1"), "Quoi\u00A0? Non\u00A0!");
    static const Regex digits(R"(\d)");
    // The offsets are those of the original text: the second digit is reported at 3 although the
    // output has already grown.
    EXPECT_EQ(
        digits.replaceAll("a1b2", [](const Regex::Match& m) { return "<" + std::to_string(m.begin) + ">"; }),
        "a<1>b<3>");
    EXPECT_EQ(digits.replaceFirst("a1b2", "#"), "a#b2");
}

TEST(Regex, optionsAndWholeMatch) {
    const Regex caseless("bonjour", {.caseInsensitive = true});
    EXPECT_TRUE(caseless.search("Oh, BONJOUR !"));
    EXPECT_FALSE(Regex("bonjour").search("BONJOUR"));
    EXPECT_TRUE(Regex(R"(\d{2}:\d{2})").fullMatch("12:34"));
    // A search would find 12:34 in this text; a full match must also account for the last digit.
    EXPECT_FALSE(Regex(R"(\d{2}:\d{2})").fullMatch("12:345"));
    EXPECT_TRUE(Regex("^b", {.multiline = true}).search("a\nb"));
}

TEST(Regex, userPatternThatDoesNotCompileIsAnErrorValue) {
    // Here the failure is returned for the caller to handle, whereas the constructor used for
    // patterns in the source ends the process.
    const auto compiled = Regex::compile("(unclosed");
    ASSERT_FALSE(compiled);
    EXPECT_EQ(compiled.error().key, "error.invalidRegex");
    EXPECT_TRUE(Regex::compile("ok").value().search("ok"));
}

TEST(RegexDeathTest, sourcePatternThatDoesNotCompileStopsNamingTheFile) {
    EXPECT_DEATH(Regex("(bad"), "RegexTest.cpp");
}

TEST(Regex, oneCompiledPatternServesManyThreads) {
    static const Regex word(R"(\w+)");
    std::vector<std::thread> threads;
    std::vector<std::size_t> counts(4);
    // Each thread its own number of words, so that a matcher shared by two threads would show.
    for (std::size_t t = 0; t < counts.size(); ++t)
        threads.emplace_back([&, t] {
            std::string text;
            for (std::size_t words = 0; words <= t; ++words)
                text += "mot ";
            // Thread t counts t + 1 words 500 times, so the fourth one must reach 2000. Threads
            // add to separate elements, which needs no lock, and the totals are read after the
            // joins.
            for (int i = 0; i < 500; ++i)
                counts[t] += word.countMatches(text);
        });
    for (auto& thread : threads)
        thread.join();
    for (std::size_t t = 0; t < counts.size(); ++t)
        EXPECT_EQ(counts[t], 500u * (t + 1));
}

TEST(Regex, aMatcherTakenUpAgainSeesOnlyTheNewText) {
    const Regex digits("[0-9]+");
    {
        // The long text is gone before the next search, so a matcher that is kept for reuse must
        // not go on pointing at it.
        const std::string longText(1000, '7');
        EXPECT_EQ(digits.firstMatch(longText)->end, 1000u);
    }
    EXPECT_FALSE(digits.search("abc"));
    EXPECT_EQ(digits.firstMatch("ab12")->begin, 2u);
    // The second argument is the offset to start from, while the result still counts from the
    // beginning of the text.
    EXPECT_EQ(digits.firstMatch("12ab3", 1)->begin, 1u);
    EXPECT_FALSE(digits.firstMatch("12ab", 2));
    EXPECT_EQ(digits.countMatches("1 2 3"), 3u);
    EXPECT_TRUE(digits.fullMatch("42"));
    EXPECT_FALSE(digits.fullMatch("42a"));
}

// A text the engine gives up on (its backtracking stack is full) finds nothing, and says so in the
// log rather than passing for a text without a match.
TEST(Regex, anEngineThatGivesUpIsLogged) {
    static const Regex percent(R"(line:(\d+)%)");
    // The text does fit the pattern, so finding nothing can only come from the engine. Its length
    // is 5 + 2,000,000 + 2 bytes, the number expected in the log.
    const std::string text = "line:" + std::string(2000000, '0') + "5%";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(percent.search(text));
    EXPECT_FALSE(percent.firstMatch(text));
    EXPECT_EQ(percent.replaceAll(text, "x"), text);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("gave up on a text of 2000007 bytes (U_REGEX_STACK_OVERFLOW)"), std::string::npos)
        << log;
    // The same pattern must work again after the failure.
    EXPECT_TRUE(percent.search("line:5%"));
}

// A scan over a text a pattern backtracks on without end: the engine gives up within its time limit,
// a caller's tick callback can stop it sooner, and either is told apart from a text without a match.
TEST(Regex, aScanEndsGivenUpOrStoppedAndSaysWhich) {
    const auto runaway = Regex::compile("(a+)+$").value();
    // The 28 letters can be divided between the two nested repeats in a number of ways that
    // doubles with every letter, and the final mark makes all of them fail.
    const std::string text = "aa aaa " + std::string(28, 'a') + "!";
    std::vector<std::size_t> begins;
    const auto collect = [&begins](std::size_t begin, std::size_t) {
        begins.push_back(begin);
        return true;
    };

    int ticks = 0;
    // This callback returns true on every tick, so the limit of 20 ticks is what ends the scan.
    Regex::Scanner limited(runaway, {.ticksPerText = 20, .onTick = [&ticks] { return ++ticks > 0; }});
    EXPECT_EQ(limited.scan(text, collect), Platform::RegexOutcome::givenUp);
    EXPECT_LE(ticks, 20);
    EXPECT_TRUE(begins.empty());
    EXPECT_EQ(limited.scan("aa", collect), Platform::RegexOutcome::finished) << "the next text starts afresh";
    EXPECT_EQ(begins, std::vector<std::size_t>{0});

    ticks = 0;
    // With ticksPerText at 0 the scan does not give up by itself; it runs until the callback
    // returns false on the fifth tick.
    Regex::Scanner stoppable(runaway, {.ticksPerText = 0, .onTick = [&ticks] { return ++ticks < 5; }});
    EXPECT_EQ(stoppable.scan(text, collect), Platform::RegexOutcome::stopped);
    EXPECT_EQ(ticks, 5);

    Regex::Scanner words(Regex::compile("\\w+").value(), {});
    begins.clear();
    // Returning false from the match callback also counts as stopping. It does so at the second
    // word, so the third is not reported.
    EXPECT_EQ(words.scan("un deux trois",
                         [&begins](std::size_t begin, std::size_t) {
                             begins.push_back(begin);
                             return begins.size() < 2;
                         }),
              Platform::RegexOutcome::stopped);
    EXPECT_EQ(begins, (std::vector<std::size_t>{0, 3}));
}
