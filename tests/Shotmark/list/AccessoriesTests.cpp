/*
 * Works the note button, the colour button and the issue badge as a user would and checks what
 * they report. Each test hangs a callback that appends to a local vector, then opens the popover
 * and acts on the widgets inside it. The vector shows both the values and their timing: a typed
 * note is reported when its popover closes, a cleared one at once.
 */
#include "Shotmark/list/IssueBadge.h"
#include "Shotmark/list/NotePopoverButton.h"
#include "Shotmark/list/SmeColorButton.h"
#include "Shotmark/list/SmeColorPalette.h"

#include "Shotmark/look/ColorPalette.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Shotmark;

TEST(AccessoriesTest, TheNoteIsWrittenWhenItsPopoverCloses) {
    std::vector<std::string> written;
    NotePopoverButton button;
    button.setOnNoteChanged([&](const std::string& note) { written.push_back(note); });
    // An empty note gives the tooltip that offers to add one, compared as a bare key because the
    // test sets up no localization.
    button.setNote({}, 12);
    EXPECT_EQ(button.toolTip(), QStringLiteral("subtitle.addNote"));
    button.click();
    ASSERT_TRUE(button.isPopoverOpen());
    button.editor()->setPlainText(QStringLiteral("Vérifier le nom"));
    EXPECT_TRUE(written.empty());
    button.closePopover();
    EXPECT_EQ(written, std::vector<std::string>{"Vérifier le nom"});

    // 38 letters, an accent written as a combining mark and an emoji make 40 characters.
    const char* longNote = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaae\u0301\U0001F600xyz";
    button.setNote(longNote, 12);
    EXPECT_EQ(button.toolTip().toStdString(),
              "subtitle.notePreview " + std::string(38, 'a') + "e\u0301\U0001F600");
    button.openPopover();
    button.popover()->findChild<QPushButton*>(QStringLiteral("clearNoteButton"))->click();
    // Clearing does not wait for the popover to close, unlike typing. The first note is still in
    // the vector, so the last element is the one to check.
    EXPECT_EQ(written.back(), "");
    EXPECT_TRUE(button.isPopoverOpen());
}

TEST(AccessoriesTest, ANoteIsWrittenOnlyWhenTypedIn) {
    std::vector<std::string> written;
    NotePopoverButton button;
    button.setOnNoteChanged([&](const std::string& note) { written.push_back(note); });
    button.setNote("Quoi\u00A0?\r\nNom\rà\u2028voir", 3);
    button.openPopover();
    button.closePopover();
    EXPECT_TRUE(written.empty()) << "opening and closing is no edit";

    button.openPopover();
    button.editor()->moveCursor(QTextCursor::End);
    button.editor()->insertPlainText(QStringLiteral("!"));
    button.closePopover();
    // QPlainTextEdit::toPlainText() would turn U+00A0 into a space and U+2028 into a line feed, so
    // reading the note that way fails here. CR LF and the lone CR each become one line feed.
    EXPECT_EQ(written, std::vector<std::string>{"Quoi\u00A0?\nNom\nà\u2028voir!"})
        << "each break a line feed, the other characters kept";
}

TEST(AccessoriesTest, ColourButtonWritesAPaletteColourOrNone) {
    std::vector<std::optional<CodableColor>> chosen;
    SmeColorButton button;
    button.setOnColorChosen([&](std::optional<CodableColor> color) { chosen.push_back(color); });
    button.click();
    button.popover()->findChild<QToolButton*>(QStringLiteral("smeColorYellow"))->click();
    EXPECT_FALSE(button.isPopoverOpen());
    button.click();
    button.popover()->findChild<QPushButton*>(QStringLiteral("smeColorDefaultButton"))->click();
    // Choosing a colour closes the popover, so the second click has to open it again. The default
    // button reports no colour, as nullopt.
    EXPECT_EQ(chosen, (std::vector<std::optional<CodableColor>>{smeColorPalette[1].color, std::nullopt}));
}

TEST(AccessoriesTest, IssueBadgeListsIssuesAndDismissesByKey) {
    IssueBadge badge;
    std::vector<std::string> dismissed;
    badge.setOnDismiss([&](const std::string& key) { dismissed.push_back(key); });
    badge.setValidation(ATAAValidation(std::vector<ATAAIssue>{}));
    EXPECT_FALSE(badge.isEnabled());
    badge.setValidation(ATAAValidation({
        {.level = ATAAIssue::Level::warning,
         .kind = ATAAIssue::Kind::timing,
         .message = "Écart trop court",
         .key = std::nullopt},
        {.level = ATAAIssue::Level::error,
         .kind = ATAAIssue::Kind::text,
         .message = "Ligne trop longue",
         .key = "line1TooLong"},
    }));
    EXPECT_TRUE(badge.isEnabled());
    // A timing warning beside a text error gives red.
    EXPECT_EQ(badge.badgeColor(), ColorPalette::red());
    badge.click();
    ASSERT_TRUE(badge.isPopoverOpen());
    const auto buttons = badge.popover()->findChildren<QPushButton*>(QStringLiteral("dismissIssueButton"));
    // Two issues but one button: the issue without a key cannot be dismissed.
    ASSERT_EQ(buttons.size(), 1);
    buttons.front()->click();
    EXPECT_EQ(dismissed, std::vector<std::string>{"line1TooLong"});
    EXPECT_FALSE(badge.isPopoverOpen());
}
