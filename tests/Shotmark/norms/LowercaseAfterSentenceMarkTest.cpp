// The hand-read search finds exactly what its regular expression finds, over texts made of the
// pieces where the two could part: marks after full stops, marks at either end, letters of other
// cases and scripts, spaces of other kinds and ill-formed bytes.
#include "Shotmark/norms/languages/LowercaseAfterSentenceMark.h"

#include "Platform/Regex.h"

#include <gtest/gtest.h>

#include <random>

using namespace Shotmark;

namespace {

struct LetterSet {
    const char* pattern;
    std::u32string marks;
    std::u32string otherLetters;
};

std::vector<std::pair<std::size_t, std::size_t>> lettersOfPattern(const Platform::Regex& regex,
                                                                  std::string_view text) {
    std::vector<std::pair<std::size_t, std::size_t>> letters;
    for (const auto& match : regex.allMatches(text))
        letters.push_back(*match.groups[2]);
    return letters;
}

} // namespace

TEST(LowercaseAfterSentenceMark, findsWhatItsPatternFinds) {
    const std::vector<LetterSet> languages = {
        {"(?<!\\.)([.?!]) "
         "([a-z\u00e0\u00e2\u00e9\u00e8\u00ea\u00eb\u00ee\u00ef\u00f4\u00f9\u00fb\u00fc\u0153\u00e7])",
         U".?!", U"\u00e0\u00e2\u00e9\u00e8\u00ea\u00eb\u00ee\u00ef\u00f4\u00f9\u00fb\u00fc\u0153\u00e7"},
        {"(?<!\\.)([\\.\\?!\u00bf\u00a1]) ([a-z\u00e1\u00e9\u00ed\u00f3\u00fa\u00fc\u00f1])",
         U".?!\u00bf\u00a1", U"\u00e1\u00e9\u00ed\u00f3\u00fa\u00fc\u00f1"},
    };
    const std::vector<std::string> pieces = {
        ".",      "?",       "!",      " ",      "  ",       "a",      "z",          "A",      "\u00e9",
        "\u00c9", "e\u0301", "\u0153", "\u00f1", "\u00bf",   "\u00a1", "\u00ab",     "\u00a0", "\t",
        "\n",     "...",     "\xff",   "\xc2",   "\xe2\x80", "\u2026", "\U0001F600", "1"};
    std::mt19937 random(63);
    for (const auto& language : languages) {
        const Platform::Regex regex(language.pattern);
        const LowercaseAfterSentenceMark search(language.marks, language.otherLetters);
        for (int round = 0; round < 3000; ++round) {
            std::string text;
            for (auto length = random() % 12; length > 0; --length)
                text += pieces[random() % pieces.size()];
            ASSERT_EQ(search.letters(text), lettersOfPattern(regex, text)) << text;
            ASSERT_EQ(search.search(text), regex.search(text)) << text;
        }
    }
}
