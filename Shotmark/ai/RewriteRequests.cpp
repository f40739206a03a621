/*
 * Puts together complete AI requests: system prompt, user message and token limit. Both entry
 * points take the prompt and the limit from the same two helpers, so a mode is treated alike in
 * each. The remaining functions map a mode to the text keys for its progress and its empty result.
 */
#include "Shotmark/ai/RewriteRequests.h"

#include "Shotmark/ai/RewritePrompts.h"
#include "Shotmark/ai/SubtitleRewriter.h"

namespace Shotmark {

AIPrompt RewriteRequests::rewrite(const std::vector<SubtitleEntry>& entries,
                                  const std::vector<SubtitleEntry>& context, const ATAAProfile& profile,
                                  RewriteMode mode) const {
    return AIPrompt{systemPrompt(mode, profile), rewriter_.userMessage(entries, context, profile, mode),
                    maxTokens(mode)};
}

AIPrompt RewriteRequests::reformulation(const SubtitleEntry& entry, const std::vector<SubtitleEntry>& neighbours,
                                        const std::optional<std::string>& feedback,
                                        const ATAAProfile& profile) const {
    std::vector<SubtitleEntry> context;
    // The remark travels as a context subtitle: a copy of the entry whose first line is the
    // prefixed feedback. Missing or empty feedback adds nothing.
    if (feedback && !feedback->empty()) {
        SubtitleEntry remark = entry;
        remark.setLine1(feedbackPrefix + *feedback);
        // Clears the copied second line, which would otherwise read as part of the remark.
        remark.setLine2({});
        context.push_back(std::move(remark));
    }
    // The neighbours follow the remark, so the feedback stays first in the context.
    context.insert(context.end(), neighbours.begin(), neighbours.end());
    const auto mode = RewriteMode::fix;
    return AIPrompt{systemPrompt(mode, profile),
                    rewriter_.userMessage({entry}, context, profile, mode, reformulationContextSize),
                    maxTokens(mode)};
}

std::string RewriteRequests::systemPrompt(RewriteMode mode, const ATAAProfile& profile) const {
    std::string prompt = rewriter_.systemPrompt(mode, profile);
    // The language pack's prompt does not come from RewritePrompts, so the reply format is added
    // here; the other modes already include theirs.
    if (mode == RewriteMode::spellCheck) prompt += RewritePrompts::spellCheckResponseFormat();
    return prompt;
}

int RewriteRequests::maxTokens(RewriteMode mode) {
    // Translation returns every subtitle, the other modes only changed ones, hence its separate
    // limit.
    return mode == RewriteMode::translate ? translationMaxTokens : rewriteMaxTokens;
}

std::string RewriteRequests::progressKey(RewriteMode mode) {
    switch (mode) {
    case RewriteMode::fix:
        return "ai.progress.fix";
    case RewriteMode::condense:
        return "ai.progress.condense";
    case RewriteMode::rebalance:
        return "ai.progress.rebalance";
    case RewriteMode::antiPyramidal:
        return "ai.progress.antiPyramidal";
    case RewriteMode::spellCheck:
        return "ai.progress.spellCheck";
    case RewriteMode::translate:
        return "ai.progress.translate";
    }
    // Reached only by a value outside the enumerators.
    return {};
}

std::string RewriteRequests::nothingProposedKey(RewriteMode mode) {
    switch (mode) {
    case RewriteMode::fix:
        return "ai.result.noFixNeeded";
    case RewriteMode::condense:
        return "ai.result.cannotCondense";
    case RewriteMode::rebalance:
        return "ai.result.noChanges";
    case RewriteMode::antiPyramidal:
        return "ai.result.alreadyPyramidal";
    case RewriteMode::spellCheck:
        return "ai.result.noSpellingErrors";
    case RewriteMode::translate:
        return "ai.result.noTranslation";
    }
    return {};
}

} // namespace Shotmark
