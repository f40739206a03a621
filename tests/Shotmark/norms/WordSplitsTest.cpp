#include "Shotmark/norms/WordSplits.h"

#include "Shotmark/norms/NormsText.h"

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

std::string joined(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
    std::string line;
    for (auto i = from; i < to; ++i)
        (line += i > from ? " " : "") += words[i];
    return line;
}

} // namespace

// The running sums give every split the length its lines have on their own, also where a character
// could reach over the space: a prepended mark before it, a combining mark or joiner after it.
TEST(WordSplits, everySplitHasTheLinesAndLengthsOfItsWordsJoinedBySpaces) {
    struct Case {
        std::string text;
        std::vector<std::string> words;
    };
    const std::vector<Case> cases = {
        {"  Oui   d'accord\t", {"Oui", "d'accord"}},
        {"\u00e9t\u00e9\u00a0e\u0301te\u0301\u3000fin.", {"\u00e9t\u00e9", "e\u0301te\u0301", "fin."}},
        {"a\u0600 b", {"a\u0600", "b"}},
        {"a \u0301b \u0301", {"a", "\u0301b", "\u0301"}},
        {"\u0600\t\u0301", {"\u0600", "\u0301"}},
        {"x \u200Dy \U0001F468\u200D\U0001F469 \U0001F1EB\U0001F1F7\U0001F1EB",
         {"x", "\u200Dy", "\U0001F468\u200D\U0001F469", "\U0001F1EB\U0001F1F7\U0001F1EB"}},
        {"\u0915\u094D \u0937 \u1100 \u1161", {"\u0915\u094D", "\u0937", "\u1100", "\u1161"}},
        {"a\r \nb \xff\xc3 \xa9", {"a\r", "\nb", "\xff\xc3", "\xa9"}},
        {"seul", {"seul"}},
        {" \t ", {}},
    };
    for (const auto& c : cases) {
        const WordSplits splits(c.text);
        const auto count = c.words.size();
        ASSERT_EQ(splits.count(), static_cast<std::int64_t>(count)) << c.text;
        EXPECT_EQ(splits.textLength(), NormsText::length(splits.text())) << c.text;
        for (std::size_t s = 0; s <= count; ++s) {
            const auto split = static_cast<std::int64_t>(s);
            const auto line1 = joined(c.words, 0, s);
            const auto line2 = joined(c.words, s, count);
            EXPECT_EQ(splits.line1(split), line1) << c.text << " at " << s;
            EXPECT_EQ(splits.line2(split), line2) << c.text << " at " << s;
            EXPECT_EQ(splits.length1(split), NormsText::length(line1)) << c.text << " at " << s;
            EXPECT_EQ(splits.length2(split), NormsText::length(line2)) << c.text << " at " << s;
        }
        for (std::size_t i = 0; i < count; ++i)
            EXPECT_EQ(splits.word(static_cast<std::int64_t>(i)), c.words[i]) << c.text;
    }
}

// A long text is measured in pieces: the lengths stay exact across them, where every word edge
// holds a mark that reaches over the space.
TEST(WordSplits, aLongTextKeepsExactLengthsAcrossItsPieces) {
    const std::vector<std::string> pool = {"\u0301ab",       "c\u0600", "\u200D\U0001F469",
                                           "d\u00e9j\u00e0", "e\u0301", "\U0001F44D\U0001F3FD"};
    std::vector<std::string> words;
    for (std::size_t i = 0; i < 12000; ++i)
        words.push_back(pool[i % pool.size()]);
    const WordSplits splits(joined(words, 0, words.size()));
    ASSERT_EQ(splits.count(), static_cast<std::int64_t>(words.size()));
    for (std::size_t s = 0; s <= words.size(); s += 997) {
        const auto split = static_cast<std::int64_t>(s);
        EXPECT_EQ(splits.length1(split), NormsText::length(joined(words, 0, s))) << s;
        EXPECT_EQ(splits.length2(split), NormsText::length(joined(words, s, words.size()))) << s;
    }
}
