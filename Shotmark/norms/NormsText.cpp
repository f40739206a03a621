#include "Shotmark/norms/NormsText.h"

#include "Platform/Text.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cmath>

namespace Shotmark {

namespace {

char32_t decodeAt(std::string_view text, int32_t& index) {
    UChar32 c;
    U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), index, static_cast<int32_t>(text.size()), c);
    return c < 0 ? U'\uFFFD' : static_cast<char32_t>(c);
}

char32_t decodeBefore(std::string_view text, int32_t& index) {
    UChar32 c;
    U8_PREV(reinterpret_cast<const uint8_t*>(text.data()), 0, index, c);
    return c < 0 ? U'\uFFFD' : static_cast<char32_t>(c);
}

template <class IsTrimmed> std::string_view trimWith(std::string_view text, IsTrimmed isTrimmed) {
    int32_t begin = 0;
    const auto length = static_cast<int32_t>(text.size());
    while (begin < length) {
        int32_t next = begin;
        if (!isTrimmed(decodeAt(text, next))) break;
        begin = next;
    }
    int32_t end = length;
    while (end > begin) {
        int32_t previous = end;
        if (!isTrimmed(decodeBefore(text, previous))) break;
        end = previous;
    }
    return text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
}

} // namespace

std::string_view NormsText::trimSpacesAndTabs(std::string_view text) {
    return Platform::Text::trimCharacters(text, " \t");
}

bool NormsText::isHorizontalSpace(char32_t codePoint) {
    return codePoint == U'\t' || u_charType(static_cast<UChar32>(codePoint)) == U_SPACE_SEPARATOR;
}

std::string_view NormsText::trimHorizontalSpace(std::string_view text) {
    return trimWith(text, isHorizontalSpace);
}

bool NormsText::lastCharacterIsOneOf(std::string_view text, std::string_view asciiCandidates) {
    return !text.empty() && asciiCandidates.find(text.back()) != std::string_view::npos &&
           lastCharacterIs(text, text.substr(text.size() - 1));
}

bool NormsText::lastCharacterIs(std::string_view text, std::string_view character) {
    if (!text.ends_with(character)) return false;
    // A final mark of its own makes a character unless a prepended mark joins it (the only break
    // rule that can glue a code point to such a mark); no break iterator needed.
    auto index = static_cast<int32_t>(text.size() - character.size());
    if (index == 0) return true;
    const auto before = decodeBefore(text, index);
    return u_getIntPropertyValue(static_cast<UChar32>(before), UCHAR_GRAPHEME_CLUSTER_BREAK) != U_GCB_PREPEND;
}

// A break found before the end of a prefix cut between code points is a break of the whole text: the
// break rules look back, never further ahead than the next code point.
std::size_t NormsText::firstCharacterEnd(std::string_view text) {
    for (std::size_t prefix = 64; prefix < text.size(); prefix *= 2) {
        auto cut = static_cast<int32_t>(prefix);
        U8_SET_CP_START(reinterpret_cast<const uint8_t*>(text.data()), 0, cut);
        const auto breaks = Platform::Text::graphemeBoundaries(text.substr(0, static_cast<std::size_t>(cut)));
        if (breaks.size() > 2) return breaks[1];
    }
    return text.empty() ? 0 : Platform::Text::graphemeBoundaries(text)[1];
}

std::string NormsText::upperFirstCharacter(std::string_view text) {
    if (text.empty()) return {};
    const auto first = firstCharacterEnd(text);
    return Platform::Text::upper(text.substr(0, first)) + std::string(text.substr(first));
}

std::int64_t NormsText::length(std::string_view text) {
    return static_cast<std::int64_t>(Platform::Text::graphemeCount(text));
}

// A prefix cut between code points has no more characters than the whole text (see
// firstCharacterEnd): prefixes twice as long each time, so a long text is read a few times at most
// up to where its count is passed.
bool NormsText::longerThan(std::string_view text, std::int64_t characters) {
    if (characters < 0) return true;
    const auto wanted = static_cast<std::size_t>(characters);
    if (text.size() <= wanted) return false;
    for (auto prefix = std::max<std::size_t>(64, 4 * (wanted + 1)); prefix < text.size(); prefix *= 2) {
        auto cut = static_cast<int32_t>(prefix);
        U8_SET_CP_START(reinterpret_cast<const uint8_t*>(text.data()), 0, cut);
        if (length(text.substr(0, static_cast<std::size_t>(cut))) > characters) return true;
    }
    return length(text) > characters;
}

char32_t NormsText::firstCodePoint(std::string_view text) {
    int32_t index = 0;
    return text.empty() ? U'\0' : decodeAt(text, index);
}

char32_t NormsText::firstCodePointNotIn(std::string_view text, std::u32string_view skipped) {
    for (int32_t index = 0; index < static_cast<int32_t>(text.size());) {
        const auto c = decodeAt(text, index);
        if (skipped.find(c) == std::u32string_view::npos) return c;
    }
    return U'\0';
}

bool NormsText::isLowercase(char32_t codePoint) {
    return u_hasBinaryProperty(static_cast<UChar32>(codePoint), UCHAR_LOWERCASE);
}

bool NormsText::isUppercase(char32_t codePoint) {
    return u_hasBinaryProperty(static_cast<UChar32>(codePoint), UCHAR_UPPERCASE);
}

bool NormsText::startsWithLowercaseLetter(std::string_view text) {
    return !text.empty() && isLowercase(firstCodePoint(text));
}

bool NormsText::startsWithUppercaseLetter(std::string_view text) {
    return !text.empty() && isUppercase(firstCodePoint(text));
}

std::string NormsText::replacingAll(std::string_view text, std::string_view what, std::string_view by) {
    std::string replaced;
    std::size_t copied = 0;
    for (auto at = text.find(what); at != std::string_view::npos; at = text.find(what, copied)) {
        (replaced += text.substr(copied, at - copied)) += by;
        copied = at + what.size();
    }
    return replaced += text.substr(copied);
}

void NormsText::replaceAll(std::string& text, std::string_view what, std::string_view by) {
    if (text.find(what) != std::string::npos) text = replacingAll(text, what, by);
}

} // namespace Shotmark
