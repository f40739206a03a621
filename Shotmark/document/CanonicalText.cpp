#include "Shotmark/document/CanonicalText.h"

#include "Platform/Text.h"

#include <unicode/normalizer2.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace Shotmark {

namespace {

bool continuesACodePoint(std::string_view text, std::size_t at) {
    return at < text.size() && U8_IS_TRAIL(static_cast<uint8_t>(text[at]));
}

// Normalising the text before `at` and the text from `at` on apart gives the normalised whole. A
// byte that continues no sequence always starts a code point; an ill-formed one reads as U+FFFD.
bool isNormalisationBoundary(std::string_view text, std::size_t at) {
    if (at == 0 || at >= text.size()) return true;
    if (continuesACodePoint(text, at)) return false;
    auto index = static_cast<int32_t>(at);
    UChar32 c;
    U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), index, static_cast<int32_t>(text.size()), c);
    UErrorCode status = U_ZERO_ERROR;
    const auto* nfc = icu::Normalizer2::getNFCInstance(status);
    return U_FAILURE(status) || c < 0 || nfc->hasBoundaryBefore(c);
}

} // namespace

// Only the stretch where the texts differ is normalised, widened to boundaries where normalisation
// starts afresh: an edit at the end of a long line costs what it touched.
bool canonicallyEqual(std::string_view a, std::string_view b) {
    if (a == b) return true;
    const auto shorter = std::min(a.size(), b.size());
    auto begin =
        static_cast<std::size_t>(std::mismatch(a.begin(), a.begin() + shorter, b.begin()).first - a.begin());
    while (!isNormalisationBoundary(a, begin) || !isNormalisationBoundary(b, begin))
        --begin;
    std::size_t sameEnd = 0;
    while (sameEnd < shorter - begin && a[a.size() - 1 - sameEnd] == b[b.size() - 1 - sameEnd])
        ++sameEnd;
    while (sameEnd > 0 && !isNormalisationBoundary(a, a.size() - sameEnd))
        --sameEnd;
    return Platform::Text::nfc(a.substr(begin, a.size() - sameEnd - begin)) ==
           Platform::Text::nfc(b.substr(begin, b.size() - sameEnd - begin));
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
