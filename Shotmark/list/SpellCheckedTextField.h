#pragma once

#include "Shotmark/list/HighlightRange.h"

#include <QPlainTextEdit>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Shotmark {

class SpellingHighlighter;
class SpellingService;

// The one-line editor of a subtitle line. No wrap and no scroll bars; Return never makes a new line
// (it shows the line from its start again) and pasted line breaks become spaces. A break the line
// holds already shows as a mark and is kept (LineBreakMarks), and bounds words for the double-click
// and the word-wise keys as the end of a line does (BreakBoundedWords). Misspelt words are
// underlined only while the line is being edited; find matches are painted only while it is not. Escape is
// always taken; Tab and Shift-Tab go to their callbacks when given, else to the usual focus chain.
class SpellCheckedTextField : public QPlainTextEdit {
    Q_OBJECT
public:
    using Callback = std::function<void()>;

    explicit SpellCheckedTextField(QWidget* parent = nullptr, SpellingService* spelling = nullptr);

    // Shows `text` unless it is already shown; a line being edited keeps its caret where it can.
    void setText(const std::string& text);
    std::string text() const;
    // Told the whole line after every change the user makes.
    void setOnTextEdited(std::function<void(const std::string&)> onEdited) {
        onEdited_ = std::move(onEdited);
    }
    void setOnTab(Callback callback) { onTab_ = std::move(callback); }
    void setOnBacktab(Callback callback) { onBacktab_ = std::move(callback); }

    void setItalic(bool italic);
    void setRightToLeft(bool rightToLeft);
    bool isRightToLeft() const { return rightToLeft_; }
    void setLanguage(const std::string& languageTag);
    void setHighlightRanges(std::vector<HighlightRange> ranges);
    const std::vector<HighlightRange>& highlightRanges() const { return ranges_; }
    // Whether the spelling underline is on (the line is being edited).
    bool isCheckingSpelling() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    // The line's own characters, not the marks shown for its breaks.
    QMimeData* createMimeDataFromSelection() const override;
    bool focusNextPrevChild(bool next) override;

private:
    void applyHighlights();
    void applyFont();
    int lineHeight() const;
    bool stepByWord(const QKeyEvent& event);
    void moveByWord(QTextCursor& cursor, QTextCursor::MoveOperation operation, QTextCursor::MoveMode mode);
    void extendByWord(QPointF pointer);
    void selectWithMouse(const QTextCursor& selection);
    // The place nearest `pointer` and the character under it.
    std::pair<int, int> pointed(QPointF pointer) const;

    SpellingHighlighter* spellingHighlighter_;
    std::function<void(const std::string&)> onEdited_;
    Callback onTab_;
    Callback onBacktab_;
    // The line as last shown or typed.
    std::string line_;
    std::vector<HighlightRange> ranges_;
    // The word a double-click selected, which a drag with the button held extends word by word.
    QTextCursor doubleClickedWord_;
    bool italic_ = false;
    bool rightToLeft_ = false;
    bool settingText_ = false;
};

} // namespace Shotmark
