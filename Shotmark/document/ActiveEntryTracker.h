#pragma once

#include "Platform/Signal.h"
#include "Platform/Uuid.h"

#include <optional>

namespace Shotmark {

// The id of the subtitle under the playhead, for one window. Observers hear only of real changes,
// so writing the same id on every playback tick costs nothing.
class ActiveEntryTracker {
public:
    const std::optional<Platform::Uuid>& id() const { return id_; }
    void setId(const std::optional<Platform::Uuid>& id) {
        if (id == id_) return;
        id_ = id;
        changed_.emit();
    }
    Platform::Signal<>& changed() { return changed_; }

private:
    std::optional<Platform::Uuid> id_;
    Platform::Signal<> changed_;
};

} // namespace Shotmark
