/*
 * Keeps one record with its owner and emits changed() after each update, except when clear() finds
 * nothing to clear.
 */
#include "Shotmark/shell/FocusedAppActions.h"

namespace Shotmark {

FocusedAppActions& FocusedAppActions::shared() {
    static FocusedAppActions focused;
    return focused;
}

void FocusedAppActions::publish(Owner window, AppActions record) {
    owner_ = window;
    current_ = std::move(record);
    changed_.emit();
}

void FocusedAppActions::clear() {
    if (!current_ && owner_ == nullptr) return;
    owner_ = nullptr;
    current_.reset();
    changed_.emit();
}

void FocusedAppActions::withdraw(Owner window) {
    // A window that has already lost the focus to another leaves that one's record alone.
    if (window == owner_) clear();
}

} // namespace Shotmark
