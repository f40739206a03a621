/*
 * Converts between a line that may contain breaks and a text of the same length that fits in one
 * block. markAt decides which characters need a mark, and shown, tag and breakLengthAt all ask it,
 * so they agree. tag expects a document already filled with the result of shown for the same line;
 * read then restores the characters from the formats that tag left. pasted stands apart: it
 * replaces breaks for good.
 */
#include "Shotmark/list/LineBreakMarks.h"

#include "Platform/LineBreaks.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace Shotmark {

namespace {

using Platform::LineBreaks;

constexpr int markObjectType = QTextFormat::UserObject + 1;
constexpr int standsForProperty = QTextFormat::UserProperty + 1;

constexpr char16_t breakMark = u'\u21B5';
// The LF of a CR LF pair joins the CR's mark (a combining grapheme joiner): one break, one mark.
constexpr char16_t pairedBreakMark = u'\u034F';
constexpr char16_t frameMarkerMark = u'\uFFFD';

// QTextDocument uses these two noncharacters internally for the beginning and end of a frame.
bool isFrameMarker(char16_t character) {
    return character == u'\uFDD0' || character == u'\uFDD1';
}

// The mark shown for the character at `index`, or 0 when it is shown as it is.
char16_t markAt(const QString& line, qsizetype index) {
    const char16_t character = line.at(index).unicode();
    // This test comes before isBreak because the LF of a pair is a break by itself and would get a
    // second arrow. "a", CR, LF, "b" becomes "a", arrow, joiner, "b": four units on both sides.
    if (index > 0 && LineBreaks::continuesBreak(line.at(index - 1).unicode(), character))
        return pairedBreakMark;
    if (LineBreaks::isBreak(character)) return breakMark;
    if (isFrameMarker(character)) return frameMarkerMark;
    return 0;
}

QTextCharFormat markFormat(QChar standsFor) {
    QTextCharFormat format;
    format.setObjectType(markObjectType);
    format.setProperty(standsForProperty, static_cast<int>(standsFor.unicode()));
    return format;
}

} // namespace

QString LineBreakMarks::shown(const QString& line) {
    QString shown = line;
    for (qsizetype index = 0; index < line.size(); ++index)
        if (const char16_t mark = markAt(line, index)) shown[index] = QChar(mark);
    return shown;
}

// A run of one repeated character is tagged at once (a line of empty lines stays one step).
void LineBreakMarks::tag(QTextDocument& document, const QString& line) {
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (qsizetype start = 0; start < line.size();) {
        qsizetype end = start + 1;
        if (!markAt(line, start)) {
            start = end;
            continue;
        }
        // The run compares the line's characters, not their marks. In CR LF LF the two LFs are
        // shown differently but stand for the same character, so one format covers both.
        while (end < line.size() && line.at(end) == line.at(start))
            ++end;
        cursor.setPosition(static_cast<int>(start));
        cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(markFormat(line.at(start)));
        start = end;
    }
    cursor.endEditBlock();
}

QString LineBreakMarks::read(const QTextBlock& block, int from, int to) {
    QString line;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        // Cuts the fragment down to the requested range; fragments outside it give start >= end
        // and are skipped.
        const int start = std::max(from, fragment.position());
        const int end = std::min(to, fragment.position() + fragment.length());
        if (start >= end) continue;
        const QTextCharFormat format = fragment.charFormat();
        // A tagged fragment may cover a run, so its character is repeated for each unit in range:
        // three tagged LFs read from 1 to 3 give two LFs.
        if (format.objectType() == markObjectType)
            line += QString(end - start, QChar(format.intProperty(standsForProperty)));
        else
            line += QStringView(fragment.text()).mid(start - fragment.position(), end - start);
    }
    return line;
}

QString LineBreakMarks::pasted(QString text) {
    QString line;
    line.reserve(text.size());
    for (qsizetype index = 0; index < text.size(); ++index) {
        const char16_t character = text.at(index).unicode();
        // The CR before it has already given the space. The result can therefore be shorter than
        // the input, and positions in one do not carry over to the other.
        if (index > 0 && LineBreaks::continuesBreak(text.at(index - 1).unicode(), character)) continue;
        if (LineBreaks::isBreak(character))
            line += QChar(u' ');
        else if (isFrameMarker(character))
            line += QChar(QChar::ReplacementCharacter);
        else
            line += QChar(character);
    }
    return line;
}

// `index` must lie inside the line, since markAt reads it unchecked. On the LF of a pair the
// result is 0, because the break starts at the CR.
int LineBreakMarks::breakLengthAt(const QString& line, qsizetype index) {
    if (markAt(line, index) != breakMark) return 0;
    const bool pair = index + 1 < line.size() &&
                      LineBreaks::continuesBreak(line.at(index).unicode(), line.at(index + 1).unicode());
    return pair ? 2 : 1;
}

} // namespace Shotmark
