/*
 * Pins where ATAAFixer splits a text, given a limit on the characters of a line. The three
 * functions answer differently: bestLineBreak gives a LineBreak whose second line may be absent,
 * pyramidLineBreak gives no pair at all when it cannot split, and wordWrap gives as many lines as
 * it needs. One French sentence goes through the first two, which break it at different words.
 */
#include "Shotmark/norms/ATAAFixer.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Shotmark;
using ATAAFixer::LineBreak;
using Pair = std::optional<std::pair<std::string, std::string>>;

namespace Shotmark::ATAAFixer {
// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of LineBreak. The placeholder tells an absent second line from an empty one in a failure
// message.
void PrintTo(const LineBreak& lineBreak, std::ostream* out) {
    *out << "[" << lineBreak.line1 << "] / [" << lineBreak.line2.value_or("<none>") << "]";
}
} // namespace Shotmark::ATAAFixer

namespace {

LineBreak twoLines(std::string line1, std::string line2) {
    return {std::move(line1), std::move(line2)};
}
// The second line is absent here, which does not compare equal to an empty string.
LineBreak oneLine(std::string line) {
    return {std::move(line), std::nullopt};
}

} // namespace

TEST(LineBreaking, breaksAfterSentencesClausesOrAtTheCleanestBalancedPlace) {
    struct Case {
        const char* why;
        std::string text;
        std::int64_t maxChars;
        LineBreak expected;
    };
    // The lengths decide most rows. After "Il est là." 43 characters would remain for a limit of
    // 40, so the break waits for the next sentence end; after the colon 31 would remain for 30, so
    // the comma is used. In "aaaa b ccc" the spaces stand at 4 and 6, equally far from the middle
    // of 10, and the earlier one wins. "aaaa bbbb" is 9 characters, exactly two lines of 4 and the
    // space between. The last row uses a limit whose double would overflow.
    const std::vector<Case> cases = {
        {"balanced, moved forward to a clean break",
         "Je suis all\u00e9 au march\u00e9 ce matin et j'ai achet\u00e9 des pommes.", 40,
         twoLines("Je suis all\u00e9 au march\u00e9 ce matin", "et j'ai achet\u00e9 des pommes.")},
        {"after a sentence", "Il est parti hier. Nous ne l'avons pas revu depuis ce jour.", 40,
         twoLines("Il est parti hier.", "Nous ne l'avons pas revu depuis ce jour.")},
        {"the first sentence end would leave line 2 too long",
         "Il est l\u00e0. Nous partons. Tout de suite, sans attendre.", 40,
         twoLines("Il est l\u00e0. Nous partons.", "Tout de suite, sans attendre.")},
        {"after a clause when the colon leaves line 2 too long",
         "Elle a dit : je viens, puis elle est partie.", 30,
         twoLines("Elle a dit : je viens,", "puis elle est partie.")},
        {"never after the first word; moved back off a hanging word",
         "\u00c9coute, je crois que nous devrions partir maintenant.", 40,
         twoLines("\u00c9coute, je crois que nous devrions", "partir maintenant.")},
        {"the clause would make line 1 too long", "Je pense que tu as raison sur toute la ligne, vraiment.",
         40, twoLines("Je pense que tu as raison", "sur toute la ligne, vraiment.")},
        {"a tie goes to the earlier split", "aaaa b ccc", 9, twoLines("aaaa", "b ccc")},
        {"a text that fits", "  Oui   d'accord ", 40, oneLine("Oui   d'accord")},
        {"one word too long", "Anticonstitutionnellement", 10, oneLine("Anticonstitutionnellement")},
        {"two words, one too long", "Oui anticonstitutionnellement", 10,
         oneLine("Oui anticonstitutionnellement")},
        {"a sentence end before the word's one final line break",
         "Il est parti hier.\n Nous ne l'avons pas revu depuis ce jour.", 40,
         twoLines("Il est parti hier.\n", "Nous ne l'avons pas revu depuis ce jour.")},
        {"no sentence end before two line breaks",
         "Il est parti hier.\n\n Nous ne l'avons pas revu depuis ce jour.", 40,
         twoLines("Il est parti hier.\n\n Nous ne l'avons", "pas revu depuis ce jour.")},
        {"twice the limit and the space between, once the inner space is single", "aaaa  bbbb", 4,
         twoLines("aaaa", "bbbb")},
        {"longer than both lines can hold", " aaaa bbbb  cccc dddd ", 4, oneLine("aaaa bbbb  cccc dddd")},
        {"a limit too large to double", "aaaa bbbb", std::numeric_limits<std::int64_t>::max(),
         oneLine("aaaa bbbb")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ATAAFixer::bestLineBreak(c.text, c.maxChars), c.expected) << c.why;
}

TEST(LineBreaking, buildsPyramidsWithCleanBreaksFirst) {
    // The first line is the shorter one here, 22 characters over 35, where bestLineBreak gives 31
    // over 26.
    EXPECT_EQ(ATAAFixer::pyramidLineBreak(
                  "Je suis all\u00e9 au march\u00e9 ce matin et j'ai achet\u00e9 des pommes.", 40),
              Pair({"Je suis all\u00e9 au march\u00e9", "ce matin et j'ai achet\u00e9 des pommes."}));
    // A text well within the limit is split all the same, while bestLineBreak leaves such a text
    // on one line.
    EXPECT_EQ(ATAAFixer::pyramidLineBreak("Oui d'accord", 40), Pair({"Oui", "d'accord"}));
    EXPECT_EQ(ATAAFixer::pyramidLineBreak("Oui", 40), std::nullopt);
    // There is a space to split at, but the first word has 25 letters for a limit of 10.
    EXPECT_EQ(ATAAFixer::pyramidLineBreak("Anticonstitutionnellement oui", 10), std::nullopt);
}

TEST(LineBreaking, usesTheLanguageOfThePack) {
    const auto& english = languagePack("en");
    const std::string text = "We will meet at the station around noon today.";
    EXPECT_EQ(ATAAFixer::bestLineBreak(text, 40, english),
              twoLines("We will meet at the station", "around noon today."));
    EXPECT_EQ(ATAAFixer::bestLineBreak(text, 40),
              twoLines("We will meet at the", "station around noon today."));
}

TEST(LineBreaking, wrapsLongTextsIntoLinesOfSimilarLength) {
    const std::string text = "Ceci est un texte assez long pour \u00eatre coup\u00e9 en plusieurs lignes par "
                             "le retour automatique \u00e0 "
                             "la ligne.";
    // The text has 102 characters, one more than two lines of 50 and a space can hold, so it takes
    // three. They come out at 33, 34 and 33; filling each line in turn would have made the first
    // 47 long.
    EXPECT_EQ(ATAAFixer::wordWrap(text, 50),
              (std::vector<std::string>{"Ceci est un texte assez long pour",
                                        "\u00eatre coup\u00e9 en plusieurs lignes par",
                                        "le retour automatique \u00e0 la ligne."}));
    const std::string thirty(30, 'x');
    EXPECT_EQ(ATAAFixer::wordWrap(thirty + " " + thirty, 50), (std::vector<std::string>{thirty, thirty}));
    EXPECT_EQ(ATAAFixer::wordWrap(" court ", 50), (std::vector<std::string>{"court"}));
    // A single word over the limit is kept whole, never cut.
    EXPECT_EQ(ATAAFixer::wordWrap(std::string(60, 'y'), 50),
              (std::vector<std::string>{std::string(60, 'y')}));
}
