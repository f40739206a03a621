/*
 * Keeps at most one delayed presentation at a time. Showing replaces the pending one, hiding
 * cancels it and notes the time, and that time picks the next delay.
 */
#include "Shotmark/services/TooltipScheduler.h"

#include "Platform/Clock.h"
#include "Platform/Defaults.h"
#include "Platform/Scheduler.h"

namespace Shotmark {

TooltipScheduler::TooltipScheduler(Platform::Defaults& defaults, Platform::Scheduler& scheduler,
                                   Platform::Clock& clock)
    : defaults_(defaults), scheduler_(scheduler), clock_(clock) {}

// The scheduled callback captures this object and must not outlive it.
TooltipScheduler::~TooltipScheduler() {
    cancelPending();
}

bool TooltipScheduler::tooltipsEnabled() const {
    // Only a stored false turns them off; any other value counts as on.
    const auto stored = defaults_.value(enabledKey);
    return !(stored && stored->is_boolean() && !stored->get<bool>());
}

void TooltipScheduler::show(Owner owner, std::function<void()> present) {
    cancelPending();
    if (!tooltipsEnabled()) return;
    if (visible_) hideNow();
    // Read after hideNow, so moving straight from a visible tooltip gives a difference near 0 and
    // the 1 s delay.
    const double delay = clock_.now() - lastHideTime_ < warmThreshold ? warmDelay : normalDelay;
    owner_ = owner;
    pending_ = scheduler_.schedule(delay, [this, owner, present = std::move(present)] {
        // The task has started, so its id must not be cancelled later.
        pending_.reset();
        if (owner_ != owner) return;
        visible_ = true;
        present();
    });
}

void TooltipScheduler::hide(Owner owner) {
    if (owner == owner_) hideNow();
}

void TooltipScheduler::hideNow() {
    cancelPending();
    const bool wasVisible = visible_;
    visible_ = false;
    lastHideTime_ = clock_.now();
    // Runs last, once the state is settled, and only if something was shown.
    if (wasVisible && onHide_) onHide_();
}

void TooltipScheduler::cancelPending() {
    if (pending_) scheduler_.cancel(*pending_);
    pending_.reset();
}

} // namespace Shotmark
