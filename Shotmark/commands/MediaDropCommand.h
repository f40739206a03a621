#pragma once

#include "Shotmark/commands/CommandContext.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace Shotmark {

class MediaCommands;

// What one dropped item is: its local file, none for anything else (a web address, a remote file).
struct DroppedItem {
    std::optional<std::filesystem::path> localFile;
};

// A drop on the window's drop zone: the first local file is loaded as media where it lies; nothing
// is copied. Other items are refused.
class MediaDropCommand {
public:
    MediaDropCommand(CommandContext& context, MediaCommands& media) : context_(context), media_(media) {}

    // Whether the drop was taken.
    bool handleDrop(const std::vector<DroppedItem>& items);

private:
    CommandContext& context_;
    MediaCommands& media_;
};

} // namespace Shotmark
