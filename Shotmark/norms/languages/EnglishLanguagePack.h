#pragma once

#include "Shotmark/norms/languages/LatinScriptLanguagePack.h"

namespace Shotmark {

// English subtitles: capitals after sentence ends and no function word at the end of line 1; no
// quotation-mark check and no normaliser. Its findings are fixed English texts.
class EnglishLanguagePack final : public LatinScriptLanguagePack {
public:
    EnglishLanguagePack();

    std::string_view displayName() const override { return "English"; }
    bool startsWithBindingWord(std::string_view) const override { return false; }
    std::string normalizeTypography(std::string_view text) const override { return std::string(text); }
    std::string_view ebuLanguageCode() const override { return "09"; }
    std::string_view ebuCountryCode() const override { return "GBR"; }

protected:
    const PromptTexts& promptTexts() const override { return englishPromptTexts(); }
};

} // namespace Shotmark
