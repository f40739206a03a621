#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Shotmark {

// A sentence mark that does not follow a full stop, one space, then a lowercase letter: what the
// pattern "(?<!\.)([marks]) ([a-z...])" finds, read by hand in one pass. A regular expression
// tried at every byte of a long line cost far more than the checks and fixes around it.
class LowercaseAfterSentenceMark {
public:
    // The letters are a to z and `otherLetters`.
    LowercaseAfterSentenceMark(std::u32string marks, std::u32string_view otherLetters);

    bool search(std::string_view text) const;
    // The byte ranges of the letters found, left to right without overlaps.
    std::vector<std::pair<std::size_t, std::size_t>> letters(std::string_view text) const;

private:
    // Calls `found(letterBegin, letterEnd)` for each match until it returns false.
    template <class Found> void scan(std::string_view text, Found found) const;

    std::u32string marks_;
    std::u32string letters_;
    // The first bytes of the marks' UTF-8 forms: a match starts at one of them.
    std::string markLeads_;
};

} // namespace Shotmark
