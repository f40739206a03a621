#pragma once

#include <filesystem>
#include <functional>

namespace Shotmark {

// Hands files and folders to the desktop's own programs.
class DesktopPort {
public:
    using Path = std::filesystem::path;

    virtual ~DesktopPort() = default;

    // Opens a file with its program or a folder in the file manager; false when that failed.
    virtual bool open(const Path& fileOrFolder) = 0;
    // The one way the program shows a file in its folder: the file selected in the file manager, else
    // the folder opened as it is. `unanswered` runs, perhaps later, when nothing on the desktop took
    // the request; it is dropped with the port.
    virtual void showInFolder(const Path& file, std::function<void()> unanswered) = 0;
};

} // namespace Shotmark
