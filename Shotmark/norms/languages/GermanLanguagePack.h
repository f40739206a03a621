#pragma once

#include "Shotmark/norms/languages/LatinScriptLanguagePack.h"

namespace Shotmark {

// German subtitles: straight quotation marks instead of the typographic ones, capitals after
// sentence ends, no function word at the end of line 1. Its findings are fixed German texts.
class GermanLanguagePack final : public LatinScriptLanguagePack {
public:
    GermanLanguagePack();

    std::string_view displayName() const override { return "Deutsch"; }
    bool startsWithBindingWord(std::string_view) const override { return false; }
    std::string normalizeTypography(std::string_view text) const override;
    std::string_view ebuLanguageCode() const override { return "08"; }
    std::string_view ebuCountryCode() const override { return "DEU"; }

protected:
    const PromptTexts& promptTexts() const override { return germanPromptTexts(); }
    void appendQuoteIssues(std::string_view joinedText, const ValidationRules& rules,
                           const MessageTranslator& translate, std::vector<ATAAIssue>& issues) const override;
};

} // namespace Shotmark
