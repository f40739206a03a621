/*
 * Turns a chooser request into a modal Qt file dialog and its result into paths. The three
 * choosers each set the dialog's modes, let configure() fill in the texts, folder and filters,
 * then hand it to run(), which shows it and waits. A dismissed dialog comes back as an empty list,
 * or as none where one path is asked for.
 */
#include "Shotmark/commands/QtFileChooserPort.h"

#include <QFileDialog>

namespace Shotmark {

namespace {

// Each extension in lower and upper case, for file systems that tell them apart: "pdf" gives
// "*.pdf *.PDF". One without letters, such as "264", has equal forms and is listed once, as are
// repeated extensions.
QString extensionPatterns(const std::vector<std::string>& extensions) {
    QStringList patterns;
    for (const std::string& extension : extensions) {
        const QString lower = QString::fromStdString(extension).toLower();
        for (const QString& form : {lower, lower.toUpper()}) {
            const QString pattern = "*." + form;
            if (!patterns.contains(pattern)) patterns << pattern;
        }
    }
    return patterns.join(' ');
}

} // namespace

// Builds entries in Qt's form, such as "PDF (*.pdf *.PDF)". Filters without extensions are left to
// mimeTypeFilters().
QStringList QtFileChooserPort::nameFilters(const std::vector<FileFilter>& filters) {
    QStringList result;
    for (const FileFilter& filter : filters) {
        if (filter.extensions.empty()) continue;
        result << QString::fromStdString(filter.name) + " (" + extensionPatterns(filter.extensions) + ")";
    }
    return result;
}

// The counterpart of nameFilters(): takes only the filters without extensions, so no filter lands
// in both lists. Their types are joined into one flat list and their names are not used.
QStringList QtFileChooserPort::mimeTypeFilters(const std::vector<FileFilter>& filters) {
    QStringList result;
    for (const FileFilter& filter : filters) {
        if (!filter.extensions.empty()) continue;
        for (const std::string& type : filter.mimeTypes)
            result << QString::fromStdString(type);
    }
    return result;
}

void QtFileChooserPort::configure(QFileDialog& dialog, const FileChooserRequest& request) {
    dialog.setObjectName("fileChooser");
    const std::string& heading = request.heading();
    dialog.setAccessibleName(QString::fromStdString(heading));
    dialog.setAccessibleDescription(QString::fromStdString(request.message));
    dialog.setWindowTitle(QString::fromStdString(heading));
    if (!request.acceptLabel.empty())
        dialog.setLabelText(QFileDialog::Accept, QString::fromStdString(request.acceptLabel));
    // Set before the suggested name is selected, so that a bare file name is placed in this
    // folder.
    if (request.directory) dialog.setDirectory(QString::fromStdString(request.directory->string()));
    const QStringList mimeTypes = mimeTypeFilters(request.filters);
    const QStringList names = nameFilters(request.filters);
    // A dialog has one filter list, and setting either kind replaces the other. Name filters win
    // when both are present; with neither, the dialog keeps its default.
    if (!mimeTypes.isEmpty() && names.isEmpty())
        dialog.setMimeTypeFilters(mimeTypes);
    else if (!names.isEmpty())
        dialog.setNameFilters(names);
    if (!request.suggestedName.empty()) dialog.selectFile(QString::fromStdString(request.suggestedName));
}

// Blocks until the dialog closes, while its own event loop keeps running.
std::vector<FileChooserPort::Path> QtFileChooserPort::run(QFileDialog& dialog) const {
    // Without a window, the dialog holds the whole program: nothing may close what it was opened from.
    dialog.setWindowModality(window_ ? Qt::WindowModal : Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted) return {};
    std::vector<Path> files;
    for (const QString& file : dialog.selectedFiles())
        files.emplace_back(file.toStdString());
    return files;
}

std::vector<FileChooserPort::Path> QtFileChooserPort::chooseFilesToOpen(const FileChooserRequest& request) {
    QFileDialog dialog(window_);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Both modes accept only files that exist; they differ in whether several may be picked.
    dialog.setFileMode(request.multipleSelection ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    configure(dialog, request);
    return run(dialog);
}

std::optional<FileChooserPort::Path> QtFileChooserPort::chooseFileToSave(const FileChooserRequest& request) {
    QFileDialog dialog(window_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A file to save need not exist yet, so any name is accepted.
    dialog.setFileMode(QFileDialog::AnyFile);
    configure(dialog, request);
    auto files = run(dialog);
    // Guards front(), which must not be called on the empty list a dismissed dialog gives.
    if (files.empty()) return std::nullopt;
    return files.front();
}

std::optional<FileChooserPort::Path> QtFileChooserPort::chooseFolder(const FileChooserRequest& request) {
    QFileDialog dialog(window_);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    // Takes effect only together with the Directory mode set above.
    dialog.setOption(QFileDialog::ShowDirsOnly);
    configure(dialog, request);
    auto files = run(dialog);
    if (files.empty()) return std::nullopt;
    return files.front();
}

} // namespace Shotmark
