#include "Shotmark/commands/MediaDropCommand.h"

#include "Shotmark/commands/DroppedMediaType.h"
#include "Shotmark/commands/MediaCommands.h"

#include "Platform/AtomicFile.h"
#include "Platform/Localizer.h"
#include "Platform/MainQueue.h"
#include "Platform/Uuid.h"

#include <algorithm>
#include <system_error>

namespace Shotmark {

namespace {

using Copied = Platform::Result<std::filesystem::path, Platform::Error>;

// A name of our own in the temporary folder: only the extension comes from the drop, through the table.
Copied writeCopy(const std::string& bytes, const std::string& extension) {
    std::error_code error;
    const auto folder = std::filesystem::temp_directory_path(error);
    if (error) return Platform::fail(Platform::Error{"error.writeFailed", {}, error.message()});
    const auto target = folder / ("shotmark-drop-" + Platform::Uuid::random().string() + "." + extension);
    if (auto written = Platform::AtomicFile::write(target, bytes); !written)
        return Platform::fail(written.error());
    return target;
}

} // namespace

bool MediaDropCommand::handleDrop(const std::vector<DroppedItem>& items) {
    if (items.empty()) return false;
    const auto local = std::find_if(items.begin(), items.end(), [](const DroppedItem& item) {
        std::error_code error;
        return item.localFile && std::filesystem::is_regular_file(*item.localFile, error);
    });
    if (local != items.end()) {
        media_.loadDroppedMedia(*local->localFile);
        return true;
    }
    const auto carried = std::find_if(items.begin(), items.end(), [](const DroppedItem& item) {
        return item.bytes && !item.bytes->empty() && DroppedMediaType::extension(item.mimeType);
    });
    if (carried == items.end()) {
        refuse(Platform::Localizer::text("error.dropNotLocalFile"));
        return false;
    }
    if (carried->bytes->size() > maxDroppedBytes) {
        refuse(Platform::Localizer::text("error.fileTooLarge"));
        return false;
    }
    copyDroppedBytes(*carried);
    return true;
}

void MediaDropCommand::refuse(const std::string& reason) {
    context_.notifier.post(Platform::Localizer::text("error.dropFailed"), reason, AppNote::Kind::error);
}

void MediaDropCommand::copyDroppedBytes(const DroppedItem& item) {
    worker_.enqueue([this, bytes = item.bytes, extension = *DroppedMediaType::extension(item.mimeType),
                     alive = std::weak_ptr<bool>(alive_)](const std::atomic<bool>&) {
        auto copied = writeCopy(*bytes, extension);
        Platform::MainQueue::post([this, alive, copied = std::move(copied)] {
            if (alive.expired()) return;
            if (copied)
                media_.loadDroppedMedia(*copied);
            else
                refuse(Platform::Localizer::text(copied.error()));
        });
    });
}

} // namespace Shotmark
