/*
 * Checks how a model's reply is split into lines and which are kept as candidate JSON objects.
 */
#include "Shotmark/ai/AIReplyLines.h"

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

TEST(AIReplyLinesTest, KeepsTrimmedLinesThatLookLikeOneObject) {
    struct Case {
        std::string reply;
        std::vector<std::string_view> lines;
    };
    // Unicode spaces are trimmed and Unicode line breaks split. In the last row, 0xFF inside
    // braces survives, a cut-off separator spoils the second line, and the third never closes.
    const std::vector<Case> cases{
        {"", {}},
        {"{}", {"{}"}},
        {"}", {}},
        {"{", {}},
        {"[{\"a\":1}]", {}},
        {"- {\"a\":1}", {}},
        {"```json\n{\"a\":1}\n```", {"{\"a\":1}"}},
        {" \t\u00A0\u3000{\"a\":1}\u2009\t", {"{\"a\":1}"}},
        {"{\"a\":1}\r\n{\"b\":2}\u0085{\"c\":3}\u2029{\"d\":4}\v{\"e\":5}\f{\"f\":6}",
         {"{\"a\":1}", "{\"b\":2}", "{\"c\":3}", "{\"d\":4}", "{\"e\":5}", "{\"f\":6}"}},
        {"{\"x\":\"\xff\"}\n\xe2\x80{\"y\":1}\n{\"z\":\"\xc3", {"{\"x\":\"\xff\"}"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AIReplyLines::objectLines(c.reply), c.lines) << c.reply;
}

} // namespace
