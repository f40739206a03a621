/*
 * Supplies the Spanish data for the shared Latin-script checks and adds the rule that quotation
 * marks must be straight. The constructor hands the word list, sentence marks and messages to the
 * base class, whose check sequence calls back into appendQuoteIssues before its own checks.
 * Finding and fixing quotes are separate paths: the check searches with quotes_, while
 * normalizeTypography walks the spanishQuotes list.
 */
#include "Shotmark/norms/languages/SpanishLanguagePack.h"

#include "Shotmark/norms/NormsText.h"

#include <array>

namespace Shotmark {

namespace {

// « » “ ” „
constexpr std::array<std::string_view, 5> spanishQuotes{"\u00ab", "\u00bb", "\u201c", "\u201d", "\u201e"};

LatinScriptLanguagePack::Setup spanishSetup() {
    return {
        .lowercaseAfterPunctuation =
            LowercaseAfterSentenceMark(U".?!\u00bf\u00a1", U"\u00e1\u00e9\u00ed\u00f3\u00fa\u00fc\u00f1"),
        .hangingWord = HangingWordPattern({"el",         "la",
                                           "los",        "las",
                                           "un",         "una",
                                           "unos",       "unas",
                                           "del",        "al",
                                           "y",          "o",
                                           "ni",         "e",
                                           "u",          "pero",
                                           "sino",       "que",
                                           "de",         "en",
                                           "a",          "por",
                                           "para",       "con",
                                           "sin",        "sobre",
                                           "entre",      "hacia",
                                           "hasta",      "desde",
                                           "seg\u00fan", "durante",
                                           "mediante",   "ante",
                                           "bajo",       "tras",
                                           "como",       "m\u00e1s",
                                           "muy",        "tan",
                                           "ya",         "a\u00fan",
                                           "aun",        "me",
                                           "te",         "se",
                                           "le",         "lo",
                                           "nos",        "os",
                                           "les",        "mi",
                                           "tu",         "su",
                                           "mis",        "tus",
                                           "sus",        "este",
                                           "esta",       "estos",
                                           "estas",      "ese",
                                           "esa",        "esos",
                                           "esas",       "no",
                                           "si",         "cuando",
                                           "donde",      "porque",
                                           "pues",       "aunque",
                                           "mientras",   "tambi\u00e9n",
                                           "tampoco",    "adem\u00e1s",
                                           "solo",       "cada",
                                           "otro",       "otra",
                                           "otros",      "otras",
                                           "todo",       "toda",
                                           "todos",      "todas"}),
        .previousSentenceSkip = U"-\u2014 \t\"",
        .messages =
            {.lowercaseAfterPunct = "Min\u00fascula despu\u00e9s de puntuaci\u00f3n fuerte \u2014 se espera "
                                    "may\u00fascula",
             .line2LowercaseAfterPunct =
                 "L\u00ednea 2 empieza en min\u00fascula despu\u00e9s de puntuaci\u00f3n fuerte",
             .lowercaseAfterPrevSentence = "Min\u00fascula al inicio despu\u00e9s de fin de oraci\u00f3n",
             .hangingWord =
                 "Corte sem\u00e1ntico: art\u00edculo, preposici\u00f3n o pronombre al final de l\u00ednea 1",
             .areLocalisationKeys = false},
    };
}

// GuardedRegex is given owned strings, so the vector's range constructor makes one from each view.
std::vector<std::string> quoteFragments() {
    return {spanishQuotes.begin(), spanishQuotes.end()};
}

} // namespace

// The character class must name the same five marks as spanishQuotes. A mark found only in the
// class would be reported but left in place by normalizeTypography, and one found only in the list
// would be changed without a finding.
SpanishLanguagePack::SpanishLanguagePack()
    : LatinScriptLanguagePack(spanishSetup()),
      quotes_("[\u00ab\u00bb\u201c\u201d\u201e]", {}, quoteFragments()) {}

void SpanishLanguagePack::appendQuoteIssues(std::string_view joinedText, const ValidationRules& rules,
                                            const MessageTranslator&, std::vector<ATAAIssue>& issues) const {
    // The switch is tested first, so nothing is searched when the check is off. However many marks
    // the text holds, it gets one issue. The message is fixed Spanish text, which is why the
    // translator goes unused.
    if (rules.checkFrenchQuotes && quotes_.search(joinedText))
        issues.push_back(textWarning("Comillas tipogr\u00e1ficas \u00ab...\u00bb \u2014 usar \"...\" rectas",
                                     "spanishQuotes"));
}

std::string SpanishLanguagePack::normalizeTypography(std::string_view text) const {
    std::string normalized(text);
    // Opening and closing marks become the same straight quote, so «Hola» turns into "Hola" and
    // shrinks from 8 bytes to 6. The order of the marks does not matter, because the replacement
    // is not itself in the list. Spaces inside the quotes stay.
    for (const auto quote : spanishQuotes)
        NormsText::replaceAll(normalized, quote, "\"");
    return normalized;
}

} // namespace Shotmark
