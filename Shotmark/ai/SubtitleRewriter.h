#pragma once

#include "Shotmark/ai/RewriteMode.h"
#include "Shotmark/ai/RewriteSuggestion.h"

#include "Shotmark/document/ATAAProfile.h"
#include "Shotmark/document/SubtitleEntry.h"

#include <string>
#include <string_view>
#include <vector>

namespace Shotmark {

class AINorms;

// Builds the requests that ask a model to rewrite subtitles and reads its reply back into
// proposals, each passed through the automatic fixer. Pure: no network, no state.
class SubtitleRewriter {
public:
    using Mode = RewriteMode;

    static constexpr std::size_t contextSize = 5;
    static constexpr std::size_t translationContextSize = 10;

    explicit SubtitleRewriter(const AINorms& norms);

    // The mode's system prompt; for spellCheck, the language pack's spell-check prompt.
    std::string systemPrompt(Mode mode, const ATAAProfile& profile) const;
    // "(duree=2.40s cps=12.5 L1=20chars ...) L1:"..." L2:"..."".
    static std::string formatEntry(const SubtitleEntry& entry);
    // The subtitles to rewrite after the last few context subtitles, with the validator's warnings
    // in the modes that fix norm issues.
    std::string userMessage(const std::vector<SubtitleEntry>& entries,
                            const std::vector<SubtitleEntry>& context, const ATAAProfile& profile,
                            Mode mode) const;
    // The same with the last `contextLimit` context subtitles at most.
    std::string userMessage(const std::vector<SubtitleEntry>& entries,
                            const std::vector<SubtitleEntry>& context, const ATAAProfile& profile, Mode mode,
                            std::size_t contextLimit) const;
    // One proposal per usable reply row naming a subtitle of `entries`, in the reply's order.
    // Rows that repeat the current text are dropped unless `keepUnchanged`.
    std::vector<RewriteSuggestion> parseSuggestions(std::string_view reply,
                                                    const std::vector<SubtitleEntry>& entries,
                                                    const ATAAProfile& profile, bool keepUnchanged) const;

private:
    static std::string subtitleLine(const SubtitleEntry& entry);
    static bool listsFindings(Mode mode);
    static std::string headerLine(Mode mode);

    const AINorms& norms_;
};

} // namespace Shotmark
