#include "Shotmark/commands/QtDesktopPort.h"

#include <QDesktopServices>
#include <QUrl>

namespace Shotmark {

bool QtDesktopPort::open(const Path& fileOrFolder) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(fileOrFolder.string())));
}

bool QtDesktopPort::showInFolder(const Path& file) {
    return open(file.parent_path());
}

} // namespace Shotmark
