// What breaking and fixing a long line costs, counted in bytes allocated: the work follows the
// line's length, never its length times its words. Four times the words may cost at most about four
// times the bytes.
#include "Shotmark/norms/ATAAFixer.h"
#include "Shotmark/norms/NormsText.h"

#include "tests/support/AllocationTally.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Shotmark;
using Testing::AllocationTally;

namespace {

constexpr std::size_t fewWords = 1000;
constexpr std::size_t manyWords = 4 * fewWords;
constexpr double mostGrowth = 5.0;

// Words of several scripts and marks, so no measure takes the one-code-point-per-character path.
std::string longLine(std::size_t words) {
    const std::vector<std::string> pool = {
        "Je",    "suis", "all\u00e9", "e\u0301te\u0301", "au", "march\u00e9,", "\U0001F44D\U0001F3FD",
        "qu'il", "de",   "vient.",    "\u0645\u0646"};
    std::string line;
    for (std::size_t i = 0; i < words; ++i)
        (line += pool[i % pool.size()]) += ' ';
    line.pop_back();
    return line;
}

// Bytes allocated by `work` on a line of that many words, and the bytes per byte of the line.
struct Cost {
    std::size_t bytes = 0;
    double perLineByte = 0;
};

Cost costOf(std::size_t words, const std::function<void(const std::string&)>& work) {
    const auto line = longLine(words);
    AllocationTally tally;
    work(line);
    return {tally.bytes(), static_cast<double>(tally.bytes()) / static_cast<double>(line.size())};
}

void expectLinear(const char* what, const std::function<void(const std::string&)>& work) {
    const auto few = costOf(fewWords, work);
    const auto many = costOf(manyWords, work);
    EXPECT_LT(static_cast<double>(many.bytes), mostGrowth * static_cast<double>(few.bytes)) << what;
    EXPECT_LT(many.perLineByte, 200.0) << what;
}

} // namespace

TEST(LineBreakCost, aLongLineIsMeasuredOnceNotOncePerWord) {
    expectLinear("no split fits", [](const std::string& line) {
        const auto broken = ATAAFixer::bestLineBreak(line, 40);
        EXPECT_EQ(broken.line1, line);
        EXPECT_FALSE(broken.line2);
    });
    expectLinear("pyramid",
                 [](const std::string& line) { EXPECT_FALSE(ATAAFixer::pyramidLineBreak(line, 40)); });
    // Both halves fit a line of their own: only the chosen split is made.
    expectLinear("balanced split", [](const std::string& line) {
        const auto broken = ATAAFixer::bestLineBreak(line, (NormsText::length(line) + 1) / 2 + 40);
        ASSERT_TRUE(broken.line2);
        EXPECT_EQ(broken.line1 + " " + *broken.line2, line);
    });
}

// One long line to split; a line 1 that ends on a hanging word, re-broken and balanced; free burn.
TEST(LineBreakCost, fixingALongSubtitleCostsAFewCopiesOfIt) {
    const auto fixed = [](std::vector<std::string> lines, bool freeBurn) {
        SubtitleEntry entry;
        entry.lines = std::move(lines);
        return ATAAFixer::fix(entry, nullptr, ATAAProfile::cinemaFR(), true, freeBurn).lines;
    };
    expectLinear("one line", [&](const std::string& line) { EXPECT_EQ(fixed({line}, false).size(), 1u); });
    expectLinear("hanging word", [&](const std::string& line) {
        EXPECT_EQ(fixed({line + " de", line}, false).size(), 2u);
    });
    expectLinear("free burn", [&](const std::string& line) { EXPECT_GT(fixed({line}, true).size(), 2u); });
}

// No split of a text more than twice the limit long can fit: such a text is answered from its first
// characters, and costs the one copy that is the result.
TEST(LineBreakCost, aLineNoSplitCanFitIsAnsweredFromItsStart) {
    const auto line = longLine(manyWords);
    {
        AllocationTally tally;
        EXPECT_EQ(ATAAFixer::bestLineBreak(" " + line, 40).line1, line);
        EXPECT_LT(tally.bytes(), 2 * line.size() + 4096);
    }
    AllocationTally tally;
    EXPECT_FALSE(ATAAFixer::pyramidLineBreak(line, 40));
    EXPECT_LT(tally.bytes(), 4096u);
}

// A step that finds nothing to change in a long line leaves it as it is: the text fix of a line that
// needs no typography makes a handful of copies of it, however many steps look at it.
TEST(LineBreakCost, stepsThatChangeNothingCopyNothing) {
    const auto line = longLine(manyWords);
    for (const auto* language : {"fr", "de", "es", "en"}) {
        auto profile = ATAAProfile::cinemaFR();
        profile.language = language;
        SubtitleEntry entry;
        entry.lines = {line};
        AllocationTally tally;
        const auto fixed = ATAAFixer::fix(entry, nullptr, profile, true, false);
        EXPECT_EQ(fixed.lines, entry.lines) << language;
        EXPECT_LT(tally.bytes(), 6 * line.size()) << language << " " << tally.bytes() / line.size();
    }
}
