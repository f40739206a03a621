/*
 * Checks the steps that subtitle parsers share: line ends, tags, speaker labels, the kind of a
 * subtitle and the building of an entry from two lines. The scanners for labels and tags are held
 * to the regular expressions they stand for over seeded random texts, and the label scanner is
 * also run on very long runs of blanks. Building an entry relies on the label being taken off
 * first, so that what follows it can be recognised as dialogue.
 */
#include "Shotmark/formats/SubtitleParsingHelpers.h"

#include "RandomTexts.h"

#include "Platform/Regex.h"
#include "Platform/Text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using Shotmark::SubtitleEntryKind;
using Shotmark::SubtitleParsingHelpers;

TEST(SubtitleParsingHelpers, italicTagIsExactAndCaseSensitive) {
    EXPECT_FALSE(SubtitleParsingHelpers::containsItalicTag("<I>Non</I>"));
    EXPECT_FALSE(SubtitleParsingHelpers::containsItalicTag("<i class=\"x\">Non</i>"));
    // The tag counts anywhere in the text, and needs no closing tag.
    EXPECT_TRUE(SubtitleParsingHelpers::containsItalicTag("mi<em>lieu"));
}

TEST(SubtitleParsingHelpers, extractSpeaker) {
    struct Case {
        std::string text;
        std::optional<std::string> speaker;
        std::string spoken;
    };
    // A label is at least two characters, in capitals, and its colon must be followed by a blank.
    // That keeps times such as 10 : 30 and a lone A from becoming speakers. Blanks around the
    // colon go to neither part.
    const Case cases[] = {
        {"MARIE-CLAIRE : Tu viens ?", "MARIE-CLAIRE", "Tu viens ?"},
        {"ÉLODIE: Oui", "ÉLODIE", "Oui"},
        {"DR. HOUSE : Non", "DR. HOUSE", "Non"},
        {"JEAN:Bonjour", std::nullopt, "JEAN:Bonjour"},
        {"Jean : Bonjour", std::nullopt, "Jean : Bonjour"},
        {"10 : 30", std::nullopt, "10 : 30"},
        {"A : yes", std::nullopt, "A : yes"},
        {"", std::nullopt, ""},
        {"JO \t :  deux blancs", "JO", "deux blancs"},
    };
    for (const auto& c : cases) {
        const auto [speaker, spoken] = SubtitleParsingHelpers::extractSpeaker(c.text);
        EXPECT_EQ(speaker, c.speaker) << c.text;
        EXPECT_EQ(spoken, c.spoken) << c.text;
    }
}

TEST(SubtitleParsingHelpers, extractSpeakerOnALongBlankRunFinishes) {
    // Blanks may belong to the label itself, so a reader that gives them back one at a time would
    // try 200,000 ways before finding that no blank follows the colon.
    const std::string text = "AB" + std::string(200000, ' ') + ":x";
    EXPECT_FALSE(SubtitleParsingHelpers::extractSpeaker(text).first);
    // Blanks after the colon before a line end inside the text: every blank given back used to run
    // to that line end again.
    const std::string blanksBeforeALineEnd = "AB:" + std::string(200000, ' ') + "x\u2028y";
    EXPECT_FALSE(SubtitleParsingHelpers::extractSpeaker(blanksBeforeALineEnd).first);
    const std::string blanksThenText = "AB:" + std::string(200000, ' ') + "x";
    EXPECT_EQ(SubtitleParsingHelpers::extractSpeaker(blanksThenText).second, "x");
}

// The hand-written reading gives what the regular expression it replaces gave.
TEST(SubtitleParsingHelpers, speakerAndTagsReadAsTheirPatternsRead) {
    static const Platform::Regex speaker("^([A-Z\u00C0-\u00DC][A-Z\u00C0-\u00DC .'-]++)\\s*+:\\s+(.+)$");
    static const Platform::Regex tag("<[^>]+>");
    Shotmark::TextReadEffort effort;
    // The characters the label's pattern tells apart, invalid UTF-8 included.
    const std::vector<std::string> labelPieces = {
        "AB", "JO", " : ",  "\u00C9", "\u00D7", "\u00DD", "b",      ":",      " ",  "\t",
        ".",  "-",  "'",    "x",      "\u00A0", "\u2028", "\u2029", "\u0085", "\v", "\f",
        "\r", "\n", "\r\n", "\xFF",   "\xC3",   "\u3000", "\u200B", "1"};
    for (const auto& text : FormatsTest::randomTexts(labelPieces, 20000, 8, 5)) {
        const auto match = speaker.firstMatch(text);
        const auto [name, spoken] = SubtitleParsingHelpers::extractSpeaker(text);
        // The pattern is not enough by itself. In A : yes its first group is the letter and the
        // blank, two characters, but once trimmed one is left, so there is no speaker.
        const bool named = match && Platform::Text::graphemeCount(
                                        SubtitleParsingHelpers::trimBlanks(match->group(text, 1))) >= 2;
        EXPECT_EQ(name.has_value(), named) << text;
        if (named) {
            EXPECT_EQ(*name, SubtitleParsingHelpers::trimBlanks(match->group(text, 1))) << text;
            EXPECT_EQ(spoken, match->group(text, 2)) << text;
        }
    }
    // The pattern wants at least one character inside, so an empty pair of angle brackets stays in
    // the text.
    for (const auto& text : FormatsTest::randomTexts({"<", ">", "a", "/", " ", "i"}, 20000, 9, 3))
        EXPECT_EQ(SubtitleParsingHelpers::removingTags(text, effort), tag.replaceAll(text, "")) << text;
}

TEST(SubtitleParsingHelpers, detectKind) {
    struct Case {
        std::string first;
        std::string second;
        SubtitleEntryKind kind;
    };
    // A line wholly inside square brackets is a sound effect even with a note in it, but a note
    // outside the brackets makes it music. Asterisks must enclose the line, and may do so on the
    // second line alone; parentheses there, after speech, leave it dialogue.
    const Case cases[] = {
        {"[Rires]", "", SubtitleEntryKind::soundEffect},
        {"  [Porte]  ", "", SubtitleEntryKind::soundEffect},
        {"Il chante", "♪ la la ♪", SubtitleEntryKind::music},
        {"♪ [Musique]", "", SubtitleEntryKind::music},
        {"[Rires ♪]", "", SubtitleEntryKind::soundEffect},
        {"[Rires] ♪", "", SubtitleEntryKind::music},
        {"*-Oui", "", SubtitleEntryKind::dialogue},
        {"Bonjour", "*Bruit*", SubtitleEntryKind::soundEffect},
        {"(Soupir)", "", SubtitleEntryKind::soundEffect},
        {"Bonjour", "(Soupir)", SubtitleEntryKind::dialogue},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SubtitleParsingHelpers::detectKind(c.first, c.second), c.kind)
            << c.first << " / " << c.second;
}

TEST(SubtitleParsingHelpers, makeEntryAppliesTheCommonSteps) {
    // The first dash shows only once PAUL and the colon are gone, so the speaker has to be removed
    // before the dialogue test.
    const auto entry = SubtitleParsingHelpers::makeEntry(3, 1.0, 2.0, "PAUL : - Oui", "- Non");
    EXPECT_EQ(entry.speaker, "PAUL");
    EXPECT_EQ(entry.lines, (std::vector<std::string>{"- Oui", "- Non"}));
    EXPECT_TRUE(entry.isDialog);
    EXPECT_EQ(entry.position, 3);
    // An empty second line is left out, not kept as an empty string.
    EXPECT_EQ(SubtitleParsingHelpers::makeEntry(1, 0, 1, "Seule", "").lines,
              std::vector<std::string>{"Seule"});
}

TEST(SubtitleParsingHelpers, normalizeLineEnds) {
    // A carriage return and line feed together count as one line end, so the fourth text has four:
    // CR, CRLF, LF, CR. The byte-order mark goes only from the very start. Its literal is split
    // before the a, which is a hexadecimal digit and would otherwise be read as part of the
    // escape.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"a\nb", "a\nb"},
        {"a\r\nb\rc\n\r\n", "a\nb\nc\n\n"},
        {"\r\r\n\n\r", "\n\n\n\n"},
        {"\xEF\xBB\xBF"
         "a\r",
         "a\n"},
        {"a\xEF\xBB\xBF", "a\xEF\xBB\xBF"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(SubtitleParsingHelpers::normalizeLineEnds(text), expected);
        // Both forms must agree; the storage is new for each case, so nothing is left in it from
        // the one before.
        std::string storage;
        EXPECT_EQ(SubtitleParsingHelpers::normalizedLineEnds(text, storage), expected);
    }
}
