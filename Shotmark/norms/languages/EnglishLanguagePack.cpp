/*
 * Supplies the English data for checks that LatinScriptLanguagePack carries out. englishSetup
 * gathers the sentence marks, the function words, the characters to skip and the messages; the
 * constructor passes them to the base and adds nothing.
 */
#include "Shotmark/norms/languages/EnglishLanguagePack.h"

namespace Shotmark {

namespace {

// Designated initialisers have to follow the order in which Setup declares its fields. The
// messages are finished English sentences, hence areLocalisationKeys is false; the one flag covers
// all four, so keys and sentences cannot be mixed here.
LatinScriptLanguagePack::Setup englishSetup() {
    return {
        .lowercaseAfterPunctuation = LowercaseAfterSentenceMark(U".?!", U""),
        .hangingWord = HangingWordPattern(
            {"a",     "an",    "the",   "in",    "on",    "at",     "by",    "for",   "to",    "of",
             "or",    "and",   "but",   "if",    "so",    "as",     "is",    "it",    "he",    "we",
             "no",    "do",    "my",    "up",    "us",    "am",     "be",    "I",     "not",   "nor",
             "yet",   "its",   "his",   "her",   "our",   "has",    "had",   "was",   "are",   "the",
             "this",  "that",  "from",  "with",  "into",  "than",   "when",  "will",  "each",  "very",
             "been",  "have",  "were",  "does",  "your",  "some",   "over",  "also",  "more",  "just",
             "only",  "such",  "much",  "most",  "both",  "then",   "them",  "they",  "their", "what",
             "which", "where", "while", "would", "could", "should", "about", "after", "being", "other",
             "these", "those", "under", "until", "shall", "might",  "there", "every", "since", "still",
             "never", "often", "whose", "among", "along", "above",  "below"}),
        .previousSentenceSkip = U"-\u2014 \t\"",
        .messages = {.lowercaseAfterPunct = "Lowercase after strong punctuation \u2014 capital expected",
                     .line2LowercaseAfterPunct = "Line 2 starts lowercase after strong punctuation",
                     .lowercaseAfterPrevSentence = "Lowercase at start of entry after sentence end",
                     .hangingWord = "Semantic break: article, preposition or pronoun at end of line 1",
                     .areLocalisationKeys = false},
    };
}

} // namespace

// A free function builds the setup because the base is constructed before any member of this class
// exists.
EnglishLanguagePack::EnglishLanguagePack() : LatinScriptLanguagePack(englishSetup()) {}

} // namespace Shotmark
