/*
 * Pins the text helpers at the places where bytes, code points and visible characters part ways:
 * which spaces each trim removes, what counts as the last character, how case is read on an
 * accented letter, and how replacements and length limits behave at their edges. The tests are
 * independent of one another and call static functions on short literals.
 */
#include "Shotmark/norms/NormsText.h"

#include <gtest/gtest.h>

using Shotmark::NormsText;

TEST(NormsText, trimsOnlyWhatEachTrimNames) {
    EXPECT_EQ(NormsText::trimSpacesAndTabs(" \tOui\u00a0 \t"), "Oui\u00a0");
    EXPECT_EQ(NormsText::trimSpacesAndTabs(" \n "), "\n");
    EXPECT_EQ(NormsText::trimSpacesAndTabs("   "), "");
    EXPECT_EQ(NormsText::trimHorizontalSpace("\u00a0\u2009Oui\t\u3000"), "Oui");
    EXPECT_EQ(NormsText::trimHorizontalSpace("\nOui\n"), "\nOui\n");
}

TEST(NormsText, readsTheLastCharacterAsAWholeCluster) {
    EXPECT_TRUE(NormsText::lastCharacterIsOneOf("Oui.", ".?!"));
    EXPECT_TRUE(NormsText::lastCharacterIsOneOf("?", ".?!"));
    // The accent belongs to the "t" before it, so the "!" is still a character of its own.
    EXPECT_TRUE(NormsText::lastCharacterIsOneOf("Vraiment\u0301!", ".?!"));
    EXPECT_FALSE(NormsText::lastCharacterIsOneOf("Oui\u2026", ".?!"));
    EXPECT_FALSE(NormsText::lastCharacterIsOneOf("", ".?!"));
    // An Arabic number sign is prepended to what follows it: the two are one character.
    EXPECT_FALSE(NormsText::lastCharacterIsOneOf("Oui \u0600.", ".?!"));
}

TEST(NormsText, testsLetterCaseOnTheFirstCodePoint) {
    EXPECT_TRUE(NormsText::startsWithLowercaseLetter("\u00e9t\u00e9"));
    EXPECT_TRUE(NormsText::startsWithLowercaseLetter("e\u0301t\u00e9"));
    EXPECT_FALSE(NormsText::startsWithLowercaseLetter("\u00c9t\u00e9"));
    EXPECT_FALSE(NormsText::startsWithLowercaseLetter("1er"));
    EXPECT_TRUE(NormsText::startsWithUppercaseLetter("\u00c9t\u00e9"));
    EXPECT_EQ(NormsText::firstCodePointNotIn("- \u00ab et", U"- \u00ab"), U'e');
    // With nothing left after the skipped characters the answer is U'\0', which callers must tell
    // from a real letter.
    EXPECT_EQ(NormsText::firstCodePointNotIn("- -", U"- "), U'\0');
}

TEST(NormsText, replacesLeftToRightWithoutOverlaps) {
    // Of the four dots the first three are replaced and the fourth stays, since matching resumes
    // after the replaced part.
    EXPECT_EQ(NormsText::replacingAll("Oui.... non...", "...", "\u2026"), "Oui\u2026. non\u2026");
    // The output is not scanned again: the quote and first space become a quote, and the second
    // space survives even though the result holds the same pair once more.
    EXPECT_EQ(NormsText::replacingAll("\"  x", "\" ", "\""), "\" x");
    EXPECT_EQ(NormsText::replacingAll("", "a", "b"), "");
}

// Counted on prefixes of the text: a cut inside a cluster must not count more than the whole has.
TEST(NormsText, tellsATextLongerThanACountOfCharacters) {
    struct Case {
        std::string text;
        std::int64_t characters;
        bool longer;
    };
    // One hundred characters of four code points and seven bytes each, 700 bytes in all, so a
    // count of bytes or code points would be far off.
    const std::string accents = [] {
        std::string text;
        for (int i = 0; i < 100; ++i)
            text += "e\u0301\u0301\u0301";
        return text;
    }();
    // Each limit is tried at the exact count, which is not longer, and one below it, which is. The
    // flag is two code points but one character.
    const std::vector<Case> cases = {
        {"", 0, false},
        {"a", 0, true},
        {"e\u0301", 1, false},
        {accents, 100, false},
        {accents, 99, true},
        {std::string(1000, 'x'), 999, true},
        {std::string(1000, 'x'), 1000, false},
        {"\U0001F1EB\U0001F1F7", 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormsText::longerThan(c.text, c.characters), c.longer) << c.text << " " << c.characters;
}
