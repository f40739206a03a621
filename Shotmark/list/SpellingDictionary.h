#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

class Hunspell;

namespace Shotmark {

// One Hunspell dictionary: words are converted from UTF-8 to the dictionary's own encoding and each
// answer is remembered. Main thread only.
class SpellingDictionary {
public:
    // Nothing when the .aff or .dic file is missing or cannot be read.
    static std::unique_ptr<SpellingDictionary> open(const std::filesystem::path& affix,
                                                    const std::filesystem::path& words);
    ~SpellingDictionary();
    SpellingDictionary(const SpellingDictionary&) = delete;
    SpellingDictionary& operator=(const SpellingDictionary&) = delete;

    // A word that cannot be written in the dictionary's encoding counts as correct.
    bool isCorrect(const std::string& word);

private:
    explicit SpellingDictionary(std::unique_ptr<Hunspell> hunspell);
    bool lookUp(const std::string& word);

    std::unique_ptr<Hunspell> hunspell_;
    std::string encoding_;
    std::unordered_map<std::string, bool> answers_;
};

} // namespace Shotmark
