#pragma once

#include "Shotmark/list/PopoverButton.h"

#include <QPlainTextEdit>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <string>

namespace Shotmark {

// The note of a subtitle: an icon that shows whether there is one and previews it, and a popover to
// edit it. The note is written once, when the popover closes, and only when it was typed in (the
// editor shows a CR or CR LF as a line break like any other); the clear button empties it at once.
class NotePopoverButton : public PopoverButton {
public:
    explicit NotePopoverButton(QWidget* parent = nullptr);

    void setNote(const std::string& note, std::int64_t position);
    void setOnNoteChanged(std::function<void(const std::string&)> onChanged) {
        onChanged_ = std::move(onChanged);
    }
    QPlainTextEdit* editor() const { return editor_; }

protected:
    void fillPopover(QFrame& popover) override;
    // Closing the popover, however it happens, commits the typed note.
    void popoverClosed() override;

private:
    std::string note_;
    // The note as the editor showed it when the popover opened.
    QString shownNote_;
    std::int64_t position_ = 0;
    std::function<void(const std::string&)> onChanged_;
    // Cleared by Qt when the popover goes, also while this button is being destroyed.
    QPointer<QPlainTextEdit> editor_;
};

} // namespace Shotmark
