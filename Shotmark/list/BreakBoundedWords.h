#pragma once

#include <QTextCursor>

#include <vector>

class QTextDocument;

namespace Shotmark {

// The words of a one-line editor whose line holds breaks shown as marks (LineBreakMarks). The
// editor's own word rules read a mark as a letter and so glue the words on either side of a break;
// here a break bounds words as the end of a line does, and crossing one is a word step of its own.
class BreakBoundedWords {
public:
    explicit BreakBoundedWords(QTextDocument& document);

    // Where a word-wise step from `from` lands, `to` being where the editor's own step lands.
    int step(int from, int to) const;
    // What a double-click selects, `position` being the place nearest the pointer and `character`
    // the character under it: that break when it is one, else the word the editor selects at
    // `position` in a line of the run between the breaks around it alone.
    QTextCursor doubleClicked(int position, int character) const;

private:
    struct Break {
        int start;
        int end;
    };

    const Break* breakHolding(int character) const;
    // The run between breaks that `position` starts, ends or lies within.
    int runStart(int position) const;
    int runEnd(int position) const;

    QTextDocument& document_;
    std::vector<Break> breaks_;
};

} // namespace Shotmark
