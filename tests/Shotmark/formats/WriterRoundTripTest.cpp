#include "tests/Shotmark/formats/WriterRoundTrip.h"
#include "tests/Shotmark/formats/FormatsTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace WriterRoundTrip;
using FormatsTest::entry;

// A subtitle whose text holds line breaks or a format's syntax, between two plain ones, so that a
// subtitle forged out of it, or one it swallows, shows in the count.
Entries sandwiched(std::vector<std::string> lines, bool italic = false) {
    Entries entries{entry(1, 1, 2, {"Avant"}), entry(2, 3, 4, std::move(lines)), entry(3, 5, 6, {"Après"})};
    entries[1].isItalic = italic;
    return entries;
}

// Texts that once reached the file raw. In every format a line break inside a line becomes a line
// of the block and the lines of white space are left out. SRT has no escapes: a word joiner
// (U+2060, shown as nothing) breaks "-->" ("--⁠>"), a number line ("⁠99"), "<" ("<⁠") and "{\"
// ("{⁠\"), and the SRT reader takes the joiners out. WebVTT writes "-->" as "--&gt;" and "<" as
// "&lt;", the spec's escapes; TTML and DCP escape XML's syntax and hold "-->" and numbers as text.
const std::vector<std::vector<std::string>> hardTexts = {
    {"vrai\r\r99\r00:00:09,000 --> 00:00:10,000\rFORGED"},
    {"avant\r\raprès"},
    {"un\ndeux", "trois\r\nquatre"},
    {"cinq\u2028six\u2029sept\u0085huit"},
    {"neuf\v\fdix"},
    {"   ", "\t", "onze"},
    {"12", "+13", "-14"},
    {"a --> b", "-->", "--->"},
    {"00:00:01,000 --> 00:00:02,000"},
    {"<b>gras</b> <i>", "{\\an8}haut", "&amp; &lt;"},
    {"\u00A0\u3000", "fin\r\n\r\n1\r\n00:00:01,000 --> 00:00:02,000\r\nFAUX"},
    // Blanks past the EBU-STL text field's size before the only word.
    {std::string(112, '\t') + "s"},
    {std::string(113, '\t') + "s"},
    {std::string(112, ' ') + "s"},
    {std::string(200, ' ') + "s", "\u3000\u3000t" + std::string(120, ' ')},
};

TEST(WriterRoundTrip, EveryWrittenSubtitleReadsBackOnceWithEveryWord) {
    for (const auto& lines : hardTexts)
        for (const bool italic : {false, true}) {
            const Entries written = sandwiched(lines, italic);
            for (const WriterRoundTrip::Format format : formats) {
                const Trip trip = roundTrip(format, written);
                ASSERT_EQ(trip.read.size(), 3u) << name(format) << ": " << lines.front() << "\n"
                                                << trip.written;
                for (std::size_t index = 0; index < 3; ++index)
                    EXPECT_EQ(words(shownText(trip.read[index])), expectedWords(format, written[index]))
                        << name(format) << ": " << lines.front() << "\n"
                        << trip.written;
            }
        }
}

TEST(WriterRoundTrip, ADialogueWithASpeakerKeepsEveryWord) {
    Entries written = sandwiched({"Oui\rnon", "42"});
    written[1].isDialog = true;
    written[1].speaker = "Ana\nMaria";
    for (const WriterRoundTrip::Format format : formats) {
        const Trip trip = roundTrip(format, written);
        ASSERT_EQ(trip.read.size(), 3u) << name(format) << "\n" << trip.written;
        EXPECT_EQ(words(shownText(trip.read[1])), expectedWords(format, written[1])) << name(format);
    }
}

// A word joiner typed beside the syntax SRT breaks with one is the text's own: the writer keeps it
// beside its own and the reader takes out only one, so every joiner reads back.
TEST(WriterRoundTrip, WordJoinersBesideTheSyntaxReadBackAsTyped) {
    const std::string joiner = "\u2060";
    const std::vector<std::string> texts = {
        "<" + joiner + "i>",
        joiner + "<i>" + joiner,
        "<" + joiner + joiner + "b>x</b>",
        "{" + joiner + "\\an8}",
        "{" + joiner + joiner + "\\",
        "{\\" + joiner + "an8}",
        "--" + joiner + ">",
        "--" + joiner + joiner + ">",
        "-" + joiner + "->",
        "---" + joiner + ">",
        "-->" + joiner,
        "00:00:09,000 --" + joiner + "> 00:00:10,000",
        joiner + "99",
        joiner + joiner + "+7",
        joiner + " -12",
        " " + joiner + " 7",
        "1" + joiner + "2",
        "99" + joiner,
        joiner,
    };
    for (const auto& text : texts)
        for (const bool italic : {false, true}) {
            const Entries written = sandwiched({text, "-" + text}, italic);
            for (const WriterRoundTrip::Format format : formats) {
                const Trip trip = roundTrip(format, written);
                ASSERT_EQ(trip.read.size(), 3u) << name(format) << ": " << text << "\n" << trip.written;
                EXPECT_EQ(words(shownText(trip.read[1])), expectedWords(format, written[1]))
                    << name(format) << ": " << text << "\n"
                    << trip.written;
                EXPECT_EQ(trip.read[1].isItalic, italic) << name(format) << ": " << text;
            }
        }
}

// The forms the table above relies on, as the files hold them.
TEST(WriterRoundTrip, SyntaxInsideATextIsWrittenInItsEscapedForm) {
    struct Case {
        WriterRoundTrip::Format format;
        std::string line;
        std::string written;
    };
    const Case cases[] = {
        {WriterRoundTrip::Format::srt, "a --> b", "\na --\u2060> b"},
        {WriterRoundTrip::Format::srt, "99", "\n\u206099"},
        {WriterRoundTrip::Format::srt, "<b>", "\n<\u2060b>"},
        {WriterRoundTrip::Format::srt, "{\\an8}", "\n{\u2060\\an8}"},
        {WriterRoundTrip::Format::srt, "un\r\rdeux", "\nun\ndeux"},
        {WriterRoundTrip::Format::srt, "\u206099", "\n\u2060\u206099"},
        {WriterRoundTrip::Format::srt, "{\u2060\\an8}", "\n{\u2060\u2060\\an8}"},
        {WriterRoundTrip::Format::srt, "a --\u2060> b", "\na --\u2060\u2060> b"},
        {WriterRoundTrip::Format::webVTT, "a --> b", "\na --&gt; b\n"},
        {WriterRoundTrip::Format::webVTT, "un\r\rdeux", "\nun\ndeux\n"},
        {WriterRoundTrip::Format::ttml, "un\r\rdeux", ">un<br/>deux</p>"},
    };
    for (const Case& test : cases) {
        const std::string file = roundTrip(test.format, {entry(1, 1, 2, {test.line})}).written;
        EXPECT_TRUE(file.ends_with(test.written) || file.find(test.written) != std::string::npos)
            << name(test.format) << ": " << test.line << "\n"
            << file;
    }
}

// What a format cannot hold is left out and counted: XML's control characters and non-characters,
// and WebVTT's NUL, which its reader returns as U+FFFD. A line that held nothing else is left out
// with them, so that the block stays whole.
TEST(WriterRoundTrip, TheWritersCountTheCharactersTheyLeaveOut) {
    const std::string nul(1, '\0');
    const Entries written = {entry(1, 1, 2,
                                   {"a\x01"
                                    "b" +
                                        nul + "c",
                                    "\x1B\xEF\xBF\xBF"}),
                             entry(2, 3, 4, {"d\re", nul + nul, "f"}), entry(3, 5, 6, {"g"})};
    const std::pair<WriterRoundTrip::Format, std::size_t> cases[] = {{WriterRoundTrip::Format::ttml, 6},
                                                                     {WriterRoundTrip::Format::dcp, 6},
                                                                     {WriterRoundTrip::Format::webVTT, 3}};
    for (const auto& [format, count] : cases) {
        const Trip trip = roundTrip(format, written);
        EXPECT_EQ(trip.leftOutCharacters, count) << name(format);
        EXPECT_EQ(trip.leftOutCharacters, leftOut(format, written)) << name(format);
        ASSERT_EQ(trip.read.size(), 3u) << name(format) << "\n" << trip.written;
        for (std::size_t index = 0; index < 3; ++index)
            EXPECT_EQ(words(shownText(trip.read[index])), expectedWords(format, written[index]))
                << name(format) << "\n"
                << trip.written;
    }
}

// C0 controls other than NUL and the line breaks are WebVTT text: they read back as written.
TEST(WriterRoundTrip, WebVTTKeepsTheOtherControlCharacters) {
    std::string controls;
    for (char control = 1; control < 0x20; ++control)
        if (!WriterRoundTrip::isLineBreak(static_cast<char32_t>(control))) controls += control;
    controls += '\x7F';
    const Trip trip = roundTrip(WriterRoundTrip::Format::webVTT, {entry(1, 1, 2, {"a" + controls + "b"})});
    EXPECT_EQ(trip.leftOutCharacters, 0u);
    ASSERT_EQ(trip.read.size(), 1u);
    EXPECT_EQ(trip.read[0].lines.front(), "a" + controls + "b");
}

} // namespace
