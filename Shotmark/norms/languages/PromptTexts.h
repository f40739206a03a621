#pragma once

#include "Shotmark/document/AIReviewIssue.h"
#include "Shotmark/document/ATAAProfile.h"
#include "Shotmark/document/SubtitleEntry.h"

#include <optional>
#include <string>
#include <string_view>

namespace Shotmark {

// A language pack's texts for the AI assistant, with the places where values go written in braces:
// {profileName}, {maxCharsPerLine}, and in the fix prompt {position}, {text}, {issueType},
// {issueMessage}, {previousSuggestion} and {instruction}. Values are inserted as they are.
struct PromptTexts {
    std::string_view reviewSystemPrompt;
    std::string_view spellCheckPrompt;
    std::string_view formattingRules;
    // The fix prompt from its role line to its line-break rules.
    std::string_view issueFix;
    // Added only when the subtitler asked for something.
    std::string_view priorityRequest;
    std::string_view closingLine;
    // What stands for a missing previous suggestion.
    std::string_view none;

    std::string review(const ATAAProfile& profile) const;
    std::string spellCheck(const ATAAProfile& profile) const;
    std::string formatting(const ATAAProfile& profile) const;
    std::string issueFixPrompt(const SubtitleEntry& entry, const AIReviewIssue& issue,
                               const std::optional<std::string>& instruction,
                               const ATAAProfile& profile) const;
};

const PromptTexts& frenchPromptTexts();
const PromptTexts& englishPromptTexts();
const PromptTexts& germanPromptTexts();
const PromptTexts& spanishPromptTexts();
const PromptTexts& arabicPromptTexts();

} // namespace Shotmark
