#include "Shotmark/commands/MediaDropCommand.h"

#include "Shotmark/commands/MediaCommands.h"

#include "Platform/Localizer.h"

#include <algorithm>
#include <system_error>

namespace Shotmark {

bool MediaDropCommand::handleDrop(const std::vector<DroppedItem>& items) {
    if (items.empty()) return false;
    const auto local = std::find_if(items.begin(), items.end(), [](const DroppedItem& item) {
        std::error_code error;
        return item.localFile && std::filesystem::is_regular_file(*item.localFile, error);
    });
    if (local == items.end()) {
        context_.notifier.post(Platform::Localizer::text("error.dropFailed"),
                               Platform::Localizer::text("error.dropNotLocalFile"), AppNote::Kind::error);
        return false;
    }
    media_.loadDroppedMedia(*local->localFile);
    return true;
}

} // namespace Shotmark
