/*
 * Supplies the French rules as word lists, patterns and message keys. frenchSetup hands the
 * list-based rules to the base class, and the constructor adds four patterns for the cedilla and
 * for elided words. Reporting and rewriting are separate paths: appendQuoteIssues only appends
 * findings, while normalizeTypography works on its own copy of the text.
 */
#include "Shotmark/norms/languages/FrenchLanguagePack.h"

#include "Shotmark/norms/NormsText.h"

namespace Shotmark {

namespace {

// The stems "qu" and "lorsqu" stand apart from the words because they match together with whatever
// follows the apostrophe, so a line ending in "qu'il" counts as well as one ending in "que". The
// ellipsis is not among the sentence marks.
LatinScriptLanguagePack::Setup frenchSetup() {
    return {
        .lowercaseAfterPunctuation =
            LowercaseAfterSentenceMark(U".?!", U"\u00e0\u00e2\u00e9\u00e8\u00ea\u00eb\u00ee\u00ef"
                                               U"\u00f4\u00f9\u00fb\u00fc\u0153\u00e7"),
        .hangingWord = HangingWordPattern(
            {"le",     "la",      "les",     "un",         "une",   "des",         "de",    "du",
             "au",     "aux",     "et",      "ou",         "ni",    "\u00e0",      "en",    "dans",
             "sur",    "par",     "pour",    "avec",       "que",   "qui",         "dont",  "o\u00f9",
             "ne",     "lui",     "me",      "te",         "se",    "y",           "leur",  "leurs",
             "nous",   "vous",    "\u00e7a", "mon",        "ma",    "mes",         "ton",   "ta",
             "tes",    "son",     "sa",      "ses",        "notre", "votre",       "nos",   "vos",
             "ce",     "cet",     "cette",   "ces",        "tout",  "toute",       "tous",  "toutes",
             "chaque", "aucun",   "aucune",  "mais",       "car",   "donc",        "si",    "tr\u00e8s",
             "plus",   "bien",    "avant",   "apr\u00e8s", "selon", "malgr\u00e9", "alors", "puis",
             "aussi",  "jamais",  "encore",  "sans",       "sous",  "vers",        "entre", "contre",
             "depuis", "pendant", "comme"},
            {"qu", "lorsqu"}),
        .previousSentenceSkip = U"-\u2014 \t\"\u00ab",
        .messages = {.lowercaseAfterPunct = "v.lowercaseAfterPunct",
                     .line2LowercaseAfterPunct = "v.line2LowercaseAfterPunct",
                     .lowercaseAfterPrevSentence = "v.lowercaseAfterPrevSentence",
                     .hangingWord = "v.hangingWord",
                     .areLocalisationKeys = true},
    };
}

} // namespace

// The three cedilla patterns are case-sensitive, like their fragments, so every match holds one.
// caCorrection_ takes "Ca va" but not "Car", where no word ends after the a. capitalCaCorrection_
// needs a lowercase letter after white space, or the end of the text: "CA va" matches, "CA VA"
// does not.
FrenchLanguagePack::FrenchLanguagePack()
    : LatinScriptLanguagePack(frenchSetup()), caWithoutCedilla_("\\bCa\\b|\\bCA\\b", {}, {"Ca", "CA"}),
      caCorrection_("\\bCa(?![A-Z\u00c0-\u00d6\u00d8-\u00de'])\\b", {}, {"Ca"}),
      capitalCaCorrection_("\\bCA(?=\\s+[a-z\u00e0-\u00f6\u00f8-\u00ff]|\\s*$)", {}, {"CA"}),
      elision_(
          "^\\s*(l[''][^\\s]*|d[''][^\\s]*|n[''][^\\s]*|s[''][^\\s]*|j[''][^\\s]*|c[''][^\\s]*|qu[''][^\\s]*|"
          "lorsqu[''][^\\s]*|puisqu[''][^\\s]*|jusqu[''][^\\s]*)\\b",
          {.caseInsensitive = true}) {}

void FrenchLanguagePack::appendQuoteIssues(std::string_view joinedText, const ValidationRules& rules,
                                           const MessageTranslator& translate,
                                           std::vector<ATAAIssue>& issues) const {
    const bool hasGuillemets = joinedText.find("\u00ab") != std::string_view::npos ||
                               joinedText.find("\u00bb") != std::string_view::npos;
    if (rules.checkFrenchQuotes && hasGuillemets)
        issues.push_back(textWarning(translate("v.frenchQuotes", {}), "frenchQuotes"));
    // This check is wider than the corrections, as it ignores what follows the word: "CA VA" is
    // reported here but normalizeTypography leaves it alone.
    if (rules.checkCaSansCedille && caWithoutCedilla_.search(joinedText))
        issues.push_back(textWarning(translate("v.caSansCedille", {}), "caSansCedille"));
}

bool FrenchLanguagePack::startsWithBindingWord(std::string_view line) const {
    // The apostrophe is part of each alternative, so "l'ami" binds to the line before and "lui"
    // does not.
    return elision_.search(NormsText::trimSpacesAndTabs(line));
}

std::string FrenchLanguagePack::normalizeTypography(std::string_view text) const {
    std::string normalized(text);
    NormsText::replaceAll(normalized, "\u00ab", "\"");
    NormsText::replaceAll(normalized, "\u00bb", "\"");
    NormsText::replaceAll(normalized, "\" ", "\"");
    NormsText::replaceAll(normalized, " \"", "\"");
    // The lookahead consumes nothing, so only the two letters are replaced and the text behind
    // them stays.
    caCorrection_.replaceAllIn(normalized, "\u00c7a");
    capitalCaCorrection_.replaceAllIn(normalized, "\u00c7A");
    return normalized;
}

} // namespace Shotmark
