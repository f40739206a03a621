#pragma once

#include "Shotmark/commands/DesktopPort.h"

#include <QObject>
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
    // file manager takes the call, the folder opened as it is; when nothing opens it either, the
    // request is unanswered.
    void showInFolder(const Path& file, std::function<void()> unanswered) override;

private:
    void openFolder(const Path& file, const std::function<void()>& unanswered);

    QString busConnection_;
    // The parent of the calls still waiting for their answer, which go with the port.
    QObject pending_;
};

} // namespace Shotmark
