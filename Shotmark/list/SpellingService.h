#pragma once

#include "Shotmark/list/SpellingDictionary.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Shotmark {

// Spell checking of subtitle lines with the dictionary of each language pack (French, English,
// German, Spanish, Arabic), opened on first use. A language without an installed dictionary
// underlines nothing. Main thread only.
class SpellingService {
public:
    // A misspelt word, in user-perceived characters from the start of the line.
    struct Range {
        std::int64_t characterOffset = 0;
        std::int64_t characterLength = 0;
        bool operator==(const Range&) const = default;
    };

    static constexpr const char* systemDictionaryFolder = "/usr/share/hunspell";

    explicit SpellingService(std::filesystem::path dictionaryFolder = systemDictionaryFolder);

    // The one service of the application.
    static SpellingService& shared();

    // The misspelt words of a line, for a profile language tag ("fr-FR", "en", ...).
    std::vector<Range> misspelledWords(std::string_view text, std::string_view languageTag);
    bool hasDictionary(std::string_view languageTag);

    // The dictionary file name (without extension) of a language tag's pack.
    static std::string dictionaryName(std::string_view languageTag);

private:
    SpellingDictionary* dictionary(std::string_view languageTag);
    bool isCorrect(SpellingDictionary& dictionary, const std::string& word);

    std::filesystem::path folder_;
    std::map<std::string, std::unique_ptr<SpellingDictionary>> dictionaries_;
};

} // namespace Shotmark
