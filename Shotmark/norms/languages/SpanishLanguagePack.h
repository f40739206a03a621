#pragma once

#include "Shotmark/norms/languages/GuardedRegex.h"
#include "Shotmark/norms/languages/LatinScriptLanguagePack.h"

namespace Shotmark {

// Spanish subtitles: straight quotation marks, capitals after sentence ends and after the opening
// marks ¿ and ¡, no function word at the end of line 1. Its findings are fixed Spanish texts.
class SpanishLanguagePack final : public LatinScriptLanguagePack {
public:
    SpanishLanguagePack();

    std::string_view displayName() const override { return "Espa\u00f1ol"; }
    bool startsWithBindingWord(std::string_view) const override { return false; }
    std::string normalizeTypography(std::string_view text) const override;
    std::string_view ebuLanguageCode() const override { return "0A"; }
    std::string_view ebuCountryCode() const override { return "ESP"; }

protected:
    const PromptTexts& promptTexts() const override { return spanishPromptTexts(); }
    void appendQuoteIssues(std::string_view joinedText, const ValidationRules& rules,
                           const MessageTranslator& translate, std::vector<ATAAIssue>& issues) const override;

private:
    GuardedRegex quotes_;
};

} // namespace Shotmark
