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

// The boundary after the one at `at`, at least a code point further on.
std::size_t nextBoundary(std::string_view text, std::size_t at) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    auto index = static_cast<int32_t>(at);
    do
        U8_FWD_1(bytes, index, length);
    while (!isNormalisationBoundary(text, static_cast<std::size_t>(index)));
    return static_cast<std::size_t>(index);
}

} // namespace

// The texts are walked together from boundary to boundary, where normalisation starts afresh: equal
// bytes are skipped as they are, and only a stretch that differs is normalised. An edit anywhere in
// a long line costs what it touched.
bool canonicallyEqual(std::string_view a, std::string_view b) {
    // Boundaries of both texts, with canonically equal texts before them.
    std::size_t inA = 0;
    std::size_t inB = 0;
    while (true) {
        const auto restA = a.substr(inA);
        const auto restB = b.substr(inB);
        auto same = static_cast<std::size_t>(
            std::mismatch(restA.begin(), restA.end(), restB.begin(), restB.end()).first - restA.begin());
        if (same == restA.size() && same == restB.size()) return true;
        while (!isNormalisationBoundary(a, inA + same) || !isNormalisationBoundary(b, inB + same))
            --same;
        inA += same;
        inB += same;
        // A text that is not empty never normalises to nothing.
        if (inA == a.size() || inB == b.size()) return false;
        const auto endA = nextBoundary(a, inA);
        const auto endB = nextBoundary(b, inB);
        const auto stretchA = Platform::Text::nfc(a.substr(inA, endA - inA));
        const auto stretchB = Platform::Text::nfc(b.substr(inB, endB - inB));
        if (stretchA != stretchB) {
            // Differing before either ends, the wholes differ there; otherwise the rest decides.
            if (!stretchA.starts_with(stretchB) && !stretchB.starts_with(stretchA)) return false;
            return Platform::Text::nfc(a.substr(inA)) == Platform::Text::nfc(b.substr(inB));
        }
        inA = endA;
        inB = endB;
    }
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
