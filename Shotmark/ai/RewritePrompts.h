#pragma once

#include "Shotmark/ai/RewriteMode.h"

#include <string>

namespace Shotmark {

// The fixed English system prompts of the rewrite modes, with the profile's figures written in.
class RewritePrompts {
public:
    struct Figures {
        std::string maxChars;        // decimal integer
        std::string maxCPS;          // shortest decimal with a fraction
        std::string formattingRules; // the language pack's block
        std::string target;          // the target language's own name (translation only)
    };

    // Every mode but spellCheck, whose prompt comes from the language pack.
    static std::string systemPrompt(RewriteMode mode, const Figures& figures);
    // The response format that follows the language pack's spell-check prompt.
    static std::string spellCheckResponseFormat();
};

} // namespace Shotmark
