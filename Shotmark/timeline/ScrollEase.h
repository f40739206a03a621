#pragma once

#include <optional>

namespace Shotmark {

// A scroll offset gliding to a target with an ease-out over a fixed time, read on a clock: the
// offset at any moment comes from the time elapsed, never from counting frames.
class ScrollEase {
public:
    static constexpr double defaultDuration = 0.15;

    ScrollEase() = default;
    ScrollEase(double from, double to, double startTime, double duration = defaultDuration);

    // The offset at clock time `now`; the target once the time is up.
    double offset(double now) const;
    // Within a nanosecond of the end counts as the end, so sums of frame times land on it.
    bool isFinished(double now) const { return now - startTime_ >= duration_ - 1e-9; }
    double target() const { return to_; }

private:
    double from_ = 0;
    double to_ = 0;
    double startTime_ = 0;
    double duration_ = defaultDuration;
};

} // namespace Shotmark
