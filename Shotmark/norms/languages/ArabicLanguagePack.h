#pragma once

#include "Shotmark/norms/languages/GuardedRegex.h"
#include "Shotmark/norms/languages/HangingWordPattern.h"
#include "Shotmark/norms/languages/SubtitleLanguagePack.h"

namespace Shotmark {

// Arabic subtitles, written right to left: straight quotation marks, no diacritics (harakat), Arabic
// punctuation after Arabic letters, no particle at the end of line 1 and no preposition opening
// line 2. Its findings are localisation keys.
class ArabicLanguagePack final : public SubtitleLanguagePack {
public:
    ArabicLanguagePack();

    std::string_view displayName() const override { return "\u0627\u0644\u0639\u0631\u0628\u064a\u0629"; }
    std::vector<ATAAIssue> typographyIssues(std::string_view line1, std::string_view line2,
                                            std::string_view joinedText, const ValidationRules& rules,
                                            const SubtitleEntry* previous,
                                            const MessageTranslator& translate) const override;
    bool endsWithHangingWord(std::string_view line) const override;
    bool startsWithBindingWord(std::string_view line) const override;
    std::string normalizeTypography(std::string_view text) const override;
    std::string fixCapitalization(std::string_view text) const override { return std::string(text); }
    std::string_view ebuLanguageCode() const override { return "7E"; }
    std::string_view ebuCountryCode() const override { return "TUN"; }
    bool isRightToLeft() const override { return true; }

protected:
    const PromptTexts& promptTexts() const override { return arabicPromptTexts(); }

private:
    LazyRegex quotes_;
    LazyRegex diacritics_;
    LazyRegex latinPunctuation_;
    HangingWordPattern hangingWord_;
    LazyRegex bindingWord_;
};

} // namespace Shotmark
