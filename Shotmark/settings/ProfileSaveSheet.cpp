/*
 * Builds the save-as dialog and keeps its two ways of naming a profile apart: typing drops the
 * overwrite choice, and choosing a row clears the typed text. Both paths end in refresh, which
 * sets the warning, the save button and the row marks from the field and overwriteTarget_. The
 * editor decides what may be saved, so the button and save() follow the same rule.
 */
#include "Shotmark/settings/ProfileSaveSheet.h"

#include "FramewrightCore/Typography.h"
#include "Shotmark/look/ColorPalette.h"
#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Shotmark {

ProfileSaveSheet::ProfileSaveSheet(ProfileEditor editor, QWidget* parent)
    : QDialog(parent), editor_(std::move(editor)) {
    setObjectName(QStringLiteral("profileSaveSheet"));
    setWindowModality(Qt::WindowModal);
    setWindowTitle(localized("profile.saveAs"));
    setMinimumWidth(320);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);

    auto* title = new QLabel(localized("profile.saveAs"), this);
    title->setFont(TypeScale::font(FramewrightCore::Typography::size13(), QFont::DemiBold));
    column->addWidget(title, 0, Qt::AlignHCenter);

    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("profileName"));
    name_->setPlaceholderText(localized("profile.nameField"));
    name_->setAccessibleName(localized("profile.nameField"));
    name_->setFixedWidth(280);
    column->addWidget(name_, 0, Qt::AlignHCenter);
    // textEdited reports only the user's own edits, not changes made by code. With textChanged,
    // the clear() in chooseOverwrite would wipe the target just set.
    connect(name_, &QLineEdit::textEdited, this, [this] {
        overwriteTarget_.reset();
        refresh();
    });

    nameExists_ = new QLabel(localized("profile.nameExists"), this);
    nameExists_->setObjectName(QStringLiteral("nameExists"));
    nameExists_->setFont(TypeScale::font(FramewrightCore::Typography::size11()));
    nameExists_->setStyleSheet(QStringLiteral("color: %1;").arg(ColorPalette::red().name()));
    column->addWidget(nameExists_, 0, Qt::AlignHCenter);

    // The names are read once, so the rows show the profiles saved when the sheet was built. With
    // none saved, the divider and caption are left out too.
    const auto saved = editor_.savedProfileNames();
    if (!saved.empty()) {
        auto* divider = new QFrame(this);
        divider->setFrameShape(QFrame::HLine);
        column->addWidget(divider);
        auto* caption = new QLabel(localized("profile.overwrite"), this);
        caption->setFont(TypeScale::font(FramewrightCore::Typography::size11()));
        caption->setForegroundRole(QPalette::PlaceholderText);
        column->addWidget(caption);
        for (const auto& name : saved) {
            auto* row = new QToolButton(this);
            row->setObjectName(QString::fromStdString("overwrite." + name));
            row->setText(QString::fromStdString(name));
            row->setAccessibleName(row->text());
            row->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            row->setAutoRaise(true);
            row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            // The name is captured by value because the loop's reference is gone by the time of
            // the click.
            connect(row, &QToolButton::clicked, this, [this, name] { chooseOverwrite(name); });
            column->addWidget(row);
            overwriteRows_.push_back(row);
        }
    }

    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(localized("common.cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    save_ = new QPushButton(localized("profile.save"), this);
    save_->setObjectName(QStringLiteral("save"));
    // Return in the name field triggers this button, as long as it is enabled.
    save_->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(save_);
    column->addLayout(buttons);
    // Escape rejects the dialog as well.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Cancel and Escape both arrive here, so a sheet that is shown again does not start with an
    // old overwrite choice.
    connect(this, &QDialog::rejected, this, [this] { overwriteTarget_.reset(); });
    connect(save_, &QPushButton::clicked, this, &ProfileSaveSheet::save);
    // Sets the first state: with an empty field and no target, the warning is hidden and saving is
    // disabled.
    refresh();
}

// With a target set and the field empty, nameExists is false and canSave is true, so the warning
// goes away and the save button is enabled.
void ProfileSaveSheet::chooseOverwrite(const std::string& name) {
    overwriteTarget_ = name;
    name_->clear();
    refresh();
}

void ProfileSaveSheet::save() {
    // Checked again because save() is public and can be called while the button is disabled. A
    // refused save leaves the sheet open with its contents.
    if (!editor_.canSave(name_->text().toStdString(), overwriteTarget_)) return;
    editor_.saveAs(name_->text().toStdString(), overwriteTarget_);
    // Cleared here as well, since accept() does not emit rejected.
    overwriteTarget_.reset();
    accept();
}

// Must run after each change to the field or the target, as nothing else updates these widgets.
void ProfileSaveSheet::refresh() {
    const std::string typed = name_->text().toStdString();
    nameExists_->setVisible(editor_.nameExists(typed));
    save_->setEnabled(editor_.canSave(typed, overwriteTarget_));
    const double size = FramewrightCore::Typography::size13();
    QColor faint = palette().color(QPalette::PlaceholderText);
    faint.setAlphaF(0.3);
    for (auto* row : overwriteRows_) {
        // Rows are told apart by their text, which is the saved name unchanged, so at most the
        // rows with the target's name are marked.
        const bool chosen = overwriteTarget_ && row->text().toStdString() == *overwriteTarget_;
        row->setIcon(QIcon(chosen ? SymbolRegistry::pixmap("checkmark.circle.fill", size,
                                                           palette().color(QPalette::Highlight))
                                  : SymbolRegistry::pixmap("circle", size, faint)));
        // The check mark tells assistive tools what the icon shows only by sight.
        row->setAccessibleDescription(chosen ? QStringLiteral("\u2713") : QString());
    }
}

} // namespace Shotmark

#include "moc_ProfileSaveSheet.cpp"
