/*
 * Stores the last contents written and answers every query from them, so a test can fill
 * `contents` to stage a paste or read it after a copy.
 */
#pragma once

#include "Shotmark/commands/ClipboardPort.h"

namespace Shotmark::Testing {

// A clipboard in memory.
class FakeClipboard final : public ClipboardPort {
public:
    ClipboardContents contents;
    int writes = 0;

    std::optional<std::string> data(const std::string& mimeType) const override {
        // A type that is present with an empty string is still returned as data; only a missing
        // type gives nothing.
        const auto found = contents.dataByType.find(mimeType);
        if (found == contents.dataByType.end()) return std::nullopt;
        return found->second;
    }
    std::optional<std::string> text() const override { return contents.text; }
    bool hasData(const std::string& mimeType) const override { return contents.dataByType.contains(mimeType); }
    bool hasText() const override { return contents.text.has_value(); }
    void setContents(const ClipboardContents& newContents) override {
        contents = newContents;
        ++writes;
    }
};

} // namespace Shotmark::Testing
