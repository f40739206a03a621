/*
 * Splits texts at line breaks and compares the parts in order, with the empty ones kept, so n
 * breaks give n + 1 parts.
 */
#include "Platform/LineBreaks.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using Platform::LineBreaks;

TEST(LineBreaksTest, EveryBreakCharacterSplitsALineAndNothingElseDoes) {
    struct Case {
        std::string text;
        std::vector<std::string_view> parts;
    };
    // A carriage return followed by a line feed is one break, but the reverse order is two with an
    // empty part between them. An empty text still gives one empty part. The escapes with u take
    // exactly four digits, so the letters after them stay text, where an x escape would swallow
    // the b and a.
    const std::vector<Case> cases{
        {"haut\rbas", {"haut", "bas"}},
        {"haut\nbas", {"haut", "bas"}},
        {"haut\r\nbas", {"haut", "bas"}},
        {"haut\n\rbas", {"haut", "", "bas"}},
        {"haut\vbas", {"haut", "bas"}},
        {"haut\fbas", {"haut", "bas"}},
        {"haut\u0085bas", {"haut", "bas"}},
        {"haut\u2028bas", {"haut", "bas"}},
        {"haut\u2029bas", {"haut", "bas"}},
        {"vrai\r\r99\r00:00:09,000 --> 00:00:10,000\rFORGED",
         {"vrai", "", "99", "00:00:09,000 --> 00:00:10,000", "FORGED"}},
        {"\r\n\r\n", {"", "", ""}},
        {"", {""}},
        // Look-alikes: a tab, spaces, a zero-width space, other characters of the same lead bytes.
        {"a\tb c\u00A0d\u202Fe\u200Bf\u00E9g\u2027h\u202Ai\u0084j",
         {"a\tb c\u00A0d\u202Fe\u200Bf\u00E9g\u2027h\u202Ai\u0084j"}},
        // Cut or stray bytes of the long breaks are no breaks.
        {"a\xC2", {"a\xC2"}},
        {"a\xE2\x80", {"a\xE2\x80"}},
        {"a\x85\xA8z", {"a\x85\xA8z"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LineBreaks::parts(c.text), c.parts);
    }
}
