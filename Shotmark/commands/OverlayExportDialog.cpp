/*
 * Builds the two forms that ask for overlay export settings and turns the answers into a choice. A
 * factory runs the common constructor, which adds the size picker, then adds its own rows and last
 * the destination row with the buttons, so rows appear in call order. Widgets that only one form
 * creates stay null in the other, and the getters use that to tell which form they read. The port
 * methods build a form, run it until it closes and read the choice only if it was accepted.
 */
#include "Shotmark/commands/OverlayExportDialog.h"

#include "Shotmark/services/LocalizedText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Shotmark {

namespace {

const FileFilter quickTimeMovies{"QuickTime", {"mov"}, {"video/quicktime"}};

QString text(const std::string& literal) {
    return QString::fromStdString(literal);
}

} // namespace

// Sets up what both forms share. The form layout must exist before addResolution, because
// addPicker puts its rows into it.
OverlayExportDialog::OverlayExportDialog(const OverlayResolutions& resolutions, FileChooserPort& chooser,
                                         QWidget* parent)
    : QDialog(parent), chooser_(chooser), resolutions_(resolutions) {
    setObjectName("overlayExportDialog");
    auto* layout = new QVBoxLayout(this);
    form_ = new QFormLayout;
    layout->addLayout(form_);
    addResolution();
}

std::unique_ptr<OverlayExportDialog> OverlayExportDialog::forTIFF(const OverlayResolutions& resolutions,
                                                                  FileChooserPort& chooser, QWidget* parent) {
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<OverlayExportDialog> dialog(new OverlayExportDialog(resolutions, chooser, parent));
    dialog->setWindowTitle(localized("export.overlayPicturesTitle"));
    dialog->separate_ = new QCheckBox(localized("export.tiffSeparate"), dialog.get());
    dialog->separate_->setObjectName("tiffSeparate");
    dialog->separate_->setAccessibleName(dialog->separate_->text());
    dialog->form_->addRow(dialog->separate_);
    // Comes before setDestination, which writes to the field and the button created here.
    dialog->addDestination("label.destination");
    // Pictures usually go where the last ones went, else next to the project.
    if (const auto folder = chooser.usualFolder(FileKind::overlayPictures)) dialog->setDestination(*folder);
    return dialog;
}

std::unique_ptr<OverlayExportDialog> OverlayExportDialog::forMovie(const OverlayMovieForm& form,
                                                                   FileChooserPort& chooser, QWidget* parent) {
    std::unique_ptr<OverlayExportDialog> dialog(new OverlayExportDialog(form.resolutions, chooser, parent));
    dialog->setWindowTitle(localized("export.overlayMovieTitle"));
    // Once set, even to an empty string, this makes chooseDestination ask for a file to save
    // instead of a folder.
    dialog->suggestedName_ = form.suggestedName;
    QStringList codecs;
    // Titles keep the order of codecs(), because movieChoice finds the codec again by its row
    // number.
    for (const auto& [title, codec] : OverlayMovieForm::codecs())
        codecs << text(title);
    dialog->codec_ = dialog->addPicker("codecPicker", "Codec :", codecs);
    // Without a loop to offer, scope_ stays null and movieChoice reports the full video.
    if (form.offersLoop)
        dialog->scope_ = dialog->addPicker("scopePicker", localized("export.scope"),
                                           {localized("export.fullVideo"), localized("export.loopOnly")});
    dialog->addDestination("label.exportFile");
    return dialog;
}

void OverlayExportDialog::addResolution() {
    QStringList titles;
    for (const auto& item : resolutions_.items)
        titles << text(item.title);
    // Rows follow resolutions_.items one for one, so a row number is also an item index, both for
    // the preselection here and in chosenSize.
    resolution_ = addPicker("resolutionPicker", localized("export.resolution"), titles);
    resolution_->setCurrentIndex(static_cast<int>(resolutions_.selected));
}

// The label serves both as the visible row title and as the accessible name; the object name is
// separate and not shown.
QComboBox* OverlayExportDialog::addPicker(const char* name, const QString& label, const QStringList& items) {
    auto* picker = new QComboBox(this);
    picker->setObjectName(name);
    picker->setAccessibleName(label);
    picker->addItems(items);
    form_->addRow(label, picker);
    return picker;
}

void OverlayExportDialog::addDestination(const char* labelKey) {
    destinationField_ = new QLineEdit(this);
    destinationField_->setObjectName("destinationField");
    destinationField_->setAccessibleName(localized(labelKey));
    // Read-only, so that the path shown changes only through setDestination and stays in step with
    // destination_.
    destinationField_->setReadOnly(true);
    destinationField_->setMinimumWidth(260);
    auto* browse = new QPushButton(localized("button.browse"), this);
    browse->setObjectName("browseButton");
    browse->setAccessibleName(browse->text());
    connect(browse, &QPushButton::clicked, this, &OverlayExportDialog::chooseDestination);
    auto* row = new QHBoxLayout;
    row->addWidget(destinationField_, 1);
    row->addWidget(browse);
    form_->addRow(localized(labelKey), row);

    auto* buttons = new QDialogButtonBox(this);
    exportButton_ = buttons->addButton(localized("button.exportHere"), QDialogButtonBox::AcceptRole);
    exportButton_->setObjectName("exportButton");
    exportButton_->setAccessibleName(exportButton_->text());
    exportButton_->setDefault(true);
    // Stays off until setDestination turns it on, so the form cannot be accepted with this button
    // before a path is known.
    exportButton_->setEnabled(false);
    QPushButton* cancel = buttons->addButton(localized("alert.cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName("cancelButton");
    cancel->setAccessibleName(cancel->text());
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The cast relies on the constructor having installed a QVBoxLayout; the buttons go below the
    // whole form.
    static_cast<QVBoxLayout*>(layout())->addWidget(buttons);
}

void OverlayExportDialog::chooseDestination() {
    FileChooserRequest request;
    std::optional<std::filesystem::path> chosen;
    if (suggestedName_) {
        request.title = localized("chooser.exportOverlayMovie").toStdString();
        request.filters = {quickTimeMovies};
        request.suggestedName = *suggestedName_;
        request.kind = FileKind::movie;
        chosen = chooser_.chooseFileToSave(request);
    } else {
        request.title = localized("chooser.overlayPicturesFolder").toStdString();
        request.acceptLabel = localized("export.chooseFolderPrompt").toStdString();
        request.kind = FileKind::overlayPictures;
        chosen = chooser_.chooseFolder(request);
    }
    // A cancelled chooser returns nothing, and a destination picked earlier then stays as it was.
    if (chosen) setDestination(*chosen);
}

// Stores the path, shows it and enables the export button together; both the browse button and the
// usual folder go through here.
void OverlayExportDialog::setDestination(const std::filesystem::path& destination) {
    destination_ = destination;
    destinationField_->setText(QString::fromStdString(destination.string()));
    exportButton_->setEnabled(true);
}

OverlayResolutions::Size OverlayExportDialog::chosenSize() const {
    // A combo box without a current row reports -1, which would turn into a huge index when cast;
    // it is raised to 0 first.
    return resolutions_.size(static_cast<std::size_t>(std::max(resolution_->currentIndex(), 0)));
}

std::optional<TIFFOverlayChoice> OverlayExportDialog::tiffChoice() const {
    // separate_ exists only in the TIFF form, so a movie form gives nothing here.
    if (!destination_ || !separate_) return std::nullopt;
    return TIFFOverlayChoice{chosenSize(), separate_->isChecked(), *destination_};
}

std::optional<OverlayMovieChoice> OverlayExportDialog::movieChoice() const {
    if (!destination_ || !codec_) return std::nullopt;
    const auto codec = OverlayMovieForm::codecs().at(static_cast<std::size_t>(std::max(codec_->currentIndex(), 0)));
    // Row 1 of the scope picker is the loop and row 0 the full video, in the order forMovie adds
    // them.
    return OverlayMovieChoice{chosenSize(), codec.second, scope_ && scope_->currentIndex() == 1, *destination_};
}

std::optional<TIFFOverlayChoice> QtOverlayExportDialogPort::askTIFF(const OverlayResolutions& resolutions) {
    const auto dialog = OverlayExportDialog::forTIFF(resolutions, chooser_, window_);
    // Set before exec, which would otherwise make the dialog block the whole application.
    dialog->setWindowModality(Qt::WindowModal);
    if (dialog->exec() != QDialog::Accepted) return std::nullopt;
    // The choice holds its own values, so it outlives the dialog destroyed on return.
    return dialog->tiffChoice();
}

std::optional<OverlayMovieChoice> QtOverlayExportDialogPort::askMovie(const OverlayMovieForm& form) {
    const auto dialog = OverlayExportDialog::forMovie(form, chooser_, window_);
    dialog->setWindowModality(Qt::WindowModal);
    if (dialog->exec() != QDialog::Accepted) return std::nullopt;
    return dialog->movieChoice();
}

} // namespace Shotmark

#include "moc_OverlayExportDialog.cpp"
