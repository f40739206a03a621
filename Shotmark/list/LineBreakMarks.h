#pragma once

#include <QString>

#include <climits>

class QTextBlock;
class QTextDocument;

namespace Shotmark {

// A text document splits its block at every line or paragraph break (CR, LF, CR LF, U+2029; VT, FF
// and NEL are breaks to a reader too, and U+2028 breaks the drawn line) and at Qt's frame markers, so a
// one-line editor cannot hold them as they are. It shows each as a mark one unit long instead, tagged
// with the character it stands for: a position in the shown text is the same position in the line,
// and reading the marks back gives the line unchanged. Typing next to a mark makes no mark, since a
// typed character never takes a mark's object type.
class LineBreakMarks {
public:
    // `line` with each such character replaced by its mark.
    static QString shown(const QString& line);
    // Tags the marks of `document`, which shows `line`, with the characters they stand for.
    static void tag(QTextDocument& document, const QString& line);
    // What `block` holds between `from` and `to` (positions in the document), marks read back.
    static QString read(const QTextBlock& block, int from = 0, int to = INT_MAX);
    // `text` as pasted into one line: a break becomes a space (a CR LF pair one space), a frame
    // marker the replacement character.
    static QString pasted(QString text);
    // How many units of `line` from `index` are one break shown as one mark: 2 for a CR LF pair, 1
    // for any other break, 0 where no break starts.
    static int breakLengthAt(const QString& line, qsizetype index);
};

} // namespace Shotmark
