#pragma once

#include "Shotmark/norms/languages/LazyRegex.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Shotmark {

// A pack's words that must not end line 1, as the case-insensitive pattern
// "\b(word|...|stem[''][^\s]*)\s*$" (a stem stands for an elided word such as "qu'il").
//
// The pattern decides every match. It tries its whole alternation at each word boundary of the
// line, which costs microseconds per line, so lines that cannot match are answered first: a match
// lies inside the last white-space-separated token; an elided word holds the last letter of its stem
// and an apostrophe; any other match is exactly the token's trailing run of word characters, which
// must then fold to a listed word. Stems are ASCII and end in a letter that no other character
// folds to. The pattern is compiled when a line first gets past those tests.
class HangingWordPattern {
public:
    HangingWordPattern(const std::vector<std::string_view>& words,
                       const std::vector<std::string_view>& elisionStems = {},
                       const char* sourceFile = __builtin_FILE());

    // The pattern finds a match in the (untrimmed) line.
    bool matches(std::string_view line) const;

    const Platform::Regex& regex() const { return regex_.get(); }

private:
    bool lastWordMayBeListed(std::string_view token) const;
    bool mayHoldElidedWord(std::string_view token) const;

    LazyRegex regex_;
    std::unordered_set<std::string> foldedWords_;
    std::size_t longestFoldedWord_ = 0;
    // The last letters of the elided stems ("qu" gives "u"), each with its other case.
    std::string elisionEnds_;
};

} // namespace Shotmark
