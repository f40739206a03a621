#pragma once

#include "Shotmark/commands/FileChooserPort.h"

#include <QStringList>

class QFileDialog;
class QWidget;

namespace Shotmark {

// QFileDialog behind the port, modal over the window (over the program without one).
class QtFileChooserPort final : public FileChooserPort {
public:
    explicit QtFileChooserPort(QWidget* window) : window_(window) {}

    std::vector<Path> chooseFilesToOpen(const FileChooserRequest& request) override;
    std::optional<Path> chooseFileToSave(const FileChooserRequest& request) override;
    std::optional<Path> chooseFolder(const FileChooserRequest& request) override;

    // "Name (*.srt *.SRT)" for each filter that lists extensions: the desktop's MIME database does
    // not know every subtitle type, so these match by name, in lower and upper case.
    static QStringList nameFilters(const std::vector<FileFilter>& filters);
    // The MIME types of filters that list no extension, in order.
    static QStringList mimeTypeFilters(const std::vector<FileFilter>& filters);

    // Title (the message when there is none), folder, confirm label, types and proposed name.
    static void configure(QFileDialog& dialog, const FileChooserRequest& request);

private:
    std::vector<Path> run(QFileDialog& dialog) const;

    QWidget* window_;
};

} // namespace Shotmark
