/*
 * Builds a small window-modal form around one text field and leaves storing the title to the
 * caller. The buttons end the dialog through accept or reject, and the caller reads `text`
 * afterwards.
 */
#include "Shotmark/timeline/SectionRenameDialog.h"

#include "Shotmark/services/LocalizedText.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Shotmark {

SectionRenameDialog::SectionRenameDialog(const QString& title, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("sectionRenameDialog"));
    setWindowTitle(localized("section.renameTitle"));
    setAccessibleName(localized("section.renameTitle"));
    // Blocks the parent window while open, but not the application's unrelated windows.
    setWindowModality(Qt::WindowModal);

    field_ = new QLineEdit(title, this);
    field_->setObjectName(QStringLiteral("sectionTitleField"));
    field_->setAccessibleName(localized("section.titleField"));
    field_->setPlaceholderText(localized("section.titleField"));
    // With the old title selected, typing replaces it at once.
    field_->selectAll();

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(localized("common.ok"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("sectionRenameOK"));
    ok->setAccessibleName(ok->text());
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(localized("common.cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("sectionRenameCancel"));
    cancel->setAccessibleName(cancel->text());
    // The button box only emits signals according to the buttons' roles; without these connections
    // neither button would close the dialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addWidget(field_);
    column->addWidget(buttons);
}

// Returns the text as typed, untrimmed and even after Cancel, so the dialog's result must be
// checked first.
QString SectionRenameDialog::text() const {
    return field_->text();
}

} // namespace Shotmark
