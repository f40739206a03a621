/*
 * Shows a subtitle's note as an icon with a tooltip and edits it in a popover that is built anew
 * at each opening. setNote stores the text and number that the next fillPopover reads. fillPopover
 * keeps the text as the editor holds it, and popoverClosed compares the editor with that copy to
 * decide whether to call the change callback. The clear button reports an empty note at once and
 * empties the copy too, so closing afterwards reports again only if something new was typed.
 */
#include "Shotmark/list/NotePopoverButton.h"

#include "Shotmark/list/CardToneColor.h"

#include "Shotmark/look/ColorPalette.h"
#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"

#include "FramewrightCore/Typography.h"
#include "Platform/Text.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Shotmark {

namespace {

namespace Type = FramewrightCore::Typography;
constexpr std::size_t previewLength = 40;

// Counts graphemes rather than bytes, so an accented letter or an emoji is not cut in half: a note
// of 45 graphemes gives its first 40, with nothing added to mark the cut.
std::string preview(const std::string& note) {
    const auto graphemes = Platform::Text::graphemes(note);
    std::string out;
    for (std::size_t i = 0; i < graphemes.size() && i < previewLength; ++i)
        out += graphemes[i];
    return out;
}

// The editor's text with its own line breaks: toPlainText would also turn no-break spaces into spaces.
QString heldText(const QPlainTextEdit& editor) {
    // The raw text separates paragraphs with U+2029, which has to become a newline before the text
    // is compared or stored.
    return editor.document()->toRawText().replace(QChar::ParagraphSeparator, QChar(u'\n'));
}

} // namespace

NotePopoverButton::NotePopoverButton(QWidget* parent) : PopoverButton(parent) {
    setObjectName(QStringLiteral("noteButton"));
    setAutoRaise(true);
    setFixedSize(18, 18);
    // Gives the button its empty-note icon, tooltip and accessible name before the first real note
    // arrives.
    setNote({}, 0);
}

void NotePopoverButton::setNote(const std::string& note, std::int64_t position) {
    note_ = note;
    position_ = position;
    const bool empty = note.empty();
    setIcon(SymbolRegistry::icon(
        empty ? QStringLiteral("note.text") : QStringLiteral("note.text.badge.plus"), Type::size10(),
        empty ? CardToneColor::withOpacity(CardToneColor::secondary(palette()), 0.4 / 0.6)
              : palette().color(QPalette::Highlight)));
    const auto tip =
        empty ? localized("subtitle.addNote") : localized("subtitle.notePreview %@", {preview(note)});
    setToolTip(tip);
    setAccessibleName(empty ? localized("subtitle.addNote") : tip);
}

void NotePopoverButton::fillPopover(QFrame& frame) {
    auto* popover = &frame;
    popover->setObjectName(QStringLiteral("notePopover"));
    auto* column = new QVBoxLayout(popover);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(6);
    auto* title = new QLabel(localized("Note \u2014 #%lld", {std::to_string(position_)}), popover);
    title->setFont(TypeScale::font(Type::size11(), QFont::DemiBold));
    editor_ = new QPlainTextEdit(QString::fromStdString(note_), popover);
    // Read back from the editor, not from note_: a note "a\r\nb" is held as "a\nb", and comparing
    // with note_ would report an edit nobody made.
    shownNote_ = heldText(*editor_);
    editor_->setObjectName(QStringLiteral("noteEditor"));
    editor_->setAccessibleName(localized("subtitle.addNote"));
    editor_->setFont(TypeScale::font(Type::size12()));
    editor_->setFixedWidth(240);
    // Room for four lines plus 12 pixels: a line height of 15 gives 72.
    editor_->setFixedHeight(editor_->fontMetrics().height() * 4 + 12);
    auto* clear = new QPushButton(localized("subtitle.clear"), popover);
    clear->setObjectName(QStringLiteral("clearNoteButton"));
    clear->setAccessibleName(localized("subtitle.clear"));
    auto colors = clear->palette();
    colors.setColor(QPalette::ButtonText, ColorPalette::red());
    clear->setPalette(colors);
    // The text went in before textChanged was connected, so the first visibility is set by hand.
    clear->setVisible(!note_.empty());
    connect(editor_, &QPlainTextEdit::textChanged, clear,
            [this, clear] { clear->setVisible(!editor_->toPlainText().isEmpty()); });
    // The popover stays open after this. Emptying shownNote_ keeps popoverClosed from reporting
    // the same clearing twice.
    connect(clear, &QPushButton::clicked, this, [this] {
        editor_->clear();
        note_.clear();
        shownNote_.clear();
        if (onChanged_) onChanged_({});
    });
    column->addWidget(title);
    column->addWidget(editor_);
    column->addWidget(clear, 0, Qt::AlignLeft);
    editor_->setFocus();
}

void NotePopoverButton::popoverClosed() {
    if (!editor_) return;
    const auto typed = heldText(*editor_);
    // note_ keeps its old text here; it changes only when setNote is called or the note is
    // cleared.
    if (typed != shownNote_ && onChanged_) onChanged_(typed.toStdString());
}

} // namespace Shotmark
