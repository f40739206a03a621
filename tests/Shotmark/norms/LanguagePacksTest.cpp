/*
 * Checks how languagePack picks a pack from a tag, then what the English, German, Spanish and
 * Arabic packs report and rewrite. The table tests run through expectFindings, which has
 * packFindings join the two lines and query the pack, and through expectNormalized for rewritten
 * typography. Findings are compared whole, with key, message and level, so a reworded message
 * fails here. The expected findings of English, German and Spanish are shared constants, while the
 * Arabic ones live in their test.
 */
#include "Shotmark/norms/languages/SubtitleLanguagePack.h"

#include "PackFindings.h"

#include <gtest/gtest.h>

using namespace Shotmark;
using NormsTest::PackFinding;
using NormsTest::packFindings;
using Level = ATAAIssue::Level;
using Findings = std::vector<PackFinding>;

namespace {

const SubtitleLanguagePack& english() {
    return languagePack("en");
}
const SubtitleLanguagePack& german() {
    return languagePack("de");
}
const SubtitleLanguagePack& spanish() {
    return languagePack("es");
}
const SubtitleLanguagePack& arabic() {
    return languagePack("ar");
}

// An empty findings list is an expectation too: the pack must stay silent on those lines.
struct Case {
    std::string_view line1;
    std::string_view line2;
    Findings findings;
};

// The lists must agree in order as well as in content. One previous entry serves the whole table,
// so cases that need another one go in a separate call.
void expectFindings(const SubtitleLanguagePack& pack, const std::vector<Case>& cases,
                    const SubtitleEntry* previous = nullptr) {
    for (const auto& c : cases)
        EXPECT_EQ(packFindings(pack, c.line1, c.line2, previous), c.findings) << c.line1 << " / " << c.line2;
}

void expectNormalized(const SubtitleLanguagePack& pack,
                      const std::vector<std::pair<std::string_view, std::string_view>>& cases) {
    for (const auto& [text, normalized] : cases)
        EXPECT_EQ(pack.normalizeTypography(text), normalized) << text;
}

// The level is left out in these constants and falls back to PackFinding's default, warning. The
// messages are full sentences in the pack's own language, not "v." keys like the Arabic ones.
const PackFinding englishLowercase{"lowercaseAfterPunct",
                                   "Lowercase after strong punctuation \u2014 capital expected"};
const PackFinding englishLine2{"line2LowercaseAfterPunct",
                               "Line 2 starts lowercase after strong punctuation"};
const PackFinding englishHanging{"hangingWord",
                                 "Semantic break: article, preposition or pronoun at end of line 1"};
const PackFinding germanQuotes{"germanQuotes",
                               "Typografische Anf\u00fchrungszeichen durch gerade \"...\" ersetzen"};
const PackFinding germanLowercase{
    "lowercaseAfterPunct", "Kleinbuchstabe nach starker Interpunktion \u2014 Gro\u00dfbuchstabe erwartet"};
const PackFinding germanHanging{
    "hangingWord", "Semantischer Umbruch: Artikel, Pr\u00e4position oder Pronomen am Ende von Zeile 1"};
const PackFinding spanishQuotes{"spanishQuotes",
                                "Comillas tipogr\u00e1ficas \u00ab...\u00bb \u2014 usar \"...\" rectas"};
const PackFinding spanishLowercase{
    "lowercaseAfterPunct",
    "Min\u00fascula despu\u00e9s de puntuaci\u00f3n fuerte \u2014 se espera may\u00fascula"};
const PackFinding spanishHanging{
    "hangingWord",
    "Corte sem\u00e1ntico: art\u00edculo, preposici\u00f3n o pronombre al final de l\u00ednea 1"};

} // namespace

// The part before the hyphen decides, whatever its case: "EN-us" gives "en", and "ar-" gives "ar".
// An underscore does not separate, so "en_US" matches no pack and falls back to French, as do an
// unknown language, an empty tag and the empty prefix of "-en".
TEST(LanguagePacks, areFoundByTagThenByLowerCasePrefixWithFrenchAsFallback) {
    const auto& french = languagePack("fr");
    const std::vector<std::pair<std::string_view, const SubtitleLanguagePack*>> cases = {
        {"fr-FR", &french}, {"EN-us", &english()}, {"de-AT", &german()}, {"ar", &arabic()},
        {"Es", &spanish()}, {"en_US", &french},    {"it-IT", &french},   {"", &french},
        {"-en", &french},   {"ar-", &arabic()},
    };
    // Addresses are compared, so languagePack must hand out the same object on each call, not an
    // equal copy.
    for (const auto& [tag, pack] : cases)
        EXPECT_EQ(&languagePack(tag), pack) << tag;
}

// Arabic is the one pack of the five that reads from right to left.
TEST(LanguagePacks, haveTheirShortValues) {
    struct Values {
        std::string_view tag, displayName, language, country;
        bool rightToLeft;
    };
    for (const auto& v :
         std::vector<Values>{{"fr", "Fran\u00e7ais", "0F", "FRA", false},
                             {"en", "English", "09", "GBR", false},
                             {"de", "Deutsch", "08", "DEU", false},
                             {"es", "Espa\u00f1ol", "0A", "ESP", false},
                             {"ar", "\u0627\u0644\u0639\u0631\u0628\u064a\u0629", "7E", "TUN", true}}) {
        const auto& pack = languagePack(v.tag);
        EXPECT_EQ(pack.displayName(), v.displayName);
        EXPECT_EQ(pack.ebuLanguageCode(), v.language);
        EXPECT_EQ(pack.ebuCountryCode(), v.country);
        EXPECT_EQ(pack.isRightToLeft(), v.rightToLeft);
    }
}

TEST(EnglishLanguagePack, findsCapitalsAndHangingWordsInFixedEnglish) {
    expectFindings(english(), {
                                  {"Yes. no", "", {englishLowercase}},
                                  {"Yes. \u00e9lan", "", {}},
                                  {"It was late.", "\u00e9lan was gone", {englishLine2}},
                                  {"I went to the", "store", {englishHanging}},
                                  {"Then I", "left", {englishHanging}},
                                  {"Then i", "left", {englishHanging}},
                                  {"I went", "to the store", {}},
                                  {"\u201cQuoted\u201d and \u00abquoted\u00bb", "", {}},
                              });
    // The opening dash, space and quote of "- \"and then?" are skipped before the first letter is
    // judged, so the small "a" is what follows the full stop of "It ended."
    const auto previous = NormsTest::entryWithLines({"It ended."});
    expectFindings(english(),
                   {{"- \"and then?",
                     "",
                     {{"lowercaseAfterPrevSentence", "Lowercase at start of entry after sentence end"}}}},
                   &previous);
}

// The rewriting side keeps the same limits as the findings: quotes are returned as they came, an
// accented letter after a full stop is not raised, and neither three dots nor a double space leads
// to a capital. The pack has no binding word for "the" at the start of a line.
TEST(EnglishLanguagePack, leavesTypographyAloneAndCapitalisesPlainLetters) {
    expectNormalized(english(), {{"\u201cHi\u201d, \u00abyes\u00bb", "\u201cHi\u201d, \u00abyes\u00bb"}});
    EXPECT_EQ(english().fixCapitalization("Yes. no"), "Yes. No");
    EXPECT_EQ(english().fixCapitalization("Wait... no"), "Wait... no");
    EXPECT_EQ(english().fixCapitalization("Yes.  no"), "Yes.  no");
    EXPECT_EQ(english().fixCapitalization("Yes. \u00e9lan"), "Yes. \u00e9lan");
    EXPECT_FALSE(english().startsWithBindingWord("the end"));
}

// Double and single typographic quotes share one key, and straight quotes and the apostrophe of
// "geht's" pass. "Die" hangs like "die", so case is ignored. The last case fixes the order, quotes
// before capitals, and shows that the sentence check works inside a quotation.
TEST(GermanLanguagePack, findsTypographicQuotesCapitalsAndHangingWords) {
    expectFindings(german(), {
                                 {"\u201eHallo\u201c", "", {germanQuotes}},
                                 {"\u201aja\u2018", "", {germanQuotes}},
                                 {"Er sagt \"ja\", geht's?", "", {}},
                                 {"Ja. \u00fcber", "", {germanLowercase}},
                                 {"Er geht in die", "Schule.", {germanHanging}},
                                 {"Er sieht Die", "Schule.", {germanHanging}},
                                 {"\u201eJa. nein\u201c", "", {germanQuotes, germanLowercase}},
                             });
}

// Double marks become a straight double quote and single marks a straight apostrophe, so the two
// kinds stay distinct.
TEST(GermanLanguagePack, straightensQuotesAndCapitalisesUmlautsAndSharpS) {
    expectNormalized(german(),
                     {{"\u201eHallo\u201c", "\"Hallo\""}, {"\u201aja\u2018", "'ja'"}, {"geht's", "geht's"}});
    EXPECT_EQ(german().fixCapitalization("Ja. \u00fcber! \u00df"), "Ja. \u00dcber! SS");
}

TEST(SpanishLanguagePack, findsQuotesCapitalsAfterOpeningMarksAndHangingWords) {
    expectFindings(spanish(), {
                                  {"Hola. qu\u00e9 tal", "", {spanishLowercase}},
                                  {"\u00a1 ay", "", {spanishLowercase}},
                                  {"\u00bf qu\u00e9", "", {spanishLowercase}},
                                  {"\u00bfqu\u00e9?", "", {}},
                                  {"\u00abHola\u00bb", "", {spanishQuotes}},
                                  {"Dijo \u201cs\u00ed\u201d", "", {spanishQuotes}},
                                  {"Voy a la", "escuela.", {spanishHanging}},
                                  {"T\u00fa y", "yo.", {spanishHanging}},
                              });
}

// Guillemets, curly quotes and low quotes all end up as the same straight double quote.
TEST(SpanishLanguagePack, straightensQuotesAndCapitalisesAfterEveryMark) {
    expectNormalized(spanish(), {{"\u00abHola\u00bb", "\"Hola\""},
                                 {"\u201cs\u00ed\u201d \u201eno\u201c", "\"s\u00ed\" \"no\""}});
    EXPECT_EQ(spanish().fixCapitalization("Hola. qu\u00e9 tal"), "Hola. Qu\u00e9 tal");
    EXPECT_EQ(spanish().fixCapitalization("\u00a1 ay \u00bf \u00f1o\u00f1o"),
              "\u00a1 Ay \u00bf \u00d1o\u00f1o");
}

// Key and message do not always share a name here: harakatDetected goes with "v.harakat", and
// hangingWord with "v.hangingWordArabic". Diacritics and Latin punctuation are mere information,
// the rest are warnings.
TEST(ArabicLanguagePack, findsQuotesDiacriticsLatinPunctuationAndBreaks) {
    const PackFinding quotes{"arabicQuotes", "v.arabicQuotes", Level::warning};
    const PackFinding harakat{"harakatDetected", "v.harakat", Level::info};
    const PackFinding latin{"latinPunctInArabic", "v.latinPunctInArabic", Level::info};
    const PackFinding hanging{"hangingWord", "v.hangingWordArabic", Level::warning};
    const PackFinding binding{"bindingWord", "v.bindingWordArabic", Level::warning};
    expectFindings(
        arabic(),
        {
            {"\u0645\u0631\u062d\u0628\u0627, \u0635\u062f\u064a\u0642\u064a", "", {latin}},
            {"\u0645\u0631\u062d\u0628\u0627 ?", "", {latin}},
            {"Hello, world; ok?", "", {}},
            {"\u0645\u064e\u0631\u0651\u062d\u0628\u0627", "", {harakat}},
            {"\u00ab\u0645\u0631\u062d\u0628\u0627\u00bb", "", {quotes}},
            {"\u2018\u0646\u0639\u0645\u2019", "", {quotes}},
            {"\u0630\u0647\u0628\u062a \u0641\u064a",
             "\u0645\u0646 \u0627\u0644\u0628\u064a\u062a",
             {hanging}},
            {"\u0630\u0647\u0628\u062a", "  \u0645\u0646 \u0627\u0644\u0628\u064a\u062a", {binding}},
            {"\u0630\u0647\u0628\u062a", "\u0645\u0646\u0630 \u0623\u0645\u0633", {}},
            {"\u0630\u0647\u0628\u062a \u0641\u064a", "", {}},
        });
    ValidationRules quotesOff;
    quotesOff.checkFrenchQuotes = false;
    EXPECT_EQ(
        packFindings(arabic(), "\u00ab\u0645\u064e\u0631\u062d\u0628\u0627\u00bb", "", nullptr, quotesOff),
        Findings{});
}

TEST(ArabicLanguagePack, stripsDiacriticsAndWritesArabicPunctuation) {
    expectNormalized(
        arabic(), {
                      {"\u0645\u064e\u0631\u0651\u062d\u0628\u0627\u0670", "\u0645\u0631\u062d\u0628\u0627"},
                      {"\u0645\u0631\u062d\u0628\u0627, \u0646\u0639\u0645; \u0644\u0627?",
                       "\u0645\u0631\u062d\u0628\u0627\u060c \u0646\u0639\u0645\u061b \u0644\u0627\u061f"},
                      {"Hello, world?", "Hello\u060c world\u061f"},
                      {"\u00abx\u00bb \u201cy\u201d \u201ez \u2018w\u2019", "\"x\" \"y\" \"z \u2018w\u2019"},
                  });
    // Arabic has no letter case, and the pack leaves Latin letters alone as well.
    EXPECT_EQ(arabic().fixCapitalization("abc. def"), "abc. def");
    // Spaces before a binding word and after a hanging word are skipped, as in the other packs
    // that know such words.
    EXPECT_TRUE(
        arabic().startsWithBindingWord("  \u0639\u0644\u0649 \u0627\u0644\u0637\u0627\u0648\u0644\u0629"));
    EXPECT_FALSE(arabic().startsWithBindingWord("\u0645\u0646\u0630 \u0623\u0645\u0633"));
    EXPECT_TRUE(arabic().endsWithHangingWord("\u0630\u0647\u0628\u062a \u0625\u0644\u0649  "));
}
