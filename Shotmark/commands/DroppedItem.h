#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Shotmark {

// One thing dropped on the window: a local file, or the media's own bytes with their MIME type when
// the drag holds no local file (a browser, a remote location). Neither: a web address, a remote file.
struct DroppedItem {
    std::optional<std::filesystem::path> localFile;
    std::string mimeType{};
    std::shared_ptr<const std::string> bytes{};
};

} // namespace Shotmark
