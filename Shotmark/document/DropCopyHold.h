#pragma once

#include "Shotmark/document/DropCopyLedger.h"

#include <vector>

namespace Shotmark {

struct ProjectFile;

// The dropped media copies that a save on its way refers to, claimed until it ends: kept for good
// once the file is written, else released, as they are when the save never runs. Any thread.
class DropCopyHold {
public:
    DropCopyHold(DropCopyLedger& ledger, const ProjectFile& record);
    ~DropCopyHold();
    DropCopyHold(const DropCopyHold&) = delete;
    DropCopyHold& operator=(const DropCopyHold&) = delete;

    void settle(bool written);

private:
    DropCopyLedger& ledger_;
    std::vector<DropCopyLedger::Copy> copies_;
};

} // namespace Shotmark
