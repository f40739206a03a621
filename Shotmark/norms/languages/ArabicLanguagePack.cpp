/*
 * Checks and normalises Arabic subtitle text with patterns that belong to the pack.
 * typographyIssues searches the joined text for unwanted marks and the two lines for a bad break,
 * and words its findings through the translator it is given. normalizeTypography repairs what can
 * be replaced character by character; a bad line break is only reported. The two line predicates
 * use the same patterns as the findings, so both give the same verdict on a line.
 */
#include "Shotmark/norms/languages/ArabicLanguagePack.h"

#include "Shotmark/norms/NormsText.h"

#include <array>

namespace Shotmark {

namespace {

using Level = ATAAIssue::Level;

// « » “ ” „ become straight quotes; the single marks ‚ ‘ ’ are flagged but kept.
constexpr std::array<std::string_view, 5> straightenedQuotes{"\u00ab", "\u00bb", "\u201c", "\u201d",
                                                             "\u201e"};

} // namespace

// The Latin punctuation pattern needs a character from U+0600 to U+06FF first, with optional white
// space between: a comma after an Arabic letter is found, the one in "1,5" is not. Diacritics lie
// in that same range, so a vowelled letter before the comma still counts. The closing \b of the
// binding word pattern demands a whole word: U+0645 U+0646 does not match the start of U+0645
// U+0646 U+0630.
ArabicLanguagePack::ArabicLanguagePack()
    : quotes_("[\u00ab\u00bb\u201c\u201d\u201e\u201a\u2018\u2019]"), diacritics_("[\u064b-\u065f\u0670]"),
      latinPunctuation_("[\u0600-\u06ff]\\s*[,;?]"), hangingWord_({"\u0641\u064a",
                                                                   "\u0645\u0646",
                                                                   "\u0639\u0644\u0649",
                                                                   "\u0625\u0644\u0649",
                                                                   "\u0639\u0646",
                                                                   "\u0645\u0639",
                                                                   "\u0623\u0648",
                                                                   "\u062b\u0645",
                                                                   "\u0628\u0644",
                                                                   "\u0644\u0627",
                                                                   "\u0644\u0645",
                                                                   "\u0644\u0646",
                                                                   "\u0642\u062f",
                                                                   "\u0647\u0644",
                                                                   "\u0625\u0646",
                                                                   "\u0623\u0646",
                                                                   "\u0643\u064a",
                                                                   "\u062d\u062a\u0649",
                                                                   "\u0645\u0646\u0630",
                                                                   "\u0644\u0643\u0646",
                                                                   "\u0628\u064a\u0646",
                                                                   "\u0647\u0630\u0627",
                                                                   "\u0647\u0630\u0647",
                                                                   "\u0630\u0644\u0643",
                                                                   "\u062a\u0644\u0643",
                                                                   "\u0627\u0644\u062a\u064a",
                                                                   "\u0627\u0644\u0630\u064a",
                                                                   "\u0627\u0644\u0630\u064a\u0646",
                                                                   "\u0643\u0627\u0646",
                                                                   "\u0643\u0627\u0646\u062a",
                                                                   "\u0644\u064a\u0633",
                                                                   "\u0644\u064a\u0633\u062a"}),
      bindingWord_(
          "^(\u0641\u064a|\u0645\u0646|\u0639\u0644\u0649|\u0625\u0644\u0649|\u0639\u0646|\u0645\u0639|"
          "\u0628\u064a\u0646)\\b") {}

// The previous subtitle is not looked at, so a finding depends on this subtitle's own text and the
// switches.
std::vector<ATAAIssue> ArabicLanguagePack::typographyIssues(std::string_view line1, std::string_view line2,
                                                            std::string_view joinedText,
                                                            const ValidationRules& rules,
                                                            const SubtitleEntry*,
                                                            const MessageTranslator& translate) const {
    std::vector<ATAAIssue> issues;
    const auto add = [&](Level level, const char* messageKey, const char* key) {
        issues.push_back(ATAAIssue::textFinding(level, translate(messageKey, {}), key));
    };
    if (rules.checkFrenchQuotes && quotes_.search(joinedText))
        add(Level::warning, "v.arabicQuotes", "arabicQuotes");
    // Diacritics have no switch of their own: turning off checkFrenchQuotes silences this finding
    // as well.
    if (rules.checkFrenchQuotes && diacritics_.search(joinedText))
        add(Level::info, "v.harakat", "harakatDetected");
    // Runs under the switch for capitals after punctuation, which has no other use here since
    // Arabic has no letter case.
    if (rules.checkLowercaseAfterPunct && latinPunctuation_.search(joinedText))
        add(Level::info, "v.latinPunctInArabic", "latinPunctInArabic");
    if (rules.checkHangingWord && !line2.empty()) {
        if (hangingWord_.matches(line1))
            add(Level::warning, "v.hangingWordArabic", "hangingWord");
        else if (startsWithBindingWord(line2))
            add(Level::warning, "v.bindingWordArabic", "bindingWord");
    }
    return issues;
}

bool ArabicLanguagePack::endsWithHangingWord(std::string_view line) const {
    return hangingWord_.matches(line);
}

bool ArabicLanguagePack::startsWithBindingWord(std::string_view line) const {
    // The pattern is anchored with ^, so leading spaces or tabs would hide the word if they were
    // not trimmed first.
    return bindingWord_.search(NormsText::trimSpacesAndTabs(line));
}

std::string ArabicLanguagePack::normalizeTypography(std::string_view text) const {
    // Precomposed letters such as U+0623 are outside the class and keep their form.
    auto normalized = diacritics_.get().replaceAll(text, "");
    for (const auto quote : straightenedQuotes)
        NormsText::replaceAll(normalized, quote, "\"");
    // These replace each mark wherever it stands, while the finding wants an Arabic character
    // before it: "OK?" is not reported but does get U+061F.
    NormsText::replaceAll(normalized, ",", "\u060c");
    NormsText::replaceAll(normalized, ";", "\u061b");
    NormsText::replaceAll(normalized, "?", "\u061f");
    return normalized;
}

} // namespace Shotmark
