#pragma once

#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/list/SubtitleEntryRow.h"
#include "Shotmark/list/TimecodeField.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CardTimes {

// `count` subtitles of 1.85 s, one every `spacing` seconds from 6.8 s, every third one italic.
inline std::vector<Shotmark::SubtitleEntry> subtitles(int count, double spacing) {
    std::vector<Shotmark::SubtitleEntry> entries;
    for (int i = 0; i < count; ++i) {
        auto entry = Shotmark::SubtitleEntry::blank(i + 1, spacing * i + 6.8, spacing * i + 8.65);
        entry.lines = {"R\u00e9plique num\u00e9ro " + std::to_string(i + 1), "et sa suite"};
        entry.isItalic = i % 3 == 1;
        entries.push_back(entry);
    }
    return entries;
}

// Where a frameless line edit lays out its text: inside the style's contents rectangle, its text
// margins and the two pixels it keeps on each side.
inline QRect textRectangle(const QLineEdit& editor) {
    QStyleOptionFrame option;
    option.initFrom(&editor);
    option.rect = editor.rect();
    option.lineWidth = editor.hasFrame() ? editor.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    return editor.style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, &editor)
        .marginsRemoved(editor.textMargins())
        .adjusted(2, 0, -2, 0);
}

// Where the editor draws its text, from its start to the cursor after it, as it paints it now (a
// text too long for the editor is scrolled to keep the cursor in view).
inline std::pair<int, int> drawnText(QLineEdit& editor) {
    editor.end(false);
    editor.grab();
    const int cursor = editor.inputMethodQuery(Qt::ImCursorRectangle).toRectF().center().toPoint().x();
    return {cursor - editor.fontMetrics().horizontalAdvance(editor.text()), cursor};
}

// A time drawn whole: in its editor's text rectangle without scrolling, left of the set-to-playhead
// button, and inside the card.
inline void expectTimeWhole(Shotmark::TimecodeField& field, const Shotmark::SubtitleEntryRow& card) {
    QLineEdit& editor = *field.editor();
    const std::string what = editor.objectName().toStdString() + " " + editor.text().toStdString();
    const QRect room = textRectangle(editor);
    const auto [left, right] = drawnText(editor);
    EXPECT_GE(left, room.left()) << what << ": its start scrolled away";
    EXPECT_LE(right, room.right()) << what << ": its end cut";
    const int buttonLeft = field.playheadButton()->geometry().left();
    EXPECT_LT(editor.mapTo(&field, room.topRight()).x(), buttonLeft) << what << ": under the button";
    EXPECT_GE(editor.mapTo(&card, QPoint(left, 0)).x(), 0) << what;
    EXPECT_LT(field.mapTo(&card, QPoint(field.width(), 0)).x(), card.width()) << what << ": past the card";
}

inline void expectTimesWhole(const Shotmark::SubtitleEntryRow& card) {
    expectTimeWhole(*card.inField(), card);
    expectTimeWhole(*card.outField(), card);
}

} // namespace CardTimes
