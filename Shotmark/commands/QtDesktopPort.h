#pragma once

#include "Shotmark/commands/DesktopPort.h"

namespace Shotmark {

// QDesktopServices behind the port: local paths only, never a URL from elsewhere.
class QtDesktopPort final : public DesktopPort {
public:
    bool open(const Path& fileOrFolder) override;
    bool showInFolder(const Path& file) override;
};

} // namespace Shotmark
