#pragma once

#include "Shotmark/ai/AIPrompt.h"
#include "Shotmark/ai/RewriteMode.h"

#include "Shotmark/document/ATAAProfile.h"
#include "Shotmark/document/SubtitleEntry.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Shotmark {

class SubtitleRewriter;

// The requests of a window's AI actions on subtitles (a rewrite in one mode, the reformulation of a
// proposal with the user's remark, the translation of a batch) and the notes that tell of them.
class RewriteRequests {
public:
    static constexpr int rewriteMaxTokens = 4096;
    static constexpr int translationMaxTokens = 8192;
    // The remark and the five neighbours of a reformulation all reach the model.
    static constexpr std::size_t reformulationContextSize = 6;
    static constexpr const char* feedbackPrefix = "Retour : ";

    explicit RewriteRequests(const SubtitleRewriter& rewriter) : rewriter_(rewriter) {}

    // The subtitles to rewrite in `mode`, after the context subtitles.
    AIPrompt rewrite(const std::vector<SubtitleEntry>& entries, const std::vector<SubtitleEntry>& context,
                     const ATAAProfile& profile, RewriteMode mode) const;
    // A new wording of `entry` within the norms; a non-empty remark travels as a context subtitle of
    // its own ahead of the neighbours.
    AIPrompt reformulation(const SubtitleEntry& entry, const std::vector<SubtitleEntry>& neighbours,
                           const std::optional<std::string>& feedback, const ATAAProfile& profile) const;

    static int maxTokens(RewriteMode mode);
    // The keys of the progress note while a rewrite runs, and of the note when nothing came back.
    static std::string progressKey(RewriteMode mode);
    static std::string nothingProposedKey(RewriteMode mode);

private:
    std::string systemPrompt(RewriteMode mode, const ATAAProfile& profile) const;

    const SubtitleRewriter& rewriter_;
};

} // namespace Shotmark
