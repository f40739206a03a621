/*
 * Answers the prompt builders' questions about norms by forwarding them. The text methods pick the
 * pack by profile.language on each call, while the two entry methods run the validator or the
 * fixer on a single subtitle. Nothing is kept between calls, so a changed profile takes effect at
 * once.
 */
#include "Shotmark/ai/LanguagePackNorms.h"

#include "Shotmark/norms/ATAAFixer.h"
#include "Shotmark/norms/ATAAValidation.h"
#include "Shotmark/norms/languages/SubtitleLanguagePack.h"

namespace Shotmark {

std::string LanguagePackNorms::reviewSystemPrompt(const ATAAProfile& profile) const {
    return languagePack(profile.language).reviewSystemPrompt(profile);
}

std::string LanguagePackNorms::formattingRules(const ATAAProfile& profile) const {
    return languagePack(profile.language).formattingRules(profile);
}

std::string LanguagePackNorms::spellCheckPrompt(const ATAAProfile& profile) const {
    return languagePack(profile.language).spellCheckPrompt(profile);
}

std::string LanguagePackNorms::languageDisplayName(const ATAAProfile& profile) const {
    return std::string(languagePack(profile.language).displayName());
}

std::vector<std::string> LanguagePackNorms::soloFindingMessages(const SubtitleEntry& entry,
                                                                const ATAAProfile& profile) const {
    // Null neighbours, no media length and an empty cut list keep findings that depend on the
    // surroundings out of the list. The extended flag follows the profile here, whereas
    // ProposalCheck::validation passes false.
    const auto validation = ATAAValidation::validateEntry(
        entry, nullptr, nullptr, profile, profile.smeExtendedEnabled, false, std::nullopt, SortedCutPoints());
    std::vector<std::string> messages;
    for (const auto& issue : validation.issues())
        messages.push_back(issue.message);
    return messages;
}

SubtitleEntry LanguagePackNorms::fixedProposal(const SubtitleEntry& entry, const ATAAProfile& profile) const {
    return ATAAFixer::fix(entry, nullptr, profile, profile.smeExtendedEnabled, false);
}

} // namespace Shotmark
