#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Shotmark {

// Dropped media's bytes, kept alive by whoever holds the pointer.
using DroppedBytes = std::shared_ptr<const std::string_view>;

// One thing dropped on the window: a local file, or the media's own bytes with their MIME type when
// the drag carries them (a browser, a remote location). Neither: a web address, a remote file.
struct DroppedItem {
    std::optional<std::filesystem::path> localFile;
    std::string mimeType{};
    // Fetches the bytes, which may be large: asked only when no usable local file came with the
    // drop, and only while the drop is handled.
    std::function<DroppedBytes()> readBytes{};
};

} // namespace Shotmark
