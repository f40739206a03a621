#pragma once

#include "Shotmark/commands/DesktopPort.h"

#include <vector>

namespace Shotmark::Testing {

// Records what the desktop was asked to open; when it does not succeed, nothing answers.
class FakeDesktop final : public DesktopPort {
public:
    std::vector<Path> opened;
    std::vector<Path> shownInFolder;
    bool succeeds = true;

    bool open(const Path& fileOrFolder) override {
        opened.push_back(fileOrFolder);
        return succeeds;
    }
    void showInFolder(const Path& file, std::function<void()> unanswered) override {
        shownInFolder.push_back(file);
        if (!succeeds && unanswered) unanswered();
    }
};

} // namespace Shotmark::Testing
