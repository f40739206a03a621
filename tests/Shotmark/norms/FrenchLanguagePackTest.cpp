/*
 * Checks the French pack three ways: the findings it reports on a pair of lines, the texts it
 * rewrites, and its answers about where a line may break. The findings pass through keysOf, which
 * calls the shared packFindings helper and boils each finding down to its key, after checking that
 * it is a warning with the expected message. The rewriting and line-break tests call the pack
 * directly. All of them reach the pack through languagePack("fr"), so the lookup is exercised as
 * well.
 */
#include "Shotmark/norms/languages/FrenchLanguagePack.h"
#include "Shotmark/norms/languages/SubtitleLanguagePack.h"

#include "PackFindings.h"

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

using NormsTest::entryWithLines;

const SubtitleLanguagePack& french() {
    return languagePack("fr");
}

using Keys = std::vector<std::string>;

// The French findings are warnings whose message is their key's localisation key.
Keys keysOf(std::string_view line1, std::string_view line2 = {}, const SubtitleEntry* previous = nullptr,
            const ValidationRules& rules = {}) {
    Keys keys;
    for (const auto& finding : NormsTest::packFindings(french(), line1, line2, previous, rules)) {
        EXPECT_EQ(finding.level, ATAAIssue::Level::warning);
        EXPECT_EQ(finding.message, "v." + finding.key);
        keys.push_back(finding.key);
    }
    return keys;
}

} // namespace

TEST(FrenchLanguagePack, hasItsShortValues) {
    EXPECT_EQ(french().displayName(), "Fran\u00e7ais");
    EXPECT_EQ(french().ebuLanguageCode(), "0F");
    EXPECT_EQ(french().ebuCountryCode(), "FRA");
    EXPECT_FALSE(french().isRightToLeft());
}

TEST(FrenchLanguagePack, findsItsTypographyIssuesInOrder) {
    const auto bonjour = entryWithLines({"Bonjour."});
    const auto attends = entryWithLines({"Attends\u2026"});
    // The check against the previous entry has to read its last line and look past trailing
    // spaces: here the sentence mark is in "ce soir ?  ", while the first line has none.
    const auto twoLines = entryWithLines({"Tu viens", "ce soir ?  "});
    struct Case {
        std::string_view line1;
        std::string_view line2;
        const SubtitleEntry* previous;
        Keys keys;
    };
    // The near misses matter as much as the hits. "Canada, Cap" shows that "Ca" must be a whole
    // word, three dots do not end a sentence, and a hanging word needs a second line to hang from.
    // "qu'il" hangs with the straight apostrophe but not with U+2019.
    const std::vector<Case> cases = {
        {"Ca va ?", "", nullptr, {"caSansCedille"}},
        {"CA VA", "", nullptr, {"caSansCedille"}},
        {"Ca'", "", nullptr, {"caSansCedille"}},
        {"Canada, Cap", "", nullptr, {}},
        {"\u00ab Ca \u00bb", "", nullptr, {"frenchQuotes", "caSansCedille"}},
        {"Oui. non", "", nullptr, {"lowercaseAfterPunct"}},
        {"Oui ! non", "", nullptr, {"lowercaseAfterPunct"}},
        {"Oui... non", "", nullptr, {}},
        {"Oui. \u00c9lise", "", nullptr, {}},
        {"Tr\u00e8s bon", "Oui. \u00e0 demain", nullptr, {"lowercaseAfterPunct"}},
        {"Il est parti.", "et revient", nullptr, {"line2LowercaseAfterPunct"}},
        {"Il est parti...", "et revient", nullptr, {}},
        {"Il est parti.", "\u00e9videmment", nullptr, {"line2LowercaseAfterPunct"}},
        {"- et toi ?", "", &bonjour, {"lowercaseAfterPrevSentence"}},
        {"\u00ab\"\u2014 et toi ?", "", &bonjour, {"frenchQuotes", "lowercaseAfterPrevSentence"}},
        {"- et toi ?", "", &attends, {}},
        {"et toi ?", "", &twoLines, {"lowercaseAfterPrevSentence"}},
        {"Je pense que", "tu as raison.", nullptr, {"hangingWord"}},
        {"Je pense que", "", nullptr, {}},
        {"Il a dit qu'il", "viendrait.", nullptr, {"hangingWord"}},
        {"Il a dit qu\u2019il", "viendrait.", nullptr, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keysOf(c.line1, c.line2, c.previous), c.keys) << c.line1 << " / " << c.line2;
}

TEST(FrenchLanguagePack, followsItsSwitches) {
    ValidationRules rules;
    rules.checkFrenchQuotes = false;
    EXPECT_EQ(keysOf("\u00ab Ca \u00bb", "", nullptr, rules), Keys{"caSansCedille"});
    // Back to the defaults, so that the next expectation has one switch off and not two.
    rules = {};
    rules.checkCaSansCedille = false;
    EXPECT_EQ(keysOf("\u00ab Ca \u00bb", "", nullptr, rules), Keys{"frenchQuotes"});
    rules = {};
    rules.checkLowercaseAfterPunct = false;
    rules.checkHangingWord = false;
    const auto bonjour = entryWithLines({"Bonjour."});
    EXPECT_EQ(keysOf("Oui. non et", "ok. et", &bonjour, rules), Keys{});
}

// What is reported and what is rewritten differ: "CA VA" and "Ca'" give a finding in the test
// above but stay unchanged here, while "CA va" and a "CA" at the end of the text get their
// cedilla.
TEST(FrenchLanguagePack, normalisesQuotesAndCedillas) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Ca va ?", "\u00c7a va ?"},
        {"CA va", "\u00c7A va"},
        {"Il dit CA", "Il dit \u00c7A"},
        {"CA VA", "CA VA"},
        {"Canada et Cap", "Canada et Cap"},
        {"Ca'", "Ca'"},
        {"\u00ab Bonjour \u00bb", "\"Bonjour\""},
        {"Il dit \u00ab oui \u00bb et part", "Il dit\"oui\"et part"},
    };
    for (const auto& [text, normalized] : cases)
        EXPECT_EQ(french().normalizeTypography(text), normalized) << text;
}

TEST(FrenchLanguagePack, capitalisesAfterSentenceEnds) {
    EXPECT_EQ(french().fixCapitalization("Oui. non! peut-\u00eatre? oui"), "Oui. Non! Peut-\u00eatre? Oui");
    EXPECT_EQ(french().fixCapitalization("Oui. \u00e0 demain. \u0153uvre"), "Oui. \u00c0 demain. \u0152uvre");
    EXPECT_EQ(french().fixCapitalization("Oui... non"), "Oui... non");
    EXPECT_EQ(french().fixCapitalization("Oui.  non"), "Oui.  non");
}

TEST(FrenchLanguagePack, judgesLineBreaks) {
    EXPECT_TRUE(french().endsWithHangingWord("Je pense que"));
    EXPECT_TRUE(french().endsWithHangingWord("Il ressemble \u00c0  "));
    EXPECT_FALSE(french().endsWithHangingWord("Il ressemble"));
    EXPECT_TRUE(french().startsWithBindingWord("  l'homme est l\u00e0"));
    EXPECT_TRUE(french().startsWithBindingWord("Jusqu'ici"));
    EXPECT_FALSE(french().startsWithBindingWord("l\u2019homme est l\u00e0"));
    EXPECT_FALSE(french().startsWithBindingWord("la maison"));
}
