#pragma once

#include "Shotmark/commands/CommandContext.h"
#include "Shotmark/commands/DropCopyClaims.h"
#include "Shotmark/commands/DroppedItem.h"
#include "Shotmark/document/DropCopyLedger.h"

#include "Platform/SerialWorker.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace Shotmark {

class MediaCommands;

// A drop on the window's drop zone: the first local file is loaded as media where it lies. A drop
// with no local file but the media's bytes has them copied into the temporary folder on a worker,
// and the copy loaded; the ledger removes the copy once no window or saved project uses it.
// Anything else (a web address, a remote file) is refused; nothing is fetched.
class MediaDropCommand {
public:
    // Larger dropped bytes are refused rather than written out.
    static constexpr std::size_t maxDroppedBytes = std::size_t(1) << 31;

    MediaDropCommand(CommandContext& context, MediaCommands& media,
                     DropCopyLedger& ledger = DropCopyLedger::shared())
        : context_(context), media_(media), ledger_(ledger), claims_(context.project, ledger) {}

    // Whether the drop was taken; a copy is loaded later, or its failure told.
    bool handleDrop(const std::vector<DroppedItem>& items);

private:
    void copyDroppedBytes(DroppedBytes bytes, std::string extension);
    void refuse(const std::string& reason);

    CommandContext& context_;
    MediaCommands& media_;
    DropCopyLedger& ledger_;
    DropCopyClaims claims_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Last: destroyed first, so a copy under way ends before the members it reports to.
    Platform::SerialWorker worker_;
};

} // namespace Shotmark
