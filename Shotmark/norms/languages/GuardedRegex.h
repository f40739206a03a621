#pragma once

#include "Shotmark/norms/languages/LazyRegex.h"

#include <string>
#include <string_view>
#include <vector>

namespace Shotmark {

// A regular expression behind a cheap test: every match contains one of `fragments`, so a text that
// holds none of them cannot match and is answered without a matcher. Validation runs the packs'
// patterns on every subtitle, and most lines hold none of the few marks they look for. The pattern
// is compiled when a text first passes that test.
class GuardedRegex {
public:
    GuardedRegex(std::string_view pattern, Platform::RegexOptions options, std::vector<std::string> fragments,
                 const char* sourceFile = __builtin_FILE());

    bool search(std::string_view text) const;
    // Every match replaced in place: a text that cannot match is left as it is, never copied.
    void replaceAllIn(std::string& text, std::string_view replacement) const;

    const Platform::Regex& regex() const { return regex_.get(); }

private:
    bool mayMatch(std::string_view text) const;

    LazyRegex regex_;
    std::vector<std::string> fragments_;
};

} // namespace Shotmark
