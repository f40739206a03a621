#pragma once

#include "Shotmark/document/DropCopyLedger.h"

#include "Platform/Signal.h"

#include <set>
#include <vector>

namespace Shotmark {

class SubtitleProject;

// One window's use of dropped media copies: follows its project's media and claims the recorded
// copies it refers to, by whatever path. A copy the project lets go of, and every copy when the
// window closes, is released; the ledger removes it unless another window or a save on its way uses
// it, or a saved project refers to it.
class DropCopyClaims {
public:
    DropCopyClaims(SubtitleProject& project, DropCopyLedger& ledger);
    ~DropCopyClaims();
    DropCopyClaims(const DropCopyClaims&) = delete;
    DropCopyClaims& operator=(const DropCopyClaims&) = delete;

private:
    using Copy = DropCopyLedger::Copy;

    void follow();
    std::set<Copy> referredCopies() const;

    SubtitleProject& project_;
    DropCopyLedger& ledger_;
    std::set<Copy> claimed_;
    std::vector<Platform::Connection> connections_;
};

} // namespace Shotmark
