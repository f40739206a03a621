/*
 * Gives the commands typed data and text from the system clipboard without exposing Qt's clipboard
 * classes to them.
 */
#pragma once

#include "Shotmark/commands/ClipboardPort.h"

// Declared only, as the port holds just a reference.
class QClipboard;

namespace Shotmark {

// The application's QClipboard behind the port.
class QtClipboardPort final : public ClipboardPort {
public:
    QtClipboardPort();

    std::optional<std::string> data(const std::string& mimeType) const override;
    std::optional<std::string> text() const override;
    bool hasData(const std::string& mimeType) const override;
    bool hasText() const override;
    void setContents(const ClipboardContents& contents) override;

private:
    // Owned by the application, not by the port.
    QClipboard& clipboard_;
};

} // namespace Shotmark
