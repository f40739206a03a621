#pragma once

#include "Shotmark/ai/AINorms.h"

#include <map>
#include <string>
#include <vector>

namespace AITestSupport {

// Norms with recognisable texts: each prompt names the profile's figures, findings come from a
// table by first line, and the "fixer" turns "..." into "…" so that tests see it ran.
class FakeNorms final : public Shotmark::AINorms {
public:
    std::string reviewSystemPrompt(const Shotmark::ATAAProfile& profile) const override;
    std::string formattingRules(const Shotmark::ATAAProfile& profile) const override;
    std::string spellCheckPrompt(const Shotmark::ATAAProfile& profile) const override;
    std::string languageDisplayName(const Shotmark::ATAAProfile& profile) const override;
    std::vector<std::string> soloFindingMessages(const Shotmark::SubtitleEntry& entry,
                                                 const Shotmark::ATAAProfile& profile) const override;
    Shotmark::SubtitleEntry fixedProposal(const Shotmark::SubtitleEntry& entry,
                                          const Shotmark::ATAAProfile& profile) const override;

    // Findings reported for subtitles whose first line is the key.
    std::map<std::string, std::vector<std::string>> findingsByLine1;
};

} // namespace AITestSupport
