/*
 * Lays out a label, an editor, a gauge and a count in one row and fills them from a Look. The
 * constructor sets what stays the same, such as fonts and widths; present pushes the changing
 * values to the child widgets and may be called again for each new Look. Edits are not handled
 * here: the owner reaches the editor through field().
 */
#include "Shotmark/list/LineEditorRow.h"

#include "Shotmark/list/CardToneColor.h"
#include "Shotmark/list/CharCountBar.h"
#include "Shotmark/list/EntryCardRules.h"
#include "Shotmark/list/SpellCheckedTextField.h"

#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"

#include "FramewrightCore/Typography.h"
#include "Platform/Text.h"

#include <QHBoxLayout>
#include <QLabel>

namespace Shotmark {

LineEditorRow::LineEditorRow(const QString& label, const QString& placeholder, SpellingService* spelling,
                             QWidget* parent)
    : QWidget(parent), label_(new QLabel(label, this)), field_(new SpellCheckedTextField(this, spelling)),
      gauge_(new CharCountBar(this)), count_(new QLabel(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    const auto size10 = FramewrightCore::Typography::size10();
    label_->setFont(TypeScale::font(size10, QFont::DemiBold));
    label_->setFixedWidth(16);
    label_->setForegroundRole(QPalette::PlaceholderText);
    field_->setPlaceholderText(placeholder);
    field_->setMinimumHeight(20);
    count_->setFont(TypeScale::monospacedFont(size10));
    count_->setMinimumWidth(36);
    count_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(label_);
    // The stretch gives the row's spare width to the editor.
    layout->addWidget(field_, 1);
    layout->addWidget(gauge_);
    layout->addWidget(count_);
}

void LineEditorRow::present(const Look& look) {
    field_->setText(look.text);
    field_->setItalic(look.isItalic);
    field_->setRightToLeft(look.isRightToLeft);
    field_->setLanguage(look.language);
    // Highlight offsets count from the start of the line, so they are set after the text they
    // refer to.
    field_->setHighlightRanges(look.highlights);
    const auto count = static_cast<std::int64_t>(Platform::Text::graphemeCount(look.text));
    // One count feeds the gauge, the label and the tone, so the three cannot disagree.
    gauge_->setCounts(count, look.maximum);
    count_->setText(localized("%lld/%lld", {std::to_string(count), std::to_string(look.maximum)}));
    countTone_ = EntryCardRules::lineCountTone(count, look.maximum, look.hasValidation);
    auto colors = count_->palette();
    // The tone is resolved against the row's palette, not the label's, which still carries the
    // colour of the previous call.
    colors.setColor(QPalette::WindowText, CardToneColor::color(countTone_, palette()));
    count_->setPalette(colors);
}

} // namespace Shotmark

#include "moc_LineEditorRow.cpp"
