/*
 * Runs the checks shared by the Latin-script packs over one subtitle and turns each hit into a
 * warning, in a fixed order: the pack's own quote checks, the lowercase checks, then the hanging
 * word. Everything that differs between languages comes from setup_, which the derived pack passes
 * in once and which is only read afterwards. The capitalisation fix uses the same matcher as the
 * first lowercase check, so it changes exactly the letters that check reports within a line.
 */
#include "Shotmark/norms/languages/LatinScriptLanguagePack.h"

#include "Shotmark/norms/NormsText.h"

#include "Platform/Text.h"

namespace Shotmark {

namespace {

bool endsWithThreeDots(std::string_view text) {
    return text.ends_with("...");
}

// The previous subtitle's first two lines, empty ones left out, joined by a space and trimmed.
std::string previousText(const SubtitleEntry& previous) {
    std::string joined;
    // Lines after the second are ignored, and a previous subtitle without lines gives an empty
    // text, which ends in no sentence mark.
    for (std::size_t i = 0; i < std::min<std::size_t>(previous.lines.size(), 2); ++i) {
        if (previous.lines[i].empty()) continue;
        if (!joined.empty()) joined += ' ';
        joined += previous.lines[i];
    }
    return std::string(NormsText::trimSpacesAndTabs(joined));
}

} // namespace

// The setup is moved because it cannot be copied: its hanging-word pattern holds a LazyRegex,
// which owns its state through a unique_ptr.
LatinScriptLanguagePack::LatinScriptLanguagePack(Setup setup) : setup_(std::move(setup)) {}

std::vector<ATAAIssue> LatinScriptLanguagePack::typographyIssues(
    std::string_view line1, std::string_view line2, std::string_view joinedText, const ValidationRules& rules,
    const SubtitleEntry* previous, const MessageTranslator& translate) const {
    std::vector<ATAAIssue> issues;
    appendQuoteIssues(joinedText, rules, translate, issues);
    const auto& messages = setup_.messages;
    if (rules.checkLowercaseAfterPunct) {
        if (lowercaseAfterPunctuation(line1, line2))
            issues.push_back(
                textWarning(message(messages.lowercaseAfterPunct, translate), "lowercaseAfterPunct"));
        if (line2StartsLowercaseAfterSentence(line1, line2))
            issues.push_back(textWarning(message(messages.line2LowercaseAfterPunct, translate),
                                         "line2LowercaseAfterPunct"));
        if (previous && startsLowercaseAfterPreviousSentence(line1, *previous))
            issues.push_back(textWarning(message(messages.lowercaseAfterPrevSentence, translate),
                                         "lowercaseAfterPrevSentence"));
    }
    // A break needs a second line, so a subtitle of one line may end in a listed word.
    if (rules.checkHangingWord && !line2.empty() && setup_.hangingWord.matches(line1))
        issues.push_back(textWarning(message(messages.hangingWord, translate), "hangingWord"));
    return issues;
}

bool LatinScriptLanguagePack::lowercaseAfterPunctuation(std::string_view line1,
                                                        std::string_view line2) const {
    const auto& pattern = setup_.lowercaseAfterPunctuation;
    return (!line1.empty() && pattern.search(line1)) || (!line2.empty() && pattern.search(line2));
}

bool LatinScriptLanguagePack::line2StartsLowercaseAfterSentence(std::string_view line1,
                                                                std::string_view line2) {
    // Three dots mean the sentence goes on: "Espera..." then "que voy" gives no issue, although
    // the last character is a full stop.
    if (line2.empty() || endsWithThreeDots(NormsText::trimSpacesAndTabs(line1))) return false;
    return NormsText::lastCharacterIsOneOf(line1, ".?!") && NormsText::startsWithLowercaseLetter(line2);
}

bool LatinScriptLanguagePack::startsLowercaseAfterPreviousSentence(std::string_view line1,
                                                                   const SubtitleEntry& previous) const {
    // The letter first: most lines start with a capital, and the previous text costs a copy.
    if (!NormsText::isLowercase(NormsText::firstCodePointNotIn(line1, setup_.previousSentenceSkip)))
        return false;
    const auto before = previousText(previous);
    return !endsWithThreeDots(before) && NormsText::lastCharacterIsOneOf(before, ".?!");
}

bool LatinScriptLanguagePack::endsWithHangingWord(std::string_view line) const {
    return setup_.hangingWord.matches(line);
}

std::string LatinScriptLanguagePack::fixCapitalization(std::string_view text) const {
    std::string fixed(text);
    const auto letters = setup_.lowercaseAfterPunctuation.letters(text);
    // The ranges are byte offsets into the original text, and an uppercase form may differ in
    // length. Going from right to left keeps the offsets still to be used valid. In "Hola. ya" the
    // range is 6 to 7, and "y" becomes "Y".
    for (auto letter = letters.rbegin(); letter != letters.rend(); ++letter) {
        const auto [begin, end] = *letter;
        fixed.replace(begin, end - begin, Platform::Text::upper(text.substr(begin, end - begin)));
    }
    return fixed;
}

void LatinScriptLanguagePack::appendQuoteIssues(std::string_view, const ValidationRules&,
                                                const MessageTranslator&, std::vector<ATAAIssue>&) const {}

std::string LatinScriptLanguagePack::message(std::string_view text,
                                             const MessageTranslator& translate) const {
    // Fixed texts are returned as they stand, and the translator is never called for them.
    if (!setup_.messages.areLocalisationKeys) return std::string(text);
    return translate(std::string(text), {});
}

} // namespace Shotmark
