/*
 * Picks one item from a drop and passes it to MediaCommands. A local file goes there directly;
 * carried bytes are first written out on the serial worker, and a closure on the main queue then
 * loads the copy. handleDrop returns before that copy is finished, so a failed write reaches the
 * user as a note and not through the return value.
 */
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
// A failure names the file and the system's reason ("No space left on device").
Copied writeCopy(std::string_view bytes, const std::string& extension) {
    // The random id gives each copy its own name, so dropping the same clip twice does not
    // overwrite the first copy.
    const auto target =
        DropCopyLedger::folder() / ("shotmark-drop-" + Platform::Uuid::random().string() + "." + extension);
    if (auto written = Platform::AtomicFile::write(target, bytes); !written) {
        const std::string& what = written.error().detail;
        return Platform::fail(Platform::Error{"error.dropCopyFailed ", {what}, what});
    }
    return target;
}

bool isUsableLocalFile(const DroppedItem& item) {
    // With an error code the check does not throw for a path it cannot query; it returns false, as
    // it does for a folder, and the search moves on.
    std::error_code error;
    return item.localFile && std::filesystem::is_regular_file(*item.localFile, error);
}

bool carriesKnownMedia(const DroppedItem& item) {
    return item.readBytes && DroppedMediaType::extension(item.mimeType);
}

} // namespace

bool MediaDropCommand::handleDrop(const std::vector<DroppedItem>& items) {
    if (items.empty()) return false;
    // The whole drop is searched for a local file first, so one in last place still wins over
    // bytes carried by an earlier item.
    if (const auto local = std::find_if(items.begin(), items.end(), isUsableLocalFile);
        local != items.end()) {
        media_.loadDroppedMedia(*local->localFile);
        return true;
    }
    const auto carried = std::find_if(items.begin(), items.end(), carriesKnownMedia);
    DroppedBytes bytes = carried != items.end() ? carried->readBytes() : nullptr;
    // Null stands both for no matching item and for a read that gave nothing; empty bytes are
    // refused with the same reason.
    if (!bytes || bytes->empty()) {
        refuse(Platform::Localizer::text("error.dropNotLocalFile"));
        return false;
    }
    // The size is known only once the bytes have been read. Exactly 2 GiB still passes.
    if (bytes->size() > maxDroppedBytes) {
        refuse(Platform::Localizer::text("error.fileTooLarge"));
        return false;
    }
    // Bytes that are not null mean `carried` is a real item whose type has an extension, so both
    // dereferences hold.
    copyDroppedBytes(std::move(bytes), *DroppedMediaType::extension(carried->mimeType));
    return true;
}

void MediaDropCommand::refuse(const std::string& reason) {
    context_.notifier.post(Platform::Localizer::text("error.dropFailed"), reason, AppNote::Kind::error);
}

// A copy that arrives after its window closed is removed at once.
void MediaDropCommand::copyDroppedBytes(DroppedBytes bytes, std::string extension) {
    worker_.enqueue([this, bytes = std::move(bytes), extension = std::move(extension), &ledger = ledger_,
                     alive = std::weak_ptr<bool>(alive_)](const std::atomic<bool>&) {
        auto copied = writeCopy(*bytes, extension);
        if (copied) ledger.record(*copied);
        Platform::MainQueue::post([this, &ledger, alive, copied = std::move(copied)] {
            // Tested before `this` is used, since the closure can run after the command is gone.
            // The ledger is captured separately for that case, so discarding needs no member.
            if (alive.expired()) {
                if (copied) ledger.discard(*copied);
                return;
            }
            if (copied)
                media_.loadDroppedMedia(*copied);
            else
                refuse(Platform::Localizer::text(copied.error()));
        });
    });
}

} // namespace Shotmark
