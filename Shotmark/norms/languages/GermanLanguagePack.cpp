/*
 * Supplies the German rules: a word list for line ends, finished German messages, and the handling
 * of typographic quotation marks. The constructor passes the list-based rules to the base class
 * and the pack keeps no members of its own. appendQuoteIssues reports the same four marks that
 * normalizeTypography replaces, so a change to one set belongs in the other too.
 */
#include "Shotmark/norms/languages/GermanLanguagePack.h"

#include "Shotmark/norms/NormsText.h"

#include <array>

namespace Shotmark {

namespace {

// „ “ ‚ ‘
constexpr std::array<std::string_view, 4> germanQuotes{"\u201e", "\u201c", "\u201a", "\u2018"};

LatinScriptLanguagePack::Setup germanSetup() {
    return {
        .lowercaseAfterPunctuation = LowercaseAfterSentenceMark(U".?!", U"\u00e4\u00f6\u00fc\u00df"),
        .hangingWord = HangingWordPattern(
            {"der",      "die",     "das",   "dem",     "den",          "des",   "ein",       "eine",
             "einem",    "einen",   "einer", "eines",   "und",          "oder",  "aber",      "denn",
             "doch",     "sondern", "weil",  "dass",    "wenn",         "ob",    "als",       "wie",
             "damit",    "obwohl",  "bevor", "nachdem", "w\u00e4hrend", "seit",  "bis",       "falls",
             "sobald",   "an",      "auf",   "aus",     "bei",          "durch", "f\u00fcr",  "gegen",
             "hinter",   "in",      "mit",   "nach",    "neben",        "ohne",  "\u00fcber", "um",
             "unter",    "von",     "vor",   "zu",      "zum",          "zur",   "zwischen",  "ich",
             "du",       "er",      "sie",   "es",      "wir",          "ihr",   "mich",      "mir",
             "dich",     "dir",     "ihm",   "ihn",     "uns",          "euch",  "sich",      "mein",
             "meine",    "dein",    "deine", "sein",    "seine",        "unser", "unsere",    "euer",
             "eure",     "nicht",   "noch",  "auch",    "nur",          "sehr",  "schon",     "so",
             "am",       "im",      "vom",   "beim",    "ans",          "ins",   "aufs",      "ums",
             "f\u00fcrs"}),
        .previousSentenceSkip = U"-\u2014 \t\"",
        .messages = {.lowercaseAfterPunct =
                         "Kleinbuchstabe nach starker Interpunktion \u2014 Gro\u00dfbuchstabe erwartet",
                     .line2LowercaseAfterPunct =
                         "Zeile 2 beginnt mit Kleinbuchstabe nach starker Interpunktion",
                     .lowercaseAfterPrevSentence = "Kleinbuchstabe am Anfang nach Satzende",
                     .hangingWord =
                         "Semantischer Umbruch: Artikel, Pr\u00e4position oder Pronomen am Ende von Zeile 1",
                     .areLocalisationKeys = false},
    };
}

} // namespace

GermanLanguagePack::GermanLanguagePack() : LatinScriptLanguagePack(germanSetup()) {}

void GermanLanguagePack::appendQuoteIssues(std::string_view joinedText, const ValidationRules& rules,
                                           const MessageTranslator&, std::vector<ATAAIssue>& issues) const {
    // Despite its name, this switch also governs the German marks.
    if (!rules.checkFrenchQuotes) return;
    // The marks are searched as UTF-8 byte sequences, which cannot match in the middle of another
    // character.
    for (const auto quote : germanQuotes) {
        if (joinedText.find(quote) == std::string_view::npos) continue;
        issues.push_back(textWarning("Typografische Anf\u00fchrungszeichen durch gerade \"...\" ersetzen",
                                     "germanQuotes"));
        // One finding covers the whole text: „Hallo“ holds two of the listed marks but yields a
        // single warning.
        return;
    }
}

// Double marks become a straight double quote and single marks an apostrophe, so nested quotations
// stay distinguishable: „Er sagte ‚ja‘“ turns into "Er sagte 'ja'". Spaces are left as they are.
std::string GermanLanguagePack::normalizeTypography(std::string_view text) const {
    std::string normalized(text);
    NormsText::replaceAll(normalized, "\u201e", "\"");
    NormsText::replaceAll(normalized, "\u201c", "\"");
    NormsText::replaceAll(normalized, "\u201a", "'");
    NormsText::replaceAll(normalized, "\u2018", "'");
    return normalized;
}

} // namespace Shotmark
