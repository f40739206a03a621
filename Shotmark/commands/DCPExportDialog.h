#pragma once

#include "Shotmark/commands/DCPExportDialogPort.h"
#include "Shotmark/commands/FileChooserPort.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace Shotmark {

// The DCP Interop export dialog: title, language, picture format, font size, bottom margin, line
// spacing, font file and the folder to export into. Export stays off until a folder is chosen.
class DCPExportDialog final : public QDialog {
    Q_OBJECT
public:
    DCPExportDialog(const DCPExportForm& initial, FileChooserPort& chooser, QWidget* parent = nullptr);

    DCPExportForm form() const;
    const std::optional<std::filesystem::path>& folder() const { return folder_; }

    // The browse buttons.
    void chooseFontFile();
    void chooseFolder();

private:
    QLineEdit* addField(const char* name, const char* labelKey, const QString& text,
                        const char* hintKey = nullptr, const char* placeholderKey = nullptr);

    FileChooserPort& chooser_;
    DCPExportForm fontChoice_;
    std::optional<std::filesystem::path> folder_;
    QLineEdit* title_ = nullptr;
    QLineEdit* language_ = nullptr;
    QComboBox* format_ = nullptr;
    QLineEdit* fontSize_ = nullptr;
    QLineEdit* bottomMargin_ = nullptr;
    QLineEdit* lineSpacing_ = nullptr;
    QLineEdit* fontFile_ = nullptr;
    QLineEdit* folderField_ = nullptr;
    QPushButton* exportButton_ = nullptr;
};

// The dialog behind the port, modal over the window.
class QtDCPExportDialogPort final : public DCPExportDialogPort {
public:
    QtDCPExportDialogPort(FileChooserPort& chooser, QWidget* window) : chooser_(chooser), window_(window) {}
    std::optional<DCPExportChoice> ask(const DCPExportForm& initial) override;

private:
    FileChooserPort& chooser_;
    QWidget* window_;
};

} // namespace Shotmark
