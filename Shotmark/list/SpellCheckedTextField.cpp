/*
 * Edits one subtitle line in a plain text editor whose document shows marks for line breaks while
 * text() gives back the real characters. User edits arrive through textChanged, are compared with
 * line_ and go on to onEdited_; setText() takes the opposite way with settingText_ raised so that
 * it reports nothing. Focus decides what is painted: spelling underlines with it, find matches
 * without it. Word-wise keys and mouse selection let the editor act or measure first, then put a
 * word bounded by the breaks in its place.
 */
#include "Shotmark/list/SpellCheckedTextField.h"

#include "Shotmark/list/BreakBoundedWords.h"
#include "Shotmark/list/LineBreakMarks.h"
#include "Shotmark/list/SpellingHighlighter.h"
#include "Shotmark/list/SpellingService.h"

#include "Shotmark/look/TypeScale.h"

#include "Platform/Text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

namespace Shotmark {

namespace {

constexpr double fontPoints = 13.0;
constexpr int minimumLineHeight = 20;

QColor currentMatchColor() {
    QColor orange(255, 149, 0);
    orange.setAlphaF(0.45f);
    return orange;
}

QColor otherMatchColor() {
    QColor yellow(255, 204, 0);
    yellow.setAlphaF(0.3f);
    return yellow;
}

// Ties a standard key to a cursor move. The moving and selecting keys name a side, left or right,
// while the deleting keys name an order in the text, next or previous, so they remove what follows
// or precedes the caret in right-to-left text too.
struct WordKey {
    QKeySequence::StandardKey key;
    QTextCursor::MoveOperation operation;
    QTextCursor::MoveMode mode;
    bool deletes;
};

// The word-wise keys, read as the editor reads them.
constexpr WordKey wordKeys[] = {
    {QKeySequence::MoveToNextWord, QTextCursor::WordRight, QTextCursor::MoveAnchor, false},
    {QKeySequence::MoveToPreviousWord, QTextCursor::WordLeft, QTextCursor::MoveAnchor, false},
    {QKeySequence::SelectNextWord, QTextCursor::WordRight, QTextCursor::KeepAnchor, false},
    {QKeySequence::SelectPreviousWord, QTextCursor::WordLeft, QTextCursor::KeepAnchor, false},
    {QKeySequence::DeleteEndOfWord, QTextCursor::NextWord, QTextCursor::KeepAnchor, true},
    {QKeySequence::DeleteStartOfWord, QTextCursor::PreviousWord, QTextCursor::KeepAnchor, true},
};

} // namespace

// Without a spelling service the shared one is used. The highlighter takes the document as its
// parent and is deleted with it.
SpellCheckedTextField::SpellCheckedTextField(QWidget* parent, SpellingService* spelling)
    : QPlainTextEdit(parent), spellingHighlighter_(new SpellingHighlighter(
                                  document(), spelling ? *spelling : SpellingService::shared())) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setTabChangesFocus(true);
    setBackgroundVisible(false);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    document()->setDocumentMargin(2);
    // Holds the document to one block, which text() and pointed() rely on when they read the first
    // block alone. In Qt this also turns off the undo history.
    document()->setMaximumBlockCount(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    applyFont();
    // A restyling (the spelling underline coming and going with the focus) also says the text changed.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // setText() changes the document in steps, and the states in between must not reach
        // onEdited_ as if the user had typed them.
        if (settingText_) return;
        auto now = text();
        if (now == line_) return;
        // Stored before the callback runs, so an owner that answers with setText() of the same
        // line returns at its first check and leaves the caret alone.
        line_ = std::move(now);
        if (onEdited_) onEdited_(line_);
    });
}

std::string SpellCheckedTextField::text() const {
    return LineBreakMarks::read(document()->firstBlock()).toStdString();
}

// Shows the line in two steps: the text with its marks goes in first, then tag() is given the
// original line so that text() can read the real breaks back.
void SpellCheckedTextField::setText(const std::string& text) {
    if (line_ == text) return;
    const auto line = QString::fromStdString(text);
    const int caret = textCursor().position();
    settingText_ = true;
    setPlainText(LineBreakMarks::shown(line));
    LineBreakMarks::tag(*document(), line);
    // Read back from the document, so that the textChanged handler later compares like with like.
    // The parameter hides the method's name, hence this->.
    line_ = this->text();
    settingText_ = false;
    if (hasFocus()) {
        auto cursor = textCursor();
        // setPlainText() sent the caret to the start. A caret at 12 goes to 5 when the new line
        // has 5 UTF-16 units, as a position past the end would be refused.
        cursor.setPosition(std::min(caret, static_cast<int>(line.size())));
        setTextCursor(cursor);
    }
    applyHighlights();
}

void SpellCheckedTextField::setItalic(bool italic) {
    if (italic == italic_) return;
    italic_ = italic;
    applyFont();
}

// The height is fixed from the font's metrics, so it has to be set again after each change of
// face.
void SpellCheckedTextField::applyFont() {
    QFont face = TypeScale::font(fontPoints);
    face.setItalic(italic_);
    setFont(face);
    setFixedHeight(lineHeight());
}

// The document margin of 2 counts above and below, plus 2 spare pixels: a font height of 17 gives
// 17 + 4 + 2 = 23, while 12 gives 18 and is raised to 20.
int SpellCheckedTextField::lineHeight() const {
    const int margins = static_cast<int>(document()->documentMargin() * 2);
    return std::max(minimumLineHeight, fontMetrics().height() + margins + 2);
}

// The option is read, changed and written back so that its other settings survive. With
// rightToLeft off, the direction is left to the text itself.
void SpellCheckedTextField::setRightToLeft(bool rightToLeft) {
    if (rightToLeft == rightToLeft_) return;
    rightToLeft_ = rightToLeft;
    QTextOption option = document()->defaultTextOption();
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LayoutDirectionAuto);
    option.setAlignment(rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    document()->setDefaultTextOption(option);
    setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

void SpellCheckedTextField::setLanguage(const std::string& languageTag) {
    spellingHighlighter_->setLanguage(languageTag);
}

bool SpellCheckedTextField::isCheckingSpelling() const {
    return spellingHighlighter_->isActive();
}

void SpellCheckedTextField::setHighlightRanges(std::vector<HighlightRange> ranges) {
    if (ranges == ranges_) return;
    ranges_ = std::move(ranges);
    applyHighlights();
}

// Find matches show on the idle line only; offsets count user-perceived characters, mapped to the
// editor's UTF-16 positions so an emoji or a combining accent before a match does not shift it.
void SpellCheckedTextField::applyHighlights() {
    QList<QTextEdit::ExtraSelection> selections;
    if (!hasFocus()) {
        const auto utf8 = text();
        const auto count = static_cast<std::int64_t>(Platform::Text::graphemeCount(utf8));
        for (const auto& range : ranges_) {
            const auto end = range.characterOffset + range.characterLength;
            // Skips a range that does not fit the present text: in a line of 5 characters, offset
            // 3 with length 2 ends at 5 and is painted, with length 3 it is dropped.
            if (range.characterOffset < 0 || range.characterLength < 0 || end > count) continue;
            QTextEdit::ExtraSelection selection;
            selection.cursor = QTextCursor(document());
            // With an emoji of two UTF-16 units and a space before "hi", the match at offset 2,
            // length 2 becomes positions 3 to 5.
            selection.cursor.setPosition(static_cast<int>(Platform::Text::utf16OffsetOfGrapheme(
                utf8, static_cast<std::size_t>(range.characterOffset))));
            selection.cursor.setPosition(
                static_cast<int>(Platform::Text::utf16OffsetOfGrapheme(utf8, static_cast<std::size_t>(end))),
                QTextCursor::KeepAnchor);
            selection.format.setBackground(range.isCurrent ? currentMatchColor() : otherMatchColor());
            selections.append(selection);
        }
    }
    // Runs with focus as well: the list is empty then, which removes the matches painted before.
    setExtraSelections(selections);
}

QSize SpellCheckedTextField::sizeHint() const {
    return {QPlainTextEdit::sizeHint().width(), lineHeight()};
}

// A small fixed width lets a layout squeeze the field far below the width of its text.
QSize SpellCheckedTextField::minimumSizeHint() const {
    return {40, lineHeight()};
}

// Word-wise keys are tried first, as the base class would otherwise handle them with its own idea
// of a word.
void SpellCheckedTextField::keyPressEvent(QKeyEvent* event) {
    if (stepByWord(*event)) {
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The line is written as it is typed: Return shows it from its start.
        moveCursor(QTextCursor::Start);
        event->accept();
        return;
    default:
        break;
    }
    QPlainTextEdit::keyPressEvent(event);
}

bool SpellCheckedTextField::stepByWord(const QKeyEvent& event) {
    const auto* wordKey =
        std::find_if(std::begin(wordKeys), std::end(wordKeys),
                     [&](const WordKey& candidate) { return event.matches(candidate.key); });
    // A deleting key in a read-only field is left to the base class.
    if (wordKey == std::end(wordKeys) || (wordKey->deletes && isReadOnly())) return false;
    QTextCursor cursor = textCursor();
    // A deleting key with a selection removes just that selection. Without one, the move keeps the
    // anchor and so selects the part to remove.
    if (!wordKey->deletes || !cursor.hasSelection()) moveByWord(cursor, wordKey->operation, wordKey->mode);
    if (wordKey->deletes) cursor.removeSelectedText();
    setTextCursor(cursor);
    return true;
}

// A copy of the cursor finds where the editor itself would land, and step() turns the two places
// into the final one. Visual navigation is set on the copy alone, so the caller's cursor keeps its
// own setting.
void SpellCheckedTextField::moveByWord(QTextCursor& cursor, QTextCursor::MoveOperation operation,
                                       QTextCursor::MoveMode mode) {
    QTextCursor editorStep = cursor;
    editorStep.setVisualNavigation(true);
    editorStep.movePosition(operation, mode);
    cursor.setPosition(BreakBoundedWords(*document()).step(cursor.position(), editorStep.position()), mode);
}

// The editor selects its own word first; the one bounded by the breaks replaces it.
void SpellCheckedTextField::mouseDoubleClickEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton) return;
    const auto [position, character] = pointed(event->position());
    doubleClickedWord_ = BreakBoundedWords(*document()).doubleClicked(position, character);
    selectWithMouse(doubleClickedWord_);
}

void SpellCheckedTextField::mousePressEvent(QMouseEvent* event) {
    QPlainTextEdit::mousePressEvent(event);
    if (event->button() != Qt::LeftButton) return;
    // Shift with a click extends the remembered word. Another left press forgets it, so later
    // drags select by character again; a double-click arrives as its own event and does not pass
    // here.
    if (event->modifiers() == Qt::ShiftModifier && doubleClickedWord_.hasSelection())
        extendByWord(event->position());
    else
        doubleClickedWord_ = QTextCursor();
}

void SpellCheckedTextField::mouseMoveEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseMoveEvent(event);
    if ((event->buttons() & Qt::LeftButton) && doubleClickedWord_.hasSelection())
        extendByWord(event->position());
}

// From the double-clicked word to the whole word under the pointer, as the editor extends its own.
void SpellCheckedTextField::extendByWord(QPointF pointer) {
    const auto [position, character] = pointed(pointer);
    const int start = doubleClickedWord_.selectionStart();
    const int end = doubleClickedWord_.selectionEnd();
    if (position >= start && position <= end) {
        selectWithMouse(doubleClickedWord_);
        return;
    }
    const QTextCursor pointedWord = BreakBoundedWords(*document()).doubleClicked(position, character);
    QTextCursor selection(document());
    selection.setPosition(position < start ? end : start);
    selection.setPosition(position < start ? pointedWord.selectionStart() : pointedWord.selectionEnd(),
                          QTextCursor::KeepAnchor);
    selectWithMouse(selection);
}

// A selection made with the mouse is also the X primary selection, as the editor's own is.
void SpellCheckedTextField::selectWithMouse(const QTextCursor& selection) {
    // Must come before the clipboard step, because createMimeDataFromSelection() reads the
    // editor's current cursor.
    setTextCursor(selection);
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (selection.hasSelection() && clipboard->supportsSelection())
        clipboard->setMimeData(createMimeDataFromSelection(), QClipboard::Selection);
}

// The two numbers can differ: over the right half of character 4 the nearest place is 5, but the
// character is still 4. Without a laid-out line both are the nearest place.
std::pair<int, int> SpellCheckedTextField::pointed(QPointF pointer) const {
    const int position = cursorForPosition(pointer.toPoint()).position();
    const QTextBlock block = document()->firstBlock();
    const QTextLine line = block.layout()->lineForTextPosition(0);
    if (!line.isValid()) return {position, position};
    // The pointer is in viewport coordinates and the line in its block's; taking off the origin
    // keeps the answer right when the line is scrolled sideways.
    const QPointF origin = blockBoundingGeometry(block).translated(contentOffset()).topLeft();
    return {position,
            block.position() + line.xToCursor(pointer.x() - origin.x(), QTextLine::CursorOnCharacter)};
}

// Tab and Shift-Tab reach the editor as focus moves (tabChangesFocus); the callbacks come first.
bool SpellCheckedTextField::focusNextPrevChild(bool next) {
    if (next && onTab_) {
        onTab_();
        return true;
    }
    if (!next && onBacktab_) {
        onBacktab_();
        return true;
    }
    return QPlainTextEdit::focusNextPrevChild(next);
}

void SpellCheckedTextField::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    spellingHighlighter_->setActive(true);
    applyHighlights();
}

void SpellCheckedTextField::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    spellingHighlighter_->setActive(false);
    applyHighlights();
}

// Raw line breaks would make new blocks, and the one-block limit drops blocks from the start, so a
// two-line paste would keep just its last line.
void SpellCheckedTextField::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText()) return;
    insertPlainText(LineBreakMarks::pasted(source->text()));
}

// Serves copying as well as selectWithMouse(). The caller takes ownership of the returned data.
QMimeData* SpellCheckedTextField::createMimeDataFromSelection() const {
    const QTextCursor selection = textCursor();
    auto* data = new QMimeData;
    data->setText(
        LineBreakMarks::read(document()->firstBlock(), selection.selectionStart(), selection.selectionEnd()));
    return data;
}

} // namespace Shotmark

#include "moc_SpellCheckedTextField.cpp"
