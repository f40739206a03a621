#pragma once

#include "Platform/Uuid.h"

#include <functional>
#include <string>

namespace Shotmark {

// What the snapshots popover's controls ask for; the popover changes nothing itself.
struct SnapshotListActions {
    std::function<void()> createManualSnapshot;
    std::function<void(const Platform::Uuid& id, const std::string& name)> rename;
    std::function<void(const Platform::Uuid& id)> remove;
    std::function<void(const Platform::Uuid& id)> restore;
};

} // namespace Shotmark
