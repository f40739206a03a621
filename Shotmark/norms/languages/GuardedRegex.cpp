/*
 * Puts a plain substring test ahead of both searching and replacing, so regex_.get() is reached
 * only after a fragment was found.
 */
#include "Shotmark/norms/languages/GuardedRegex.h"

namespace Shotmark {

GuardedRegex::GuardedRegex(std::string_view pattern, Platform::RegexOptions options,
                           std::vector<std::string> fragments, const char* sourceFile)
    : regex_(pattern, options, sourceFile), fragments_(std::move(fragments)) {}

// The comparison is case-sensitive, and an empty fragment list answers false, which would keep the
// pattern from ever matching.
bool GuardedRegex::mayMatch(std::string_view text) const {
    for (const auto& fragment : fragments_)
        if (text.find(fragment) != std::string_view::npos) return true;
    return false;
}

bool GuardedRegex::search(std::string_view text) const {
    return mayMatch(text) && regex_.get().search(text);
}

void GuardedRegex::replaceAllIn(std::string& text, std::string_view replacement) const {
    if (mayMatch(text)) text = regex_.get().replaceAll(text, replacement);
}

} // namespace Shotmark
