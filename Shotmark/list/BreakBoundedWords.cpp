/*
 * Finds the breaks of the document's first block once, at construction, and answers caret steps
 * and double-clicks from that list. Positions are caret places between characters, and a break
 * covers the characters from `start` up to but not including `end`. The list does not follow later
 * edits, so an object is valid only for the text it was built from.
 */
#include "Shotmark/list/BreakBoundedWords.h"

#include "Shotmark/list/LineBreakMarks.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace Shotmark {

BreakBoundedWords::BreakBoundedWords(QTextDocument& document) : document_(document) {
    const QString line = LineBreakMarks::read(document.firstBlock());
    // Scanning from left to right leaves the breaks sorted and without overlap, which the searches
    // below rely on.
    for (qsizetype index = 0; index < line.size();) {
        const int length = LineBreakMarks::breakLengthAt(line, index);
        if (length == 0) {
            ++index;
            continue;
        }
        breaks_.push_back({static_cast<int>(index), static_cast<int>(index + length)});
        index += length;
    }
}

// With "ab", a break at 2 to 3 and "cd", a step from 0 towards 5 stops at 2, the next one crosses
// to 3, and the one after reaches 5.
int BreakBoundedWords::step(int from, int to) const {
    if (to > from) {
        const int bound = runEnd(from);
        if (bound > from) return std::min(to, bound);
        const Break* crossed = breakHolding(from);
        return crossed ? crossed->end : to;
    }
    if (to < from) {
        const int bound = runStart(from);
        if (bound < from) return std::max(to, bound);
        // Going left, the character to cross is the one before the caret.
        const Break* crossed = breakHolding(from - 1);
        return crossed ? crossed->start : to;
    }
    return to;
}

QTextCursor BreakBoundedWords::doubleClicked(int position, int character) const {
    QTextCursor selection(&document_);
    if (const Break* clicked = breakHolding(character)) {
        selection.setPosition(clicked->start);
        selection.setPosition(clicked->end, QTextCursor::KeepAnchor);
        return selection;
    }
    const int start = runStart(position);
    // The run is copied into a document of its own, so the word selection cannot reach across a
    // break; the results are shifted back by `start`.
    QTextDocument run(document_.firstBlock().text().mid(start, runEnd(position) - start));
    QTextCursor word(&run);
    word.setPosition(position - start);
    word.select(QTextCursor::WordUnderCursor);
    selection.setPosition(start + word.selectionStart());
    selection.setPosition(start + word.selectionEnd(), QTextCursor::KeepAnchor);
    return selection;
}

const BreakBoundedWords::Break* BreakBoundedWords::breakHolding(int character) const {
    // The first break ending after the character is the only one that can hold it.
    const auto found =
        std::find_if(breaks_.begin(), breaks_.end(), [&](const Break& held) { return held.end > character; });
    return found != breaks_.end() && found->start <= character ? &*found : nullptr;
}

int BreakBoundedWords::runStart(int position) const {
    int start = 0;
    for (const Break& held : breaks_)
        if (held.end <= position) start = held.end;
    return start;
}

int BreakBoundedWords::runEnd(int position) const {
    const auto found = std::find_if(breaks_.begin(), breaks_.end(),
                                    [&](const Break& held) { return held.start >= position; });
    // A block's length includes its paragraph separator, hence the 1 taken off.
    return found != breaks_.end() ? found->start : document_.firstBlock().length() - 1;
}

} // namespace Shotmark
