/*
 * Checks the edits made to one subtitle entry: the dialogue toggle, the vertical position steps
 * and the line swap. The dialogue, top position and swap tests build an entry with withLines, edit
 * it in place and compare the fields that changed. The steps up and down are checked on bare
 * numbers, with no entry.
 */
#include "Shotmark/list/EntryEdits.h"

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

// Sets the dialogue flag directly, so a case can start as dialogue with lines that carry no dash.
SubtitleEntry withLines(std::vector<std::string> lines, bool dialogue = false) {
    auto entry = SubtitleEntry::blank(1, 0, 1);
    entry.lines = std::move(lines);
    entry.isDialog = dialogue;
    return entry;
}

} // namespace

TEST(EntryEditsTest, DialogueToggleWritesAndRemovesDashes) {
    struct Case {
        std::vector<std::string> before;
        bool wasDialogue;
        std::vector<std::string> after;
    };
    // Turning dialogue on trims a line and puts "- " in place of a leading dash and space;
    // "-Salut" has no space after its dash, so it gains a second one. Turning it off removes only
    // an exact "- " at the very start, and a line left empty goes: {"- Oui", "- "} becomes
    // {"Oui"}.
    const std::vector<Case> cases{
        {{"\u2014 Bonjour"}, false, {"- Bonjour"}},
        {{"\u2013 Bonjour"}, false, {"- Bonjour"}},
        {{"  - Salut  "}, false, {"- Salut"}},
        {{"-Salut"}, false, {"- -Salut"}},
        {{}, false, {"- "}},
        {{"Oui", ""}, false, {"- Oui", ""}},
        {{"Oui", "   "}, false, {"- Oui", "- "}},
        {{"Tu viens ?", "J'arrive."}, false, {"- Tu viens ?", "- J'arrive."}},
        {{"- Bonjour"}, true, {"Bonjour"}},
        {{" - Bonjour"}, true, {" - Bonjour"}},
        {{"\u2014 Bonjour"}, true, {"\u2014 Bonjour"}},
        {{"- Oui", "- "}, true, {"Oui"}},
        {{"- Un", "- Deux", "trois"}, true, {"Un", "Deux", "trois"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before.empty() ? std::string("(none)") : c.before.front());
        auto entry = withLines(c.before, c.wasDialogue);
        EntryEdits::toggleDialogue(entry);
        EXPECT_EQ(entry.isDialog, !c.wasDialogue);
        EXPECT_EQ(entry.lines, c.after);
    }
}

TEST(EntryEditsTest, PositionsAndSwap) {
    // From 1 to 11 the toggle goes to 0; from 0, or from 12 up, it goes to 1.
    for (const auto& [before, after] :
         std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {5, 0}, {11, 0}, {12, 1}, {20, 1}, {23, 1}}) {
        auto entry = withLines({"x"});
        entry.verticalPosition = static_cast<std::uint8_t>(before);
        EntryEdits::toggleTopPosition(entry);
        EXPECT_EQ(entry.verticalPosition, after) << before;
    }
    // A step up from 0 lands on 23 and stops at 1. A step down stops at 23 but leaves a larger
    // value such as 40 alone.
    EXPECT_EQ(EntryEdits::positionAbove(0), 23);
    EXPECT_EQ(EntryEdits::positionAbove(2), 1);
    EXPECT_EQ(EntryEdits::positionAbove(1), 1);
    EXPECT_EQ(EntryEdits::positionAbove(40), 39);
    EXPECT_EQ(EntryEdits::positionBelow(0), 23);
    EXPECT_EQ(EntryEdits::positionBelow(22), 23);
    EXPECT_EQ(EntryEdits::positionBelow(23), 23);
    EXPECT_EQ(EntryEdits::positionBelow(40), 40);

    // A lone line swaps with an empty one put in front; swapping back drops the empty line.
    auto single = withLines({"seule"});
    EntryEdits::swapLines(single);
    EXPECT_EQ(single.lines, (std::vector<std::string>{"", "seule"}));
    EntryEdits::swapLines(single);
    EXPECT_EQ(single.lines, (std::vector<std::string>{"seule"}));
    auto three = withLines({"a", "b", "c"});
    EntryEdits::swapLines(three);
    EXPECT_EQ(three.lines, (std::vector<std::string>{"b", "a", "c"}));
}
