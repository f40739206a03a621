/*
 * Exercises the one-line text field with real key, focus and clipboard events, and reads the
 * results from its document, layout and extra selections. Two ways of counting meet here:
 * highlight ranges come in characters as a reader sees them, while Qt's positions are UTF-16
 * units. Spelling underlines belong to the focused state and find highlights to the idle one, so
 * the order of setting text and sending focus decides what a test sees.
 */
#include "Shotmark/list/SpellCheckedTextField.h"

#include "Platform/Text.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

using Shotmark::HighlightRange;
using Shotmark::SpellCheckedTextField;

namespace {

// Counted in UTF-16 units, as Qt's layout does: an emoji such as U+1F600 takes two.
struct Span {
    int start;
    int length;
    bool operator==(const Span&) const = default;
};

// The underlined spans the spelling check painted.
std::vector<Span> underlines(SpellCheckedTextField& field) {
    std::vector<Span> spans;
    // Underlines are formats laid over the text by the layout, not part of the document's own
    // character formats, so they are read from there.
    for (const auto& range : field.document()->firstBlock().layout()->formats())
        if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
            spans.push_back({range.start, range.length});
    return spans;
}

// Delivers the event directly, so the test does not depend on the window system granting focus.
void sendFocus(QWidget& widget, QEvent::Type type) {
    QFocusEvent event(type, Qt::OtherFocusReason);
    QApplication::sendEvent(&widget, &event);
}

} // namespace

TEST(SpellCheckedTextFieldTest, UnderlinesMisspeltWordsOnlyWhileEditing) {
    struct Case {
        const char* language;
        const char* text;
        std::vector<Span> expected;
    };
    // In the third case "\r\n" takes units 7 and 8, "hier" 9 to 12 and "\r" 13, so the second
    // misspelling starts at 14.
    const std::vector<Case> cases{
        {"fr-FR", "Je suis arrivvé hier", {{8, 7}}},
        {"en-US", "\U0001F600 I have recieved it", {{10, 8}}},
        // A word beside a break is checked alone and underlined exactly.
        {"fr-FR", "arrivvé\r\nhier\rarrivvé\u2028", {{0, 7}, {14, 7}}},
        {"fr-FR", "\u0085arrivvé\fvrai\varrivvé", {{1, 7}, {14, 7}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SpellCheckedTextField field;
        field.setLanguage(c.language);
        field.setText(c.text);
        EXPECT_TRUE(underlines(field).empty());
        sendFocus(field, QEvent::FocusIn);
        EXPECT_EQ(underlines(field), c.expected);
        sendFocus(field, QEvent::FocusOut);
        EXPECT_TRUE(underlines(field).empty());
    }
}

TEST(SpellCheckedTextFieldTest, KeysStayOnOneLine) {
    SpellCheckedTextField field;
    int tabs = 0;
    int backtabs = 0;
    std::vector<std::string> edits;
    field.setOnTab([&] { ++tabs; });
    field.setOnBacktab([&] { ++backtabs; });
    field.setOnTextEdited([&](const std::string& text) { edits.push_back(text); });
    QTest::keyClicks(&field, "ab");
    QTest::keyClick(&field, Qt::Key_Return);
    // Return inserts nothing and moves the cursor to the start, which is why the paste below first
    // moves it to the end.
    EXPECT_EQ(field.textCursor().position(), 0) << "Return shows the line from its start";
    QTest::keyClick(&field, Qt::Key_Tab);
    QTest::keyClick(&field, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(&field, Qt::Key_Escape);
    EXPECT_EQ(field.text(), "ab");
    EXPECT_EQ(tabs, 1);
    EXPECT_EQ(backtabs, 1);
    EXPECT_EQ(edits, (std::vector<std::string>{"a", "ab"}));

    QApplication::clipboard()->setText(QStringLiteral("une\nligne\r\nde plus"));
    field.moveCursor(QTextCursor::End);
    field.paste();
    // Each break becomes one space, the pair "\r\n" included.
    EXPECT_EQ(field.text(), "abune ligne de plus");

    field.setText("remplacé de l'extérieur");
    // The three edits are "a", "ab" and the paste; setText from outside reports none.
    EXPECT_EQ(edits.size(), 3u);
    EXPECT_EQ(field.text(), "remplacé de l'extérieur");
}

TEST(SpellCheckedTextFieldTest, FindHighlightsCoverTheMatchedCharactersWhileIdle) {
    SpellCheckedTextField field;
    // A family emoji (eight UTF-16 units, one character) and a decomposed accent before "chat".
    field.setText("\U0001F468\u200D\U0001F469\u200D\U0001F467 e\u0301 chat chat");
    // In characters, the family is 0, the accented e is 2, and the two words start at 4 and 9. The
    // text ends at 13, so the range from 12 overruns it and is dropped, as is the one with a
    // negative start.
    field.setHighlightRanges({{4, 4, false}, {9, 4, true}, {12, 4, false}, {-1, 2, false}});
    const auto selections = field.extraSelections();
    ASSERT_EQ(selections.size(), 2);
    // The same word starts at unit 12: eight for the family, then a space, two for the accented e
    // and another space.
    EXPECT_EQ(selections[0].cursor.selectionStart(), 12);
    EXPECT_EQ(selections[0].cursor.selectedText(), QStringLiteral("chat"));
    EXPECT_EQ(selections[1].cursor.selectedText(), QStringLiteral("chat"));
    EXPECT_NE(selections[0].format.background(), selections[1].format.background());

    field.show();
    field.activateWindow();
    field.setFocus();
    // Focus may be refused where no window can be activated, so the check runs only when it was
    // granted.
    if (field.hasFocus()) {
        EXPECT_TRUE(field.extraSelections().isEmpty());
    }
}

TEST(SpellCheckedTextFieldTest, BreaksInsideALineShowAsMarksAndAreKept) {
    struct Case {
        std::string line;
        QString shown;
    };
    // What is shown has as many UTF-16 units as what is held, so positions match in both. For
    // "\r\n" the second unit is U+034F, a combining character that joins the mark before it, so
    // the pair still counts as one character.
    const std::vector<Case> cases{
        {"a\rb", QStringLiteral("a\u21B5b")},
        {"a\nb", QStringLiteral("a\u21B5b")},
        {"a\r\nb", QStringLiteral("a\u21B5\u034Fb")},
        {"a\u2028b", QStringLiteral("a\u21B5b")},
        {"a\u2029b", QStringLiteral("a\u21B5b")},
        {"a\vb\fc\u0085d", QStringLiteral("a\u21B5b\u21B5c\u21B5d")},
        {"a\uFDD0b", QStringLiteral("a\uFFFDb")},
        {"\r\r\n\n\r", QStringLiteral("\u21B5\u21B5\u034F\u21B5\u21B5")},
        {"Quoi\u00A0?\u202F!", QStringLiteral("Quoi\u00A0?\u202F!")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        SpellCheckedTextField field;
        std::vector<std::string> edits;
        field.setOnTextEdited([&](const std::string& text) { edits.push_back(text); });
        field.setText(c.line);
        EXPECT_EQ(field.document()->toRawText(), c.shown);
        EXPECT_EQ(field.text(), c.line);

        // The last character found lands on the last character shown.
        const auto count = static_cast<std::int64_t>(Platform::Text::graphemeCount(c.line));
        // For "a\r\nb" the count is 3, so the range starts at 2 and must cover the "b".
        field.setHighlightRanges({{count - 1, 1, true}});
        ASSERT_EQ(field.extraSelections().size(), 1);
        EXPECT_EQ(field.extraSelections()[0].cursor.selectedText(), c.shown.right(1));

        sendFocus(field, QEvent::FocusIn);
        field.selectAll();
        field.copy();
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), c.line) << "copied as held";
        field.moveCursor(QTextCursor::End);
        QTest::keyClicks(&field, "x");
        sendFocus(field, QEvent::FocusOut);
        // Focus changes, selecting and copying must not report an edit, and the reported text has
        // the original breaks, not the marks.
        EXPECT_EQ(edits, std::vector<std::string>{c.line + "x"}) << "only the typing was an edit";
        EXPECT_EQ(field.text(), c.line + "x");
    }
}

TEST(SpellCheckedTextFieldTest, RightToLeftLinesAlignRight) {
    SpellCheckedTextField field;
    field.setRightToLeft(true);
    EXPECT_EQ(field.document()->defaultTextOption().textDirection(), Qt::RightToLeft);
    EXPECT_EQ(field.document()->defaultTextOption().alignment(), Qt::AlignRight);
    field.setRightToLeft(false);
    // Turning the setting off has to undo the alignment too.
    EXPECT_EQ(field.document()->defaultTextOption().alignment(), Qt::AlignLeft);
}
