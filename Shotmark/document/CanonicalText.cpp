#include "Shotmark/document/CanonicalText.h"

#include "Platform/Text.h"

#include <algorithm>

namespace Shotmark {

bool canonicallyEqual(std::string_view a, std::string_view b) {
    return a == b || Platform::Text::nfc(a) == Platform::Text::nfc(b);
}

bool canonicallyEqual(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](const std::string& x, const std::string& y) { return canonicallyEqual(x, y); });
}

bool canonicallyEqual(const std::set<std::string>& a, const std::set<std::string>& b) {
    if (a == b) return true;
    std::set<std::string> normalisedA;
    std::set<std::string> normalisedB;
    for (const auto& text : a)
        normalisedA.insert(Platform::Text::nfc(text));
    for (const auto& text : b)
        normalisedB.insert(Platform::Text::nfc(text));
    return normalisedA == normalisedB;
}

} // namespace Shotmark
