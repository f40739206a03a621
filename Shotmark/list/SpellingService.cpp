/*
 * Finds the misspelt words of a line and returns them as grapheme ranges. The language tag picks a
 * dictionary, opened on first request and kept in a map; ICU cuts the UTF-8 text into words, each
 * is checked with straightened apostrophes, and the byte range of a failed word becomes a grapheme
 * offset and length. The word iterator is one static object shared by all calls, so two checks
 * must not overlap.
 */
#include "Shotmark/list/SpellingService.h"

#include "Platform/Text.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <algorithm>

namespace Shotmark {

namespace {

constexpr std::string_view rightSingleQuote = "\u2019";

// ICU's word iterator, made once: creating one costs far more than reusing it.
icu::BreakIterator& wordIterator() {
    static std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<icu::BreakIterator>(
            icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
    }();
    return *iterator;
}

// Dictionaries spell elisions with the straight apostrophe; subtitles often use U+2019.
std::string withStraightApostrophes(std::string_view word) {
    std::string out;
    out.reserve(word.size());
    for (std::size_t at = 0; at < word.size();) {
        if (word.substr(at, rightSingleQuote.size()) == rightSingleQuote) {
            out.push_back('\'');
            at += rightSingleQuote.size();
        } else {
            out.push_back(word[at++]);
        }
    }
    return out;
}

struct Word {
    std::size_t begin;
    std::size_t end;
};

// The letter words of a line, as byte ranges; numbers, blanks and punctuation are left out.
std::vector<Word> lettersWords(std::string_view text) {
    std::vector<Word> words;
    UErrorCode status = U_ZERO_ERROR;
    // A UText over UTF-8 makes the iterator report byte offsets, which index `text` directly.
    UText* utext = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    if (U_FAILURE(status)) return words;
    auto& iterator = wordIterator();
    iterator.setText(utext, status);
    int32_t start = iterator.first();
    for (int32_t end = iterator.next(); end != icu::BreakIterator::DONE; start = end, end = iterator.next()) {
        const auto status = iterator.getRuleStatus();
        // The range runs from letters through kana to ideographs, above the statuses of blanks,
        // punctuation and numbers: "Le 12 mai" gives [0,2) and [6,9).
        if (status >= UBRK_WORD_LETTER && status < UBRK_WORD_IDEO_LIMIT)
            words.push_back({static_cast<std::size_t>(start), static_cast<std::size_t>(end)});
    }
    utext_close(utext);
    return words;
}

// Counts the boundaries strictly below `byte`; the list must be sorted. In "été" the boundaries 0,
// 2 and 3 lie below byte 5, so the result is 3.
std::int64_t graphemesBefore(const std::vector<std::size_t>& boundaries, std::size_t byte) {
    return static_cast<std::int64_t>(std::lower_bound(boundaries.begin(), boundaries.end(), byte) -
                                     boundaries.begin());
}

} // namespace

SpellingService::SpellingService(std::filesystem::path dictionaryFolder)
    : folder_(std::move(dictionaryFolder)) {}

SpellingService& SpellingService::shared() {
    static SpellingService service;
    return service;
}

std::string SpellingService::dictionaryName(std::string_view languageTag) {
    // Only the part before the first hyphen counts: "en-GB" becomes "en" and takes en_US. Codes
    // not listed below, such as "it", fall through to fr_FR.
    const auto code = Platform::Text::lower(languageTag.substr(0, languageTag.find('-')));
    if (code == "en") return "en_US";
    if (code == "de") return "de_DE";
    if (code == "es") return "es_ES";
    if (code == "ar") return "ar";
    return "fr_FR";
}

SpellingDictionary* SpellingService::dictionary(std::string_view languageTag) {
    const auto name = dictionaryName(languageTag);
    auto found = dictionaries_.find(name);
    // A null result is stored too, so a dictionary that did not open is not tried again. The map
    // owns the dictionaries; callers only borrow the pointer.
    if (found == dictionaries_.end())
        found =
            dictionaries_
                .emplace(name, SpellingDictionary::open(folder_ / (name + ".aff"), folder_ / (name + ".dic")))
                .first;
    return found->second.get();
}

bool SpellingService::hasDictionary(std::string_view languageTag) {
    return dictionary(languageTag) != nullptr;
}

bool SpellingService::isCorrect(SpellingDictionary& dictionary, const std::string& word) {
    if (dictionary.isCorrect(word)) return true;
    // An elided article or pronoun ("l'", "qu'") before a word the dictionary knows.
    const auto apostrophe = word.find('\'');
    // "l'homme" splits after its first apostrophe into "l'" and "homme", and both must be known;
    // with nothing after the apostrophe there is no second half to check.
    if (apostrophe == std::string::npos || apostrophe + 1 >= word.size()) return false;
    return dictionary.isCorrect(word.substr(0, apostrophe + 1)) &&
           dictionary.isCorrect(word.substr(apostrophe + 1));
}

std::vector<SpellingService::Range> SpellingService::misspelledWords(std::string_view text,
                                                                     std::string_view languageTag) {
    std::vector<Range> ranges;
    auto* words = dictionary(languageTag);
    if (!words || text.empty()) return ranges;
    const auto boundaries = Platform::Text::graphemeBoundaries(text);
    for (const auto& word : lettersWords(text)) {
        if (isCorrect(*words, withStraightApostrophes(text.substr(word.begin, word.end - word.begin))))
            continue;
        // Offsets refer to the original text, since the straightened copy loses two bytes for each
        // U+2019. In "été xyzz" the last word covers bytes 6 to 10, which gives offset 4 and
        // length 4.
        const auto offset = graphemesBefore(boundaries, word.begin);
        ranges.push_back({offset, graphemesBefore(boundaries, word.end) - offset});
    }
    return ranges;
}

} // namespace Shotmark
