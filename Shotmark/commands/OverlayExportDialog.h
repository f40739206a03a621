#pragma once

#include "Shotmark/commands/FileChooserPort.h"
#include "Shotmark/commands/OverlayExportDialogPort.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QPushButton;

namespace Shotmark {

// The form of an overlay export, modal over the window: the picture size and, for TIFF pictures, one
// picture per subtitle, or for a movie its codec and scope; then where to write. Export stays off
// until there is a destination; the TIFF form starts with the folder where overlay pictures usually go.
class OverlayExportDialog final : public QDialog {
    Q_OBJECT
public:
    static std::unique_ptr<OverlayExportDialog> forTIFF(const OverlayResolutions& resolutions,
                                                        FileChooserPort& chooser, QWidget* parent = nullptr);
    static std::unique_ptr<OverlayExportDialog> forMovie(const OverlayMovieForm& form, FileChooserPort& chooser,
                                                         QWidget* parent = nullptr);

    // The browse button: a folder for pictures, a movie file otherwise.
    void chooseDestination();

    std::optional<TIFFOverlayChoice> tiffChoice() const;
    std::optional<OverlayMovieChoice> movieChoice() const;

private:
    OverlayExportDialog(const OverlayResolutions& resolutions, FileChooserPort& chooser, QWidget* parent);
    void addResolution();
    // The destination row, labelled as a folder or as a file, and the export buttons.
    void addDestination(const char* labelKey);
    void setDestination(const std::filesystem::path& destination);
    QComboBox* addPicker(const char* name, const QString& label, const QStringList& items);
    OverlayResolutions::Size chosenSize() const;

    FileChooserPort& chooser_;
    OverlayResolutions resolutions_;
    std::optional<std::string> suggestedName_; // set for a movie
    std::optional<std::filesystem::path> destination_;
    QFormLayout* form_ = nullptr;
    QComboBox* resolution_ = nullptr;
    QCheckBox* separate_ = nullptr;
    QComboBox* codec_ = nullptr;
    QComboBox* scope_ = nullptr;
    QLineEdit* destinationField_ = nullptr;
    QPushButton* exportButton_ = nullptr;
};

// The forms behind the port, modal over the window.
class QtOverlayExportDialogPort final : public OverlayExportDialogPort {
public:
    QtOverlayExportDialogPort(FileChooserPort& chooser, QWidget* window) : chooser_(chooser), window_(window) {}
    std::optional<TIFFOverlayChoice> askTIFF(const OverlayResolutions& resolutions) override;
    std::optional<OverlayMovieChoice> askMovie(const OverlayMovieForm& form) override;

private:
    FileChooserPort& chooser_;
    QWidget* window_;
};

} // namespace Shotmark
