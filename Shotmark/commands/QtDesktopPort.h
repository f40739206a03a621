#pragma once

#include "Shotmark/commands/DesktopPort.h"

#include <QString>

namespace Shotmark {

// The desktop behind the port: QDesktopServices for opening, the file manager's D-Bus interface
// for showing a file. Local paths only, never a URL from elsewhere.
class QtDesktopPort final : public DesktopPort {
public:
    // The bus of the file manager: a named Qt connection, or the session bus when the name is empty.
    explicit QtDesktopPort(QString busConnection = {}) : busConnection_(std::move(busConnection)) {}

    bool open(const Path& fileOrFolder) override;
    // The file selected in a window of its folder (org.freedesktop.FileManager1.ShowItems); when no
    // file manager takes the call, the folder opened as it is. The answer comes later, so this only
    // says whether the request went out.
    bool showInFolder(const Path& file) override;

private:
    QString busConnection_;
};

} // namespace Shotmark
