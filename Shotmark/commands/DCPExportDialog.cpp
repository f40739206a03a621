/*
 * Builds the export form, lets the user fill it and returns the values with the chosen folder.
 * Typed texts and the picture format live in their widgets until form() reads them; the font and
 * the folder live in members that the two choosers set, with read-only fields that merely show
 * them. The port's ask() runs one dialog from start to end and reads it before it is destroyed.
 * Numbers are passed on as typed, since their reading and defaults belong to the form's options().
 */
#include "Shotmark/commands/DCPExportDialog.h"

#include "Shotmark/formats/DCPInteropExporter.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Shotmark {

namespace {

QPushButton* browseButton(const char* name, QWidget* parent) {
    auto* button = new QPushButton(localized("button.browse"), parent);
    button->setObjectName(name);
    button->setAccessibleName(localized("button.browse"));
    return button;
}

// The field takes all the spare width through its stretch of 1; the trailing button or hint keeps
// its natural size.
QWidget* rowWith(QWidget* field, QWidget* trailing, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field, 1);
    layout->addWidget(trailing);
    return row;
}

} // namespace

DCPExportDialog::DCPExportDialog(const DCPExportForm& initial, FileChooserPort& chooser, QWidget* parent)
    : QDialog(parent), chooser_(chooser), fontChoice_(initial) {
    setObjectName("dcpExportDialog");
    setWindowTitle(localized("panel.dcpExportDestination"));
    setAccessibleName(localized("panel.dcpExportDestination"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // The form layout has to be the first item of the outer layout, and in place before the first
    // addField() call, because addField() finds it there by index.
    layout->addLayout(form);
    setLayout(layout);

    title_ = addField("movieTitleField", "label.movieTitle", QString::fromStdString(initial.movieTitle),
                      nullptr, "placeholder.movieTitle");
    language_ = addField("languageField", "label.language", QString::fromStdString(initial.language));
    format_ = new QComboBox(this);
    format_->setObjectName("dcpFormatPicker");
    format_->setAccessibleName(localized("label.dcpFormat"));
    // The order of the items is the meaning of formatIndex: flat must stay 0 and scope 1, as
    // options() tests for 1.
    for (auto format : {DCPInteropExporter::DCPFormat::flat, DCPInteropExporter::DCPFormat::scope})
        format_->addItem(QString::fromStdString(std::string(DCPInteropExporter::rawValue(format))));
    format_->setCurrentIndex(static_cast<int>(initial.formatIndex));
    form->addRow(localized("label.dcpFormat"), format_);
    fontSize_ = addField("fontSizeField", "label.fontSize", QString::fromStdString(initial.fontSize),
                         "hint.fontSizeRange");
    bottomMargin_ = addField("bottomMarginField", "label.bottomMargin",
                             QString::fromStdString(initial.bottomMargin), "hint.bottomMarginDefault");
    lineSpacing_ = addField("lineSpacingField", "label.lineSpacing",
                            QString::fromStdString(initial.lineSpacing), "hint.lineSpacingDefault");

    // Without a font name the field is empty and shows its placeholder for the default font.
    fontFile_ = new QLineEdit(QString::fromStdString(initial.fontDisplayName.value_or("")), this);
    fontFile_->setObjectName("fontFileField");
    fontFile_->setAccessibleName(localized("label.fontFile"));
    // Read-only, so the text can't drift from the font file held in fontChoice_; only the chooser
    // changes either.
    fontFile_->setReadOnly(true);
    fontFile_->setPlaceholderText(localized("placeholder.defaultFont"));
    auto* browseFont = browseButton("browseFontButton", this);
    connect(browseFont, &QPushButton::clicked, this, &DCPExportDialog::chooseFontFile);
    form->addRow(localized("label.fontFile"), rowWith(fontFile_, browseFont, this));

    folderField_ = new QLineEdit(this);
    folderField_->setObjectName("destinationField");
    folderField_->setAccessibleName(localized("label.destination"));
    folderField_->setReadOnly(true);
    auto* browseFolder = browseButton("browseFolderButton", this);
    connect(browseFolder, &QPushButton::clicked, this, &DCPExportDialog::chooseFolder);
    form->addRow(localized("label.destination"), rowWith(folderField_, browseFolder, this));

    auto* buttons = new QDialogButtonBox(this);
    exportButton_ = buttons->addButton(localized("button.exportHere"), QDialogButtonBox::AcceptRole);
    exportButton_->setObjectName("exportButton");
    exportButton_->setAccessibleName(localized("button.exportHere"));
    exportButton_->setDefault(true);
    exportButton_->setEnabled(false);
    QPushButton* cancel = buttons->addButton(localized("alert.cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName("cancelButton");
    cancel->setAccessibleName(localized("alert.cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The height comes from the size hint, so this follows the last row and the buttons; measured
    // earlier it would miss them.
    resize(460, sizeHint().height());
}

// Adds one labelled text row to the form and returns its field for form() to read later. Rows
// appear in the order of the calls. A row with a hint gets a narrow field with the hint beside it,
// one without takes the full width.
QLineEdit* DCPExportDialog::addField(const char* name, const char* labelKey, const QString& text,
                                     const char* hintKey, const char* placeholderKey) {
    auto* field = new QLineEdit(text, this);
    field->setObjectName(name);
    field->setAccessibleName(localized(labelKey));
    if (placeholderKey) field->setPlaceholderText(localized(placeholderKey));
    // Both casts are unchecked and rely on the constructor's structure: a vertical box whose item
    // 0 is the form layout. Putting anything ahead of the form breaks them.
    auto* form = static_cast<QFormLayout*>(static_cast<QVBoxLayout*>(layout())->itemAt(0)->layout());
    if (!hintKey) {
        form->addRow(localized(labelKey), field);
        return field;
    }
    field->setMaximumWidth(80);
    auto* hint = new QLabel(localized(hintKey), this);
    // Derived from the field's own name, as in "fontSizeFieldHint".
    hint->setObjectName(QString(name) + "Hint");
    hint->setForegroundRole(QPalette::PlaceholderText);
    hint->setFont(TypeScale::font(11));
    form->addRow(localized(labelKey), rowWith(field, hint, this));
    return field;
}

// Cancelling the chooser keeps the former font.
void DCPExportDialog::chooseFontFile() {
    FileChooserRequest request;
    request.message = localized("panel.chooseFontFile").toStdString();
    request.filters = {{"TrueType, OpenType", {"ttf", "otf"}, {}}};
    request.kind = FileKind::font;
    const auto file = chooser_.chooseFileToOpen(request);
    if (!file) return;
    // File and name change together, since options() takes the extension from one and the font's
    // identifier from the other. For "Title Font.otf" the name becomes "Title Font", while the
    // field shows the whole file name.
    fontChoice_.fontFile = *file;
    fontChoice_.fontDisplayName = file->stem().string();
    fontFile_->setText(QString::fromStdString(file->filename().string()));
}

void DCPExportDialog::chooseFolder() {
    FileChooserRequest request;
    request.title = localized("chooser.dcpFolder").toStdString();
    request.message = localized("panel.dcpExportDestination").toStdString();
    request.acceptLabel = localized("button.exportHere").toStdString();
    request.kind = FileKind::dcp;
    const auto folder = chooser_.chooseFolder(request);
    if (!folder) return;
    // Export is enabled here and not disabled again: cancelling a later chooser returns above and
    // leaves the first folder in place.
    folder_ = *folder;
    folderField_->setText(QString::fromStdString(folder->string()));
    exportButton_->setEnabled(true);
}

DCPExportForm DCPExportDialog::form() const {
    // Starting from fontChoice_ brings along the font file and its name, which no widget holds in
    // full; the fields read below overwrite the rest.
    DCPExportForm form = fontChoice_;
    form.movieTitle = title_->text().toStdString();
    form.language = language_->text().toStdString();
    // A combo box without a selection reports -1, which would turn into a huge unsigned index; it
    // counts as 0, flat.
    form.formatIndex = static_cast<std::size_t>(std::max(format_->currentIndex(), 0));
    form.fontSize = fontSize_->text().toStdString();
    form.bottomMargin = bottomMargin_->text().toStdString();
    form.lineSpacing = lineSpacing_->text().toStdString();
    return form;
}

std::optional<DCPExportChoice> QtDCPExportDialogPort::ask(const DCPExportForm& initial) {
    DCPExportDialog dialog(initial, chooser_, window_);
    dialog.setWindowModality(Qt::WindowModal);
    // The folder is tested as well as the result because it is dereferenced on the next line.
    if (dialog.exec() != QDialog::Accepted || !dialog.folder()) return std::nullopt;
    return DCPExportChoice{dialog.form(), *dialog.folder()};
}

} // namespace Shotmark

#include "moc_DCPExportDialog.cpp"
