/*
 * Builds a column of editable subtitle lines, one row per line, above a button that adds another.
 * present() first brings the number of rows in step with the look, then writes the look's values
 * into them. Clicks and edits go out through the callbacks, a row's with its index; the set of
 * rows changes only at the next present().
 */
#include "Shotmark/list/FreeBurnLines.h"

#include "Shotmark/list/SpellCheckedTextField.h"

#include "Shotmark/look/ColorPalette.h"
#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"

#include "FramewrightCore/Typography.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace Shotmark {

namespace {

QString lineNumber(std::size_t index) {
    return QString::number(static_cast<qulonglong>(index + 1));
}

} // namespace

FreeBurnLines::FreeBurnLines(SpellingService* spelling, QWidget* parent)
    : QWidget(parent), spelling_(spelling), layout_(new QVBoxLayout(this)),
      addButton_(new QToolButton(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(6);
    const auto size10 = FramewrightCore::Typography::size10();
    addButton_->setObjectName(QStringLiteral("addLineButton"));
    addButton_->setText(localized("Ajouter une ligne"));
    addButton_->setAccessibleName(localized("Ajouter une ligne"));
    addButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addButton_->setAutoRaise(true);
    addButton_->setFont(TypeScale::font(size10));
    const auto accent = palette().color(QPalette::Highlight);
    addButton_->setIcon(SymbolRegistry::icon(QStringLiteral("plus.circle"), size10, accent));
    auto colors = addButton_->palette();
    colors.setColor(QPalette::ButtonText, accent);
    addButton_->setPalette(colors);
    // The callback is looked up at the click, so it may be set after construction or not at all.
    connect(addButton_, &QToolButton::clicked, this, [this] {
        if (onAddLine_) onAddLine_();
    });
    layout_->addWidget(addButton_, 0, Qt::AlignLeft);
}

FreeBurnLines::Row FreeBurnLines::makeRow(std::size_t index) {
    Row row{new QWidget(this), nullptr, nullptr};
    auto* line = new QHBoxLayout(row.widget);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    const auto size10 = FramewrightCore::Typography::size10();
    auto* label = new QLabel(localized("L%lld", {std::to_string(index + 1)}), row.widget);
    label->setFont(TypeScale::font(size10, QFont::DemiBold));
    label->setForegroundRole(QPalette::PlaceholderText);
    label->setFixedWidth(20);
    row.field = new SpellCheckedTextField(row.widget, spelling_);
    row.field->setObjectName(QStringLiteral("line%1Field").arg(lineNumber(index)));
    row.field->setAccessibleName(localized("accessibility.line %lld", {std::to_string(index + 1)}));
    row.field->setPlaceholderText(QStringLiteral("Ligne %1\u2026").arg(lineNumber(index)));
    // The index is captured by value and stays right because rows are added and removed only at
    // the end.
    row.field->setOnTextEdited([this, index](const std::string& text) {
        if (onLineEdited_) onLineEdited_(index, text);
    });
    row.remove = new QToolButton(row.widget);
    row.remove->setObjectName(QStringLiteral("removeLine%1Button").arg(lineNumber(index)));
    row.remove->setAccessibleName(localized("accessibility.removeLine %lld", {std::to_string(index + 1)}));
    row.remove->setAutoRaise(true);
    row.remove->setIcon(SymbolRegistry::icon(QStringLiteral("minus.circle"), size10, ColorPalette::red()));
    connect(row.remove, &QToolButton::clicked, this, [this, index] {
        if (onRemoveLine_) onRemoveLine_(index);
    });
    line->addWidget(label);
    line->addWidget(row.field, 1);
    line->addWidget(row.remove);
    // Inserting at the row's own index keeps the rows in order and leaves the add button, in the
    // layout since construction, below them.
    layout_->insertWidget(static_cast<int>(index), row.widget);
    // Shown now, not on the layout's queued show: the card is measured right after this.
    row.widget->show();
    return row;
}

void FreeBurnLines::present(const Look& look) {
    while (rows_.size() > look.lines.size()) {
        // Deleting the row's widget deletes its label, field and button as its children and takes
        // it out of the layout; pointers to them obtained earlier are dead from here.
        delete rows_.back().widget;
        rows_.pop_back();
    }
    while (rows_.size() < look.lines.size())
        rows_.push_back(makeRow(rows_.size()));
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        auto& row = rows_[i];
        row.field->setText(look.lines[i]);
        row.field->setItalic(look.isItalic);
        row.field->setRightToLeft(look.isRightToLeft);
        row.field->setLanguage(look.language);
        // There may be fewer highlight lists than lines; a row past their end is given an empty
        // one, so ranges from an earlier look don't stay.
        row.field->setHighlightRanges(i < look.highlights.size() ? look.highlights[i]
                                                                 : std::vector<HighlightRange>{});
        // The only remaining line has no visible remove button, even in edit mode.
        row.remove->setVisible(look.editMode && rows_.size() > 1);
    }
    addButton_->setVisible(look.editMode);
}

SpellCheckedTextField* FreeBurnLines::field(std::size_t index) const {
    // An index past the rows gives null. The field belongs to its row, so the pointer must not be
    // kept across a present() that may drop that row.
    return index < rows_.size() ? rows_[index].field : nullptr;
}

QToolButton* FreeBurnLines::removeButton(std::size_t index) const {
    return index < rows_.size() ? rows_[index].remove : nullptr;
}

} // namespace Shotmark

#include "moc_FreeBurnLines.cpp"
