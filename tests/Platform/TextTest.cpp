#include "Platform/Text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using Platform::Text;

TEST(Text, countsGraphemeClustersNotBytesOrCodePoints) {
    struct Case {
        const char* text;
        std::size_t count;
    };
    const Case cases[] = {
        {"", 0},
        {"Bonjour", 7},
        {"e\xCC\x81t\xC3\xA9", 3},               // e + combining acute, t, precomposed é
        {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", 1}, // thumbs up + skin tone
        {"\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7", 1}, // flag: two regional indicators
        {"a\r\nb", 3},                           // CR LF is one cluster
        {"a\rb\n", 4},                           // CR and LF alone
        {"\xC3\x87"
         "a va\xE2\x80\xA6 \xC2\xAB oui \xC2\xBB",
         14},                             // Latin-1 letters and punctuation
        {"\xC3\xA9\xCC\x81t\xC3\xA9", 3}, // precomposed é, then a combining accent
        {"l\xE2\x80\x99\xC3\xA9t\xC3\xA9 \xE2\x80\x94 \xE2\x99\xAA",
         9}, // typographic apostrophe, em dash, note
        {"\xD9\x85\xD9\x8E\xD8\xB1\xD9\x92\xD8\xAD\xD9\x8E\xD8\xA8\xD9\x8B\xD8\xA7",
         5}, // Arabic with harakat
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text::graphemeCount(c.text), c.count) << c.text;
}

// The count reads long stretches of ASCII by the word; it must agree with the clusters found one
// by one, wherever a CR, a non-ASCII letter, a joining mark or a broken sequence falls.
TEST(Text, countAgreesWithTheClustersOverMixedAndBrokenText) {
    const std::string pieces[] = {"a",
                                  "Z",
                                  " ",
                                  "\r",
                                  "\n",
                                  "\r\n",
                                  "\xC3\xA9",
                                  "\xCC\x81",
                                  "\xFF",
                                  "\xE2\x80",
                                  "\xF0\x9F\x91\x8D",
                                  "\xE2\x80\x99",
                                  std::string(1, '\0'),
                                  "abcdefgh"};
    std::mt19937 random(7);
    for (int round = 0; round < 4000; ++round) {
        std::string text;
        const int length = static_cast<int>(random() % 24);
        for (int i = 0; i < length; ++i)
            text += pieces[random() % std::size(pieces)];
        EXPECT_EQ(Text::graphemeCount(text), Text::graphemes(text).size()) << testing::PrintToString(text);
    }
}

TEST(Text, graphemeSlicesAndUtf16OffsetsAgree) {
    const std::string text = "a\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"
                             "b";
    const auto clusters = Text::graphemes(text);
    ASSERT_EQ(clusters.size(), 3u);
    EXPECT_EQ(clusters[2], "b");
    EXPECT_EQ(Text::utf16OffsetOfGrapheme(text, 2), 5u);
    EXPECT_EQ(Text::graphemeOfUtf16Offset(text, 5), 2u);
    EXPECT_EQ(Text::graphemeOfUtf16Offset(text, 3), 1u);
}

TEST(Text, caseMappingNormalisationAndTrimming) {
    EXPECT_EQ(Text::upper("\xC3\xA9t\xC3\xA9 stra\xC3\x9F"
                          "e"),
              "\xC3\x89T\xC3\x89 STRASSE");
    EXPECT_EQ(Text::upper("istanbul"), "ISTANBUL"); // root locale: no Turkish dotted I
    EXPECT_EQ(Text::lower("\xC3\x89T\xC3\x89"), "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(Text::nfc("e\xCC\x81"), "\xC3\xA9");
    EXPECT_EQ(Text::nfd("\xC3\xA9"), "e\xCC\x81");
    EXPECT_EQ(Text::trim(" \t\xC2\xA0 texte\xE2\x80\xAF\n"), "texte");
    EXPECT_EQ(Text::trim("   "), "");
}

TEST(Text, invalidUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(Text::toUtf32("a\xFF"
                            "b"),
              U"a\uFFFDb");
    EXPECT_EQ(Text::fromUtf32(U"\u00E9\U0001F44D"), "\xC3\xA9\xF0\x9F\x91\x8D");
    EXPECT_EQ(Text::fromUtf16(Text::toUtf16("\xC3\xA9t\xC3\xA9")), "\xC3\xA9t\xC3\xA9");
}
