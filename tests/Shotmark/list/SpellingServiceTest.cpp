/*
 * Checks the spelling service's word ranges and its choice of dictionary by language tag. The
 * cases use the shared instance, which needs real dictionaries installed, while a separate
 * instance with a folder that does not exist covers their absence.
 */
#include "Shotmark/list/SpellingService.h"

#include <gtest/gtest.h>

using namespace Shotmark;
using Range = SpellingService::Range;

TEST(SpellingServiceTest, UnderlinesMisspeltWordsOfEachLanguage) {
    auto& spelling = SpellingService::shared();
    struct Case {
        const char* language;
        const char* text;
        std::vector<Range> expected;
    };
    // Ranges are start and length in characters: "Bonjour, je suis " is 17 long, so the misspelt
    // word is {17, 7}.
    const std::vector<Case> cases{
        {"fr-FR", "Bonjour, je suis arrivvé hier.", {{17, 7}}},
        {"fr-FR", "L\u2019homme qu\u2019il aime est l\u00e0.", {}},
        {"fr", "Il a 42 ans !", {}},
        {"en-US", "I have recieved the letter", {{7, 8}}},
        {"en", "It\u2019s fine, isn't it?", {}},
        {"de-DE", "Guten Morgen, Strase", {{14, 6}}},
        {"es", "Buenos d\u00edas, amigo", {}},
        // An emoji before the word counts as one character.
        {"en", "\U0001F600 helo", {{2, 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + ": " + c.text);
        // Without a dictionary nothing is underlined, so the cases that expect no ranges would
        // pass without testing anything.
        ASSERT_TRUE(spelling.hasDictionary(c.language));
        EXPECT_EQ(spelling.misspelledWords(c.text, c.language), c.expected);
    }
}

TEST(SpellingServiceTest, AMissingDictionaryUnderlinesNothing) {
    SpellingService spelling("/nonexistent/dictionaries");
    EXPECT_FALSE(spelling.hasDictionary("fr-FR"));
    EXPECT_TRUE(spelling.misspelledWords("arrivvé xqzt", "fr-FR").empty());
}

TEST(SpellingServiceTest, LanguageTagsPickTheirPackDictionary) {
    EXPECT_EQ(SpellingService::dictionaryName("fr-CA"), "fr_FR");
    EXPECT_EQ(SpellingService::dictionaryName("EN-gb"), "en_US");
    EXPECT_EQ(SpellingService::dictionaryName("de"), "de_DE");
    EXPECT_EQ(SpellingService::dictionaryName("es-MX"), "es_ES");
    EXPECT_EQ(SpellingService::dictionaryName("ar"), "ar");
    // A language with no dictionary of its own falls back to French.
    EXPECT_EQ(SpellingService::dictionaryName("ja-JP"), "fr_FR");
}
