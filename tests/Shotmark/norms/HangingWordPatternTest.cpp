/*
 * Holds HangingWordPattern::matches to the regular expression that the same object exposes through
 * regex(). One test pins the text of that expression; the other two compile the text again as a
 * plain Platform::Regex and compare answers, first on chosen lines and then around the code points
 * of the basic plane. A change to the word list syntax therefore shows in the first test, a change
 * to the shortcut in the others.
 */
#include "Shotmark/norms/languages/HangingWordPattern.h"

#include "Platform/Regex.h"
#include "Platform/Text.h"

#include <gtest/gtest.h>

using namespace Shotmark;

// Whole words come first, then each elided stem with an apostrophe and whatever follows up to
// white space. The end allows trailing space, so "le  " still hangs.
TEST(HangingWordPattern, buildsTheAlternationWithElidedStems) {
    const HangingWordPattern pattern({"le", "\u00e0"}, {"qu"});
    EXPECT_EQ(pattern.regex().pattern(), "\\b(le|\u00e0|qu[''][^\\s]*)\\s*$");
}

// Whatever the shortcut answers, the plain pattern answers the same.
TEST(HangingWordPattern, agreesWithThePlainPatternOnAwkwardLines) {
    const HangingWordPattern pattern({"le", "\u00e0", "tr\u00e8s", "ss", "i"}, {"qu", "lorsqu"});
    const Platform::Regex plain(pattern.regex().pattern(), {.caseInsensitive = true});
    const std::vector<std::string> lines = {
        "",
        " ",
        "le",
        "Le",
        "LE  ",
        "il voit le",
        "il voit le ",
        "il voit le\t",
        "il voit le.",
        "il voit le\u00a0",
        "voile",
        "vois-le",
        "l\u2019le",
        "x\u0301le",
        " \u0301le",
        "x\u200dle",
        "x\u200ble",
        "le\u0301",
        "\u00c0",
        "a \u00e0",
        "TR\u00c8S",
        "tre\u0300s",
        "\u00df",
        "STRASSE \u1e9e",
        "il",
        "I",
        "\u0130",
        "qu'il",
        "Qu'il.",
        "jusqu'\u00e0",
        "alors qu'elle est",
        "lorsqu'",
        "\u212a",
        "les",
    };
    for (const auto& line : lines)
        EXPECT_EQ(pattern.matches(line), plain.search(line)) << line;
}

// The shortcut reads white space, word characters and word boundaries the way the matcher does:
// every code point of the basic plane, next to a listed word, gets the same answer.
TEST(HangingWordPattern, agreesWithThePlainPatternAroundEveryCodePoint) {
    const HangingWordPattern pattern({"le"}, {"qu"});
    const Platform::Regex plain(pattern.regex().pattern(), {.caseInsensitive = true});
    for (char32_t c = 1; c < 0x10000; ++c) {
        // Surrogates are not characters and have no valid UTF-8 form.
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        std::string around;
        Platform::Text::appendUtf8(around, c);
        // The code point is tried between a letter and the word, before it, after it, before an
        // elided form, and between the stem and its apostrophe, which covers both word boundaries,
        // the trailing space and the inside of a match.
        for (const auto& line : {"x" + around + "le", around + "le", "le" + around, "a " + around + "qu'x",
                                 "a q" + around + "'x"})
            ASSERT_EQ(pattern.matches(line), plain.search(line)) << std::hex << static_cast<unsigned>(c);
    }
}
