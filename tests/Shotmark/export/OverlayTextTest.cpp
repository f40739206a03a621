#include "Shotmark/export/OverlayText.h"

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
