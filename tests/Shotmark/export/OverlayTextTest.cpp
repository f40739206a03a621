#include "Shotmark/export/OverlayText.h"
#include "Shotmark/formats/SubtitleExportText.h"

#include <gtest/gtest.h>

using namespace Shotmark;

TEST(OverlayTextTest, JoinsLinesWithDialogueDashesAfterTheSpeaker) {
    SubtitleEntry entry;
    entry.lines = {"", ""};
    EXPECT_EQ(overlayText(entry), "");
    entry.speaker = "Marie";
    EXPECT_EQ(overlayText(entry), "MARIE : ");
    entry.lines = {"Bonjour"};
    EXPECT_EQ(overlayText(entry), "MARIE : Bonjour");

    SubtitleEntry dialogue;
    dialogue.isDialog = true;
    dialogue.lines = {"Tu viens ?", "", "- Oui."};
    EXPECT_EQ(overlayText(dialogue), "- Tu viens ?\n- Oui.");
}

// The picture's rows are the file's rows: a break at a line's start or end, or beside another,
// adds no empty row, and "mot" CR LF "ici" pasted into a card (its CR left on line 1) is two rows.
TEST(OverlayTextTest, HasTheRowsTheFilesWrite) {
    struct Case {
        std::vector<std::string> lines;
        std::string speaker;
        std::string rows;
    };
    const Case cases[] = {
        {{"mot\r", "ici"}, "", "mot\nici"},
        {{"mot\r\nici"}, "", "mot\nici"},
        {{"\r\nmot", "ici\u2028"}, "", "mot\nici"},
        {{"mot\r\n\r\n\u2029ici\n"}, "", "mot\nici"},
        {{"\vmot\f", "\u0085", "ici\n\r"}, "", "mot\nici"},
        {{"\nmot", " \t\r", "ici"}, "Ana", "ANA : \nmot\nici"},
    };
    for (const Case& test : cases) {
        SubtitleEntry entry;
        entry.lines = test.lines;
        entry.speaker = test.speaker;
        SCOPED_TRACE(test.lines.front());
        EXPECT_EQ(overlayText(entry), test.rows);
        std::string written;
        for (const auto& row : SubtitleExportText::writtenLines(entry))
            written += (written.empty() ? "" : "\n") + row;
        EXPECT_EQ(written, test.rows);
    }
}
