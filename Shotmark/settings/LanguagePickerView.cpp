/*
 * Shows one selectable row per language and keeps no selection of its own. A click passes the
 * row's tag to write_, and refresh() then asks read_ for the current language and marks the rows
 * by it. If the written value is not what read_ returns, the mark follows read_. Rows of both
 * groups share rows_, so hidden ones are kept up to date too.
 */
#include "Shotmark/settings/LanguagePickerView.h"

#include "FramewrightCore/Typography.h"
#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"
#include "Shotmark/settings/LanguageRowButton.h"
#include "Shotmark/settings/ProfileLanguages.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace Shotmark {

// Both callbacks must be callable: read_ is already called by the refresh() at the end of the
// constructor.
LanguagePickerView::LanguagePickerView(std::function<std::string()> read,
                                       std::function<void(const std::string&)> write, QWidget* parent)
    : QWidget(parent), read_(std::move(read)), write_(std::move(write)) {
    setObjectName(QStringLiteral("languagePicker"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(0);
    for (const auto& language : primaryProfileLanguages())
        addRow(column, language, this);

    disclosure_ = new QToolButton(this);
    disclosure_->setObjectName(QStringLiteral("otherLanguages"));
    disclosure_->setText(localized("profile.language.otherLanguages"));
    disclosure_->setAccessibleName(disclosure_->text());
    disclosure_->setIcon(QIcon(SymbolRegistry::pixmap("globe", FramewrightCore::Typography::size12(),
                                                      palette().color(QPalette::PlaceholderText))));
    disclosure_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    disclosure_->setFont(TypeScale::font(FramewrightCore::Typography::size12()));
    disclosure_->setAutoRaise(true);
    disclosure_->setCheckable(true);
    disclosure_->setArrowType(Qt::RightArrow);
    column->addWidget(disclosure_);

    others_ = new QWidget(this);
    auto* otherColumn = new QVBoxLayout(others_);
    otherColumn->setContentsMargins(0, 0, 0, 0);
    otherColumn->setSpacing(0);
    for (const auto& language : otherProfileLanguages())
        addRow(otherColumn, language, others_);
    others_->setVisible(false);
    column->addWidget(others_);
    // Hiding the container hides all its rows at once and takes them out of the column's height.
    connect(disclosure_, &QToolButton::toggled, this, [this](bool open) {
        others_->setVisible(open);
        disclosure_->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    });
    refresh();
}

LanguageRowButton* LanguagePickerView::addRow(QVBoxLayout* column, const ProfileLanguage& language,
                                              QWidget* parent) {
    auto* row = new LanguageRowButton(language, parent);
    column->addWidget(row);
    rows_.push_back(row);
    // The tag is copied into the handler. The write has to come before the refresh, or the old row
    // would stay marked.
    connect(row, &LanguageRowButton::clicked, this, [this, tag = language.tag] {
        write_(tag);
        refresh();
    });
    return row;
}

// Tells whether the group is open even while the picker itself is not on screen, when isVisible()
// would be false.
bool LanguagePickerView::othersShown() const {
    return others_->isVisibleTo(this);
}

void LanguagePickerView::refresh() {
    const std::string language = read_();
    for (auto* row : rows_)
        row->setSelected(languageRowIsSelected(language, row->language().tag));
}

} // namespace Shotmark

#include "moc_LanguagePickerView.cpp"
