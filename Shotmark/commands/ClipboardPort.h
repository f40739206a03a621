#pragma once

#include <map>
#include <optional>
#include <string>

namespace Shotmark {

// Everything put on the clipboard at once: bytes under MIME types, and plain text.
struct ClipboardContents {
    std::map<std::string, std::string> dataByType;
    std::optional<std::string> text;

    bool operator==(const ClipboardContents&) const = default;
};

// The desktop's clipboard, shared with other windows and programs.
class ClipboardPort {
public:
    virtual ~ClipboardPort() = default;

    // The bytes under a MIME type; none when the clipboard holds nothing of that type.
    virtual std::optional<std::string> data(const std::string& mimeType) const = 0;
    // The plain text (UTF-8); none when there is no text, an empty text is a text.
    virtual std::optional<std::string> text() const = 0;
    // Whether there is data of a type, or text, without reading it (a clipboard can hold megabytes).
    virtual bool hasData(const std::string& mimeType) const = 0;
    virtual bool hasText() const = 0;
    // Replaces the whole clipboard.
    virtual void setContents(const ClipboardContents& contents) = 0;
};

} // namespace Shotmark
