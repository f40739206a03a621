#pragma once

namespace Shotmark {

// What a rewrite asks of the model.
enum class RewriteMode {
    fix,           // every line within the character limit, reading speed within its maximum
    condense,      // shorten a compliant but dense subtitle
    rebalance,     // redistribute text across consecutive subtitles of one scene and speaker
    antiPyramidal, // line 1 no longer than line 2
    spellCheck,    // orthography, grammar and punctuation
    translate,     // into the profile's language
};

} // namespace Shotmark
