/*
 * Finds grapheme clusters in UTF-8 text and converts, normalises, trims and changes its case, with
 * ICU supplying the Unicode rules. Cluster work first tries a cheap scan that succeeds when each
 * code point is its own cluster, and falls back to a break iterator otherwise. The cluster slices
 * and the UTF-16 offset functions build on graphemeBoundaries(). Case changes, normalising and
 * UTF-16 conversion go through ICU's UTF-16 strings, while trimming returns views into the
 * caller's text.
 */
#include "Platform/Text.h"

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <bitset>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>

namespace Platform {

namespace {

// One grapheme iterator per thread: creating one costs far more than reusing it.
icu::BreakIterator& graphemeIterator() {
    // A break iterator holds its text and position, so two threads must not share one.
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        return made;
    }();
    return *iterator;
}

bool isAscii(std::string_view text) {
    for (unsigned char c : text)
        if (c >= 0x80) return false;
    return true;
}

// Code points that always make a cluster of their own (break property Other, Control or LF): the
// break rules only join code points of the other properties. CR is left out (CR LF is one cluster).
bool standsAlone(UChar32 c) {
    // U8_NEXT yields a negative value for malformed bytes; refusing it here sends such text to the
    // break iterator.
    if (c < 0x80) return c >= 0 && c != '\r';
    // Code points beyond the table, such as emoji, take the slower path, which keeps the table at
    // 65,536 bits, or 8 KB.
    if (c > 0xFFFF) return false;
    static const auto table = [] {
        auto alone = std::make_unique<std::bitset<0x10000>>();
        for (UChar32 code = 0x80; code <= 0xFFFF; ++code) {
            const auto property = u_getIntPropertyValue(code, UCHAR_GRAPHEME_CLUSTER_BREAK);
            (*alone)[static_cast<std::size_t>(code)] =
                property == U_GCB_OTHER || property == U_GCB_CONTROL || property == U_GCB_LF;
        }
        return alone;
    }();
    return (*table)[static_cast<std::size_t>(c)];
}

// Most subtitle text (Latin letters, accents, common punctuation) is one cluster per code point;
// such text needs no break iterator, which costs far more than decoding.
bool eachCodePointStandsAlone(std::string_view text) {
    const auto length = static_cast<int32_t>(text.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    for (int32_t index = 0; index < length;) {
        UChar32 c;
        U8_NEXT(bytes, index, length, c);
        if (!standsAlone(c)) return false;
    }
    return true;
}

// Eight bytes of ASCII without a CR: eight code points that each stand alone.
bool isPlainAsciiWord(const uint8_t* bytes) {
    std::uint64_t word = 0;
    // Copying allows any alignment, and byte order does not matter because all eight bytes get the
    // same test.
    std::memcpy(&word, bytes, sizeof word);
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    constexpr std::uint64_t highBits = 0x8080808080808080ULL;
    // The XOR turns a CR byte into zero, and the next line detects a zero byte. For CR, 0x0D ^
    // 0x0D = 0, and 0 - 1 borrows to 0xFF, which leaves the high bit set. For 'A', 0x41 ^ 0x0D =
    // 0x4C, and 0x4C - 1 = 0x4B leaves it clear. A borrow may also mark the byte above a real CR,
    // which does not change the yes or no answer.
    const std::uint64_t crBytes = word ^ (ones * '\r');
    const bool hasCR = ((crBytes - ones) & ~crBytes & highBits) != 0;
    return (word & highBits) == 0 && !hasCR;
}

// The number of code points when each stands alone (then each is a cluster), in one pass that
// reads ASCII eight bytes at a time; nothing when one may join its neighbours.
std::optional<std::size_t> codePointsIfEachStandsAlone(std::string_view text) {
    const auto length = static_cast<int32_t>(text.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    std::size_t count = 0;
    for (int32_t index = 0; index < length;) {
        // The length test keeps the read inside the text. When a word fails, one code point is
        // decoded and the word test is tried again from there, so the index stays at the start of
        // a code point.
        if (length - index >= 8 && isPlainAsciiWord(bytes + index)) {
            index += 8;
            count += 8;
            continue;
        }
        UChar32 c;
        U8_NEXT(bytes, index, length, c);
        if (!standsAlone(c)) return std::nullopt;
        ++count;
    }
    return count;
}

// Calls `visit` with byte offsets in rising order, 0 first and the text's size last. For "né"
// these are 0, 1 and 3, as é takes two bytes.
template <class Visit> void forEachBoundary(std::string_view text, Visit&& visit) {
    if (eachCodePointStandsAlone(text)) {
        const auto length = static_cast<int32_t>(text.size());
        const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
        for (int32_t index = 0; index < length;) {
            visit(static_cast<std::size_t>(index));
            // Skips without checking, which is enough because the scan above has already refused
            // malformed text.
            U8_FWD_1(bytes, index, length);
        }
        visit(text.size());
        return;
    }
    UErrorCode status = U_ZERO_ERROR;
    // Reading through a UText over UTF-8 makes the iterator report byte offsets; a UTF-16 string
    // would give UTF-16 ones.
    UText* utext = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    auto& iterator = graphemeIterator();
    // The iterator is reused between calls, so it must be given the new text before each walk.
    iterator.setText(utext, status);
    for (int32_t boundary = iterator.first(); boundary != icu::BreakIterator::DONE;
         boundary = iterator.next())
        visit(static_cast<std::size_t>(boundary));
    utext_close(utext);
}

std::string toUtf8(const icu::UnicodeString& value) {
    std::string out;
    value.toUTF8String(out);
    return out;
}

icu::UnicodeString fromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string normalize(const icu::Normalizer2* normalizer, std::string_view text) {
    // ASCII is the same in NFC and NFD, so it skips the trip through UTF-16.
    if (isAscii(text)) return std::string(text);
    UErrorCode status = U_ZERO_ERROR;
    const auto result = normalizer->normalize(fromUtf8(text), status);
    // If ICU fails, the caller gets its text back unchanged.
    return U_SUCCESS(status) ? toUtf8(result) : std::string(text);
}

} // namespace

std::size_t Text::graphemeCount(std::string_view text) {
    if (text.empty()) return 0;
    if (const auto codePoints = codePointsIfEachStandsAlone(text)) return *codePoints;
    std::size_t boundaries = 0;
    forEachBoundary(text, [&](std::size_t) { ++boundaries; });
    // There is one more boundary than clusters. An "e" followed by U+0301 has boundaries 0 and 3,
    // so the count is 1.
    return boundaries - 1;
}

std::vector<std::size_t> Text::graphemeBoundaries(std::string_view text) {
    std::vector<std::size_t> offsets;
    // Empty text has one boundary and, in graphemes(), no clusters.
    if (text.empty()) return {0};
    forEachBoundary(text, [&](std::size_t offset) { offsets.push_back(offset); });
    return offsets;
}

// The slices point into the caller's bytes, which must outlive them.
std::vector<std::string_view> Text::graphemes(std::string_view text) {
    std::vector<std::string_view> clusters;
    const auto offsets = graphemeBoundaries(text);
    for (std::size_t i = 1; i < offsets.size(); ++i)
        clusters.push_back(text.substr(offsets[i - 1], offsets[i] - offsets[i - 1]));
    return clusters;
}

// The result may differ in length ("ß" becomes "SS"), so offsets into the input do not carry over
// to it.
std::string Text::upper(std::string_view text) {
    auto value = fromUtf8(text);
    value.toUpper(icu::Locale::getRoot());
    return toUtf8(value);
}

std::string Text::lower(std::string_view text) {
    auto value = fromUtf8(text);
    value.toLower(icu::Locale::getRoot());
    return toUtf8(value);
}

std::string Text::nfc(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    return normalize(icu::Normalizer2::getNFCInstance(status), text);
}

std::string Text::nfd(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    return normalize(icu::Normalizer2::getNFDInstance(status), text);
}

bool Text::isWhitespace(char32_t codePoint) {
    // Tests the Unicode White_Space property: the no-break space U+00A0 counts, the zero width
    // space U+200B does not.
    return u_isUWhiteSpace(static_cast<UChar32>(codePoint)) != 0;
}

bool Text::isValidUtf8(std::string_view text) {
    const auto length = static_cast<int32_t>(text.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    int32_t index = 0;
    while (index < length) {
        UChar32 c;
        U8_NEXT(bytes, index, length, c);
        // A sequence cut off by the end of the text also comes back negative.
        if (c < 0) return false;
    }
    return true;
}

// Compares single bytes, so `characters` should be ASCII: a multi-byte character in it would match
// each of its bytes separately.
std::string_view Text::trimCharacters(std::string_view text, std::string_view characters) {
    const std::size_t first = text.find_first_not_of(characters);
    if (first == std::string_view::npos) return {};
    // The second search must succeed, because the first found a byte to keep.
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::string_view Text::trim(std::string_view text) {
    std::size_t begin = 0;
    const auto length = static_cast<int32_t>(text.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    int32_t index = 0;
    while (index < length) {
        const int32_t start = index;
        UChar32 c;
        U8_NEXT(bytes, index, length, c);
        // Malformed bytes are not white space, so they end the trimming and are kept. U8_NEXT has
        // already moved past the character, hence the step back to its start.
        if (c < 0 || !isWhitespace(static_cast<char32_t>(c))) {
            index = start;
            break;
        }
    }
    begin = static_cast<std::size_t>(index);
    int32_t end = length;
    // For "  a " the first loop leaves index at 2 and this one lowers end from 4 to 3, giving a
    // slice of length 1. In text that is all white space, index has reached the end and the slice
    // is empty.
    while (end > index) {
        int32_t previous = end;
        UChar32 c;
        U8_PREV(bytes, 0, previous, c);
        if (c < 0 || !isWhitespace(static_cast<char32_t>(c))) break;
        end = previous;
    }
    return text.substr(begin, static_cast<std::size_t>(end) - begin);
}

std::u32string Text::toUtf32(std::string_view text) {
    std::u32string out;
    // Each code point takes at least one byte, so this is enough room for any input.
    out.reserve(text.size());
    const auto length = static_cast<int32_t>(text.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    for (int32_t index = 0; index < length;) {
        UChar32 c;
        U8_NEXT(bytes, index, length, c);
        out.push_back(c < 0 ? U'\uFFFD' : static_cast<char32_t>(c));
    }
    return out;
}

void Text::appendUtf8(std::string& out, char32_t codePoint) {
    // U8_APPEND_UNSAFE does no checks, so surrogates and values past U+10FFFF must be replaced
    // first. Four bytes then hold any result; U+00E9 becomes C3 A9.
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = 0xFFFD;
    uint8_t buffer[4];
    int32_t length = 0;
    U8_APPEND_UNSAFE(buffer, length, codePoint);
    out.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length));
}

std::string Text::fromUtf32(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text)
        appendUtf8(out, c);
    return out;
}

std::u16string Text::toUtf16(std::string_view text) {
    const auto value = fromUtf8(text);
    // Takes the length explicitly, as the buffer need not end in a null.
    return std::u16string(reinterpret_cast<const char16_t*>(value.getBuffer()),
                          static_cast<std::size_t>(value.length()));
}

std::string Text::fromUtf16(std::u16string_view text) {
    // An unpaired surrogate comes out as U+FFFD.
    return toUtf8(
        icu::UnicodeString(reinterpret_cast<const UChar*>(text.data()), static_cast<int32_t>(text.size())));
}

std::size_t Text::utf16OffsetOfGrapheme(std::string_view text, std::size_t graphemeIndex) {
    const auto boundaries = graphemeBoundaries(text);
    // An index past the last cluster is clamped to the end of the text. In "a😀b" the boundaries
    // are 0, 1, 5 and 6, so index 2 gives byte 5 and UTF-16 offset 3.
    const std::size_t byteOffset = boundaries[std::min(graphemeIndex, boundaries.size() - 1)];
    return toUtf16(text.substr(0, byteOffset)).size();
}

std::size_t Text::graphemeOfUtf16Offset(std::string_view text, std::size_t utf16Offset) {
    std::size_t units = 0;
    std::size_t grapheme = 0;
    for (const auto cluster : graphemes(text)) {
        units += toUtf16(cluster).size();
        // An offset inside a cluster gives that cluster's index. In "a😀b" the running totals are
        // 1, 3 and 4, so offset 2 gives 1 and offset 3 gives 2. An offset at or past the end gives
        // the cluster count.
        if (units > utf16Offset) break;
        ++grapheme;
    }
    return grapheme;
}

} // namespace Platform
