#pragma once

#include "Shotmark/commands/DesktopPort.h"

#include <vector>

namespace Shotmark::Testing {

// Records what the desktop was asked to open.
class FakeDesktop final : public DesktopPort {
public:
    std::vector<Path> opened;
    std::vector<Path> shownInFolder;
    bool succeeds = true;

    bool open(const Path& fileOrFolder) override {
        opened.push_back(fileOrFolder);
        return succeeds;
    }
    bool showInFolder(const Path& file) override {
        shownInFolder.push_back(file);
        return succeeds;
    }
};

} // namespace Shotmark::Testing
