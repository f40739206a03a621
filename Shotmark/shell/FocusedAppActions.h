#pragma once

#include "Shotmark/services/AppActions.h"

#include "Platform/Signal.h"

#include <optional>

namespace Shotmark {

// The command record of the document window that has the focus: what the menus read. Any other
// window taking the focus (welcome, settings) leaves the menus without a record. Main thread only.
class FocusedAppActions {
public:
    using Owner = const void*;

    static FocusedAppActions& shared();

    const std::optional<AppActions>& current() const { return current_; }
    Owner owner() const { return owner_; }

    // The window's record becomes the focused one.
    void publish(Owner window, AppActions record);
    // A window without a record has the focus.
    void clear();
    // A window that goes away takes its record with it.
    void withdraw(Owner window);

    Platform::Signal<>& changed() { return changed_; }

private:
    std::optional<AppActions> current_;
    Owner owner_ = nullptr;
    Platform::Signal<> changed_;
};

} // namespace Shotmark
