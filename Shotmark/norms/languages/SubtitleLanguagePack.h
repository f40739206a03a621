#pragma once

#include "Shotmark/norms/ATAAIssue.h"
#include "Shotmark/norms/MessageTranslator.h"
#include "Shotmark/norms/ValidationRules.h"
#include "Shotmark/norms/languages/PromptTexts.h"

#include "Shotmark/document/SubtitleEntry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Shotmark {

// Everything that depends on the language of the subtitles. Packs hold no state besides their
// compiled patterns and may be used from any thread.
class SubtitleLanguagePack {
public:
    virtual ~SubtitleLanguagePack() = default;

    // The language's own name.
    virtual std::string_view displayName() const = 0;

    // The language's findings for one subtitle: its first two lines, those joined by a space (empty
    // ones left out) and the subtitle before it, if any.
    virtual std::vector<ATAAIssue> typographyIssues(std::string_view line1, std::string_view line2,
                                                    std::string_view joinedText, const ValidationRules& rules,
                                                    const SubtitleEntry* previous,
                                                    const MessageTranslator& translate) const = 0;

    // The line ends with a word that must not end line 1.
    virtual bool endsWithHangingWord(std::string_view line) const = 0;
    // The line starts with a word that belongs to the end of the line before it.
    virtual bool startsWithBindingWord(std::string_view line) const = 0;

    virtual std::string normalizeTypography(std::string_view text) const = 0;
    // Upper-cases a lowercase letter that follows a sentence end inside the text.
    virtual std::string fixCapitalization(std::string_view text) const = 0;

    // The AI assistant's texts in the pack's language: the review's system prompt, the spelling
    // check, the formatting rules of the rewrites and the request for one corrected wording of a
    // subtitle for one review issue (with the subtitler's own request, when not empty).
    std::string reviewSystemPrompt(const ATAAProfile& profile) const { return promptTexts().review(profile); }
    std::string spellCheckPrompt(const ATAAProfile& profile) const {
        return promptTexts().spellCheck(profile);
    }
    std::string formattingRules(const ATAAProfile& profile) const {
        return promptTexts().formatting(profile);
    }
    std::string issueFixPrompt(const SubtitleEntry& entry, const AIReviewIssue& issue,
                               const std::optional<std::string>& instruction,
                               const ATAAProfile& profile) const {
        return promptTexts().issueFixPrompt(entry, issue, instruction, profile);
    }

    // EBU Tech 3264 language code (two characters) and the country code (three letters) of the GSI block.
    virtual std::string_view ebuLanguageCode() const = 0;
    virtual std::string_view ebuCountryCode() const = 0;
    virtual bool isRightToLeft() const = 0;

protected:
    virtual const PromptTexts& promptTexts() const = 0;
};

// The pack of a language tag: the whole tag as passed, then its part before the first "-" in lower
// case, among "fr", "en", "de", "es" and "ar"; French for anything else.
const SubtitleLanguagePack& languagePack(std::string_view languageTag);

} // namespace Shotmark
