#pragma once

#include "Shotmark/ai/AINorms.h"

namespace Shotmark {

// The norms subsystem behind the AI prompts: the language pack of the profile's language, the
// subtitle validator and the automatic fixer.
class LanguagePackNorms final : public AINorms {
public:
    std::string reviewSystemPrompt(const ATAAProfile& profile) const override;
    std::string formattingRules(const ATAAProfile& profile) const override;
    std::string spellCheckPrompt(const ATAAProfile& profile) const override;
    std::string languageDisplayName(const ATAAProfile& profile) const override;
    std::vector<std::string> soloFindingMessages(const SubtitleEntry& entry,
                                                 const ATAAProfile& profile) const override;
    SubtitleEntry fixedProposal(const SubtitleEntry& entry, const ATAAProfile& profile) const override;
};

} // namespace Shotmark
