#pragma once

#include "Shotmark/document/ATAAProfile.h"
#include "Shotmark/document/SubtitleEntry.h"

#include <string>
#include <vector>

namespace Shotmark {

// What the AI prompts and proposals take from the norms: the language pack's texts for a profile,
// the validator's findings on one subtitle and the automatic fixer.
class AINorms {
public:
    virtual ~AINorms() = default;

    // The pack's system prompt of the review, with the profile's name and line limit written in.
    virtual std::string reviewSystemPrompt(const ATAAProfile& profile) const = 0;
    // The block of formatting rules that the rewrite prompts insert (begins with a Markdown heading).
    virtual std::string formattingRules(const ATAAProfile& profile) const = 0;
    // The system prompt of the spelling, grammar and punctuation check.
    virtual std::string spellCheckPrompt(const ATAAProfile& profile) const = 0;
    // The language's own name ("Français").
    virtual std::string languageDisplayName(const ATAAProfile& profile) const = 0;
    // The messages of the validator's findings on the subtitle alone (no neighbours, no cuts, no media
    // length, free burn off, the profile's extended SME switch), in the validator's order.
    virtual std::vector<std::string> soloFindingMessages(const SubtitleEntry& entry,
                                                         const ATAAProfile& profile) const = 0;
    // The fixer's copy of a proposal: typography, dialogue dashes, lines re-broken within the limit.
    virtual SubtitleEntry fixedProposal(const SubtitleEntry& entry, const ATAAProfile& profile) const = 0;
};

} // namespace Shotmark
