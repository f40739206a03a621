#pragma once

#include <filesystem>

namespace Shotmark {

// Hands files and folders to the desktop's own programs.
class DesktopPort {
public:
    using Path = std::filesystem::path;

    virtual ~DesktopPort() = default;

    // Opens a file with its program or a folder in the file manager; false when that failed.
    virtual bool open(const Path& fileOrFolder) = 0;
    // Opens the folder that holds the file.
    virtual bool showInFolder(const Path& file) = 0;
};

} // namespace Shotmark
