#pragma once

#include "Shotmark/norms/languages/GuardedRegex.h"
#include "Shotmark/norms/languages/LatinScriptLanguagePack.h"

namespace Shotmark {

// French subtitles: no guillemets, "Ça" with its cedilla, a capital after a sentence end, no
// function word at the end of line 1, no elided word at the start of a line. Also the fallback pack.
class FrenchLanguagePack final : public LatinScriptLanguagePack {
public:
    FrenchLanguagePack();

    std::string_view displayName() const override { return "Fran\u00e7ais"; }
    bool startsWithBindingWord(std::string_view line) const override;
    std::string normalizeTypography(std::string_view text) const override;
    std::string_view ebuLanguageCode() const override { return "0F"; }
    std::string_view ebuCountryCode() const override { return "FRA"; }

protected:
    const PromptTexts& promptTexts() const override { return frenchPromptTexts(); }
    void appendQuoteIssues(std::string_view joinedText, const ValidationRules& rules,
                           const MessageTranslator& translate, std::vector<ATAAIssue>& issues) const override;

private:
    GuardedRegex caWithoutCedilla_;
    GuardedRegex caCorrection_;
    GuardedRegex capitalCaCorrection_;
    LazyRegex elision_;
};

} // namespace Shotmark
