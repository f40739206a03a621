/*
 * Claims a record's copies from the ledger and settles them once, as not written unless told
 * otherwise.
 */
#include "Shotmark/document/DropCopyHold.h"

namespace Shotmark {

DropCopyHold::DropCopyHold(DropCopyLedger& ledger, const ProjectFile& record)
    : ledger_(ledger), copies_(ledger.claimCopiesIn(record)) {}

DropCopyHold::~DropCopyHold() {
    settle(false);
}

void DropCopyHold::settle(bool written) {
    ledger_.settleSave(copies_, written);
    // Emptied so that the destructor's later call has no copies left to settle.
    copies_.clear();
}

} // namespace Shotmark
