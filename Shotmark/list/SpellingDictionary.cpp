/*
 * Answers whether a word is spelt correctly from one Hunspell dictionary. isCorrect() looks in its
 * store of answers first, and on a miss lookUp() converts the word to the dictionary's encoding
 * and asks Hunspell.
 */
#include "Shotmark/list/SpellingDictionary.h"

#include <hunspell/hunspell.hxx>
#include <unicode/ucnv.h>

#include <optional>
#include <system_error>

namespace Shotmark {

namespace {

constexpr std::size_t maxRememberedAnswers = 200000;

bool isUtf8(std::string_view encoding) {
    return encoding == "UTF-8" || encoding == "utf-8" || encoding == "UTF8" || encoding == "utf8";
}

// The word in the dictionary's encoding; nothing when a character has no place in it.
std::optional<std::string> encoded(const std::string& word, const std::string& encoding) {
    if (isUtf8(encoding)) return word;
    UErrorCode status = U_ZERO_ERROR;
    UConverter* target = ucnv_open(encoding.c_str(), &status);
    if (U_FAILURE(status)) return std::nullopt;
    // ICU would by default write a substitute for a character it cannot convert, and Hunspell
    // would then judge a different word. Stopping turns this into a failure: a Cyrillic word has
    // no form in a Latin-1 dictionary.
    ucnv_setFromUCallBack(target, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    std::string out(word.size() * 4 + 4, '\0');
    const auto length = ucnv_fromAlgorithmic(target, UCNV_UTF8, out.data(), static_cast<int32_t>(out.size()),
                                             word.data(), static_cast<int32_t>(word.size()), &status);
    // Closed before the status is checked, so the converter is released on failure too.
    ucnv_close(target);
    if (U_FAILURE(status)) return std::nullopt;
    out.resize(static_cast<std::size_t>(length));
    return out;
}

} // namespace

std::unique_ptr<SpellingDictionary> SpellingDictionary::open(const std::filesystem::path& affix,
                                                             const std::filesystem::path& words) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(affix, error) || !std::filesystem::is_regular_file(words, error))
        return nullptr;
    auto hunspell = std::make_unique<Hunspell>(affix.c_str(), words.c_str());
    // The constructor is private, out of reach of make_unique.
    return std::unique_ptr<SpellingDictionary>(new SpellingDictionary(std::move(hunspell)));
}

// hunspell_ is declared before encoding_ and so is ready when the encoding is read from it.
SpellingDictionary::SpellingDictionary(std::unique_ptr<Hunspell> hunspell)
    : hunspell_(std::move(hunspell)), encoding_(hunspell_->get_dict_encoding()) {}

// Defined here because the header knows Hunspell by forward declaration alone.
SpellingDictionary::~SpellingDictionary() = default;

bool SpellingDictionary::isCorrect(const std::string& word) {
    if (const auto known = answers_.find(word); known != answers_.end()) return known->second;
    const bool correct = lookUp(word);
    // At 200,000 answers the whole store is emptied, and the new word becomes its first entry.
    if (answers_.size() >= maxRememberedAnswers) answers_.clear();
    answers_.emplace(word, correct);
    return correct;
}

bool SpellingDictionary::lookUp(const std::string& word) {
    const auto text = encoded(word, encoding_);
    return !text || hunspell_->spell(*text);
}

} // namespace Shotmark
