/*
 * Lays a text field and two small buttons in one row and forwards what the user does to three
 * callbacks, without checking or storing the name. Commit and cancel carry no text, so whoever
 * handles them takes the name from the last edit reported or from the field itself. Text comes
 * back in through present.
 */
#include "Shotmark/project/RenameEditor.h"

#include "Shotmark/project/ProjectFilesPieces.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"

#include "FramewrightCore/Typography.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace Shotmark {

namespace {

constexpr int fieldMaxWidth = 200;

} // namespace

RenameEditor::RenameEditor(Actions actions, QWidget* parent) : QWidget(parent), actions_(std::move(actions)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    field_ = new QLineEdit(this);
    field_->setObjectName("renameField");
    field_->setPlaceholderText(localized("project.newName"));
    field_->setAccessibleName(field_->placeholderText());
    field_->setFont(TypeScale::font(FramewrightCore::Typography::size11()));
    field_->setMaximumWidth(fieldMaxWidth);
    ok_ = ProjectFilesPieces::miniButton(localized("common.ok"), "renameOK", this);
    ok_->setDefault(true);
    cancel_ = ProjectFilesPieces::miniButton(localized("common.cancel"), "renameCancel", this);
    // The field takes the spare width up to its 200 pixels; the stretch at the end takes what is
    // left.
    row->addWidget(field_, 1);
    row->addWidget(ok_);
    row->addWidget(cancel_);
    row->addStretch(0);
    // textEdited fires for the user's typing only, so the setText in present is not reported back
    // as an edit.
    connect(field_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Calling an empty std::function throws, so a callback left unset is skipped.
        if (actions_.edited) actions_.edited(text.toStdString());
    });
    connect(field_, &QLineEdit::returnPressed, this, [this] {
        if (actions_.commit) actions_.commit();
    });
    connect(ok_, &QPushButton::clicked, this, [this] {
        if (actions_.commit) actions_.commit();
    });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        if (actions_.cancel) actions_.cancel();
    });
}

void RenameEditor::present(const std::string& text) {
    const QString shown = QString::fromStdString(text);
    if (field_->text() != shown) field_->setText(shown);
}

void RenameEditor::takeFocus() {
    field_->setFocus(Qt::OtherFocusReason);
    field_->selectAll();
}

} // namespace Shotmark

#include "moc_RenameEditor.cpp"
