/*
 * Decides whether a line ends in a listed word or an elided one. The constructor derives three
 * things from the same lists: the pattern, a set of folded words and the closing letters of the
 * elision stems. matches cuts off the last token and asks the pattern only if one of two cheap
 * tests lets the token through. Those tests may accept too much but must not refuse what the
 * pattern accepts, so the helpers follow the matcher's rules for words, spaces and case.
 */
#include "Shotmark/norms/languages/HangingWordPattern.h"

#include "Platform/Text.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <cctype>

namespace Shotmark {

namespace {

// Words and stems enter the pattern unescaped, so they must not contain regex metacharacters.
std::string patternOf(const std::vector<std::string_view>& words,
                      const std::vector<std::string_view>& elisionStems) {
    std::string alternatives;
    for (const auto word : words)
        (alternatives += word) += '|';
    for (const auto stem : elisionStems)
        (alternatives += stem) += "[''][^\\s]*|";
    // Drops the last separator, since an empty alternative would let any final word match. At
    // least one word or stem is needed, as pop_back on an empty string is undefined.
    alternatives.pop_back();
    return "\\b(" + alternatives + ")\\s*$";
}

// Full case folding, as the case-insensitive matcher compares literal text.
std::string folded(std::string_view text) {
    std::string out;
    icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())))
        .foldCase()
        .toUTF8String(out);
    return out;
}

bool isAscii(std::string_view text) {
    for (const unsigned char c : text)
        if (c >= 0x80) return false;
    return true;
}

std::string foldedFast(std::string_view text) {
    // For pure ASCII, case folding is the same as lowercasing, so the conversion to UTF-16 and
    // back is needed only for other text.
    if (!isAscii(text)) return folded(text);
    std::string out(text);
    for (auto& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// \w and \s of the matcher (checked against it by the tests).
bool isWordCharacter(UChar32 c) {
    const auto type = u_charType(c);
    return u_hasBinaryProperty(c, UCHAR_ALPHABETIC) || (U_MASK(type) & U_GC_M_MASK) != 0 ||
           type == U_DECIMAL_DIGIT_NUMBER || type == U_CONNECTOR_PUNCTUATION || c == 0x200C || c == 0x200D;
}

bool isSpace(UChar32 c) {
    return u_isUWhiteSpace(c) != 0;
}

// \b ignores combining marks and format characters on either side.
bool isTransparentToWordBoundary(UChar32 c) {
    return u_hasBinaryProperty(c, UCHAR_GRAPHEME_EXTEND) || u_charType(c) == U_FORMAT_CHAR;
}

const uint8_t* bytesOf(std::string_view text) {
    return reinterpret_cast<const uint8_t*>(text.data());
}

// Start of the run of code points before `end` that satisfy `belongs`.
template <class Belongs> int32_t runStartBefore(std::string_view text, int32_t end, Belongs belongs) {
    int32_t start = end;
    while (start > 0) {
        int32_t previous = start;
        UChar32 c;
        U8_PREV(bytesOf(text), 0, previous, c);
        // A negative value marks malformed UTF-8, which ends the run like a character that does
        // not belong.
        if (c < 0 || !belongs(c)) break;
        start = previous;
    }
    return start;
}

std::string elisionEndsOf(const std::vector<std::string_view>& stems) {
    std::string ends;
    for (const auto stem : stems) {
        // Stems must be non-empty and end in an ASCII letter, as a single byte is taken and its
        // case changed. "qu" and "lorsqu" together give "uU".
        const char last = stem.back();
        for (const char c :
             {last, static_cast<char>(std::tolower(last)), static_cast<char>(std::toupper(last))})
            if (ends.find(c) == std::string::npos) ends += c;
    }
    return ends;
}

} // namespace

HangingWordPattern::HangingWordPattern(const std::vector<std::string_view>& words,
                                       const std::vector<std::string_view>& elisionStems,
                                       const char* sourceFile)
    : regex_(patternOf(words, elisionStems), {.caseInsensitive = true}, sourceFile),
      elisionEnds_(elisionEndsOf(elisionStems)) {
    for (const auto word : words) {
        auto key = folded(word);
        longestFoldedWord_ = std::max(longestFoldedWord_, key.size());
        foldedWords_.insert(std::move(key));
    }
}

bool HangingWordPattern::lastWordMayBeListed(std::string_view token) const {
    const auto length = static_cast<int32_t>(token.size());
    int32_t start = runStartBefore(token, length, isWordCharacter);
    // The boundary sits after any marks that open the run.
    while (start < length) {
        int32_t next = start;
        UChar32 c;
        U8_NEXT(bytesOf(token), next, length, c);
        if (c < 0 || !isTransparentToWordBoundary(c)) break;
        start = next;
    }
    const auto lastWord = token.substr(static_cast<std::size_t>(start));
    // Every code point folds to at least one code point, of at least one byte.
    if (lastWord.empty() || lastWord.size() > 4 * longestFoldedWord_) return false;
    return foldedWords_.contains(foldedFast(lastWord));
}

bool HangingWordPattern::mayHoldElidedWord(std::string_view token) const {
    // Starts at 1 because each apostrophe is judged by the byte before it: "qu'il" passes through
    // its u, although "il" need not be listed.
    for (std::size_t at = 1; at < token.size(); ++at)
        if (token[at] == '\'' && elisionEnds_.find(token[at - 1]) != std::string::npos) return true;
    return false;
}

bool HangingWordPattern::matches(std::string_view line) const {
    const auto end = runStartBefore(line, static_cast<int32_t>(line.size()), isSpace);
    const auto tokenStart = runStartBefore(line, end, [](UChar32 c) { return !isSpace(c); });
    const auto token =
        line.substr(static_cast<std::size_t>(tokenStart), static_cast<std::size_t>(end - tokenStart));
    if (token.empty()) return false;
    // The elision test comes as an alternative because the word run after the apostrophe is
    // usually not in the set. A token ending in punctuation, such as "de,", has an empty final run
    // and fails the word test.
    if (!mayHoldElidedWord(token) && !lastWordMayBeListed(token)) return false;
    // From the token on: white space before it is no word character, so \b reads it the same.
    return regex_.search(line.substr(static_cast<std::size_t>(tokenStart)));
}

} // namespace Shotmark
