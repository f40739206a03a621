/*
 * Builds the AI assistant's prompts by putting values from the profile, subtitle and issue into a
 * language's templates. Each public method gathers its values in a map and passes it to filled(),
 * which does the replacing.
 */
#include "Shotmark/norms/languages/PromptTexts.h"

#include <map>

namespace Shotmark {

namespace {

using Values = std::map<std::string_view, std::string, std::less<>>;

// Replaces each {name} of the template in one pass, so that inserted values are never read again.
std::string filled(std::string_view text, const Values& values) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        // A brace without a closing partner, or around an unknown name, is copied as plain text
        // and reading resumes one character later. In "{a{text}" the first name read is "a{text",
        // which is unknown, but the inner {text} is still replaced.
        const auto close = text[at] == '{' ? text.find('}', at) : std::string_view::npos;
        const auto found =
            close == std::string_view::npos ? values.end() : values.find(text.substr(at + 1, close - at - 1));
        if (found == values.end()) {
            out += text[at++];
            continue;
        }
        out += found->second;
        at = close + 1;
    }
    return out;
}

std::string limitOf(const ATAAProfile& profile) {
    return std::to_string(profile.maxCharsPerLine);
}

// Line 1, then " | " and line 2 when there is one.
std::string subtitleText(const SubtitleEntry& entry) {
    // Lines after the second are left out, and an entry without lines gives an empty text.
    const auto line1 = entry.lines.empty() ? std::string() : entry.lines[0];
    const auto line2 = entry.lines.size() < 2 ? std::string() : entry.lines[1];
    return line2.empty() ? line1 : line1 + " | " + line2;
}

} // namespace

std::string PromptTexts::review(const ATAAProfile& profile) const {
    return filled(reviewSystemPrompt, {{"profileName", profile.name}, {"maxCharsPerLine", limitOf(profile)}});
}

std::string PromptTexts::spellCheck(const ATAAProfile& profile) const {
    return filled(spellCheckPrompt, {{"maxCharsPerLine", limitOf(profile)}});
}

std::string PromptTexts::formatting(const ATAAProfile& profile) const {
    return filled(formattingRules, {{"maxCharsPerLine", limitOf(profile)}});
}

std::string PromptTexts::issueFixPrompt(const SubtitleEntry& entry, const AIReviewIssue& issue,
                                        const std::optional<std::string>& instruction,
                                        const ATAAProfile& profile) const {
    // A missing suggestion becomes the pack's word for none, while one that is present but empty
    // is inserted empty.
    auto prompt = filled(issueFix, {{"position", std::to_string(entry.position)},
                                    {"text", subtitleText(entry)},
                                    {"issueType", std::string(rawValue(issue.type))},
                                    {"issueMessage", issue.message},
                                    {"previousSuggestion", issue.suggestion.value_or(std::string(none))},
                                    {"maxCharsPerLine", limitOf(profile)}});
    // The request has its own template and map, so {instruction} is replaced only there. The
    // closing line always comes last and is not filled.
    if (instruction && !instruction->empty())
        prompt += "\n\n" + filled(priorityRequest, {{"instruction", *instruction}});
    return prompt + "\n\n" + std::string(closingLine);
}

} // namespace Shotmark
