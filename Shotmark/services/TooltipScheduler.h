#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace Platform {
class Clock;
class Defaults;
class Scheduler;
} // namespace Platform

namespace Shotmark {

// When a hover tooltip appears: 2 s after the pointer came to rest on its owner, or 1 s when the
// previous tooltip went away less than 0.45 s before; only for the owner still under the pointer,
// and never while "tooltipsEnabled" holds false. Main thread only.
class TooltipScheduler {
public:
    using Owner = const void*;
    static constexpr double normalDelay = 2.0;
    static constexpr double warmDelay = 1.0;
    static constexpr double warmThreshold = 0.45;
    static constexpr const char* enabledKey = "tooltipsEnabled";

    TooltipScheduler(Platform::Defaults& defaults, Platform::Scheduler& scheduler, Platform::Clock& clock);
    ~TooltipScheduler();
    TooltipScheduler(const TooltipScheduler&) = delete;
    TooltipScheduler& operator=(const TooltipScheduler&) = delete;

    bool tooltipsEnabled() const;
    // The pointer rests on `owner`: `present` runs after the delay unless something else happens.
    void show(Owner owner, std::function<void()> present);
    // The pointer left `owner`; another owner's pending tooltip stays.
    void hide(Owner owner);
    // A click, a window losing the focus, a scroll: nothing pending, nothing shown.
    void hideNow();

    bool isVisible() const { return visible_; }
    Owner currentOwner() const { return owner_; }
    // Called to take a shown tooltip off the screen.
    void setOnHide(std::function<void()> onHide) { onHide_ = std::move(onHide); }

private:
    void cancelPending();

    Platform::Defaults& defaults_;
    Platform::Scheduler& scheduler_;
    Platform::Clock& clock_;
    std::optional<std::uint64_t> pending_;
    Owner owner_ = nullptr;
    bool visible_ = false;
    double lastHideTime_ = -1e9;
    std::function<void()> onHide_;
};

} // namespace Shotmark
