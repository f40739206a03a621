#pragma once

namespace Platform {

// Monotonic time in seconds. The app uses the steady clock; tests drive a ManualClock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() const = 0;

    // The process-wide clock: the steady clock unless a test replaced it.
    static Clock& shared();
    static void setShared(Clock* clock); // nullptr restores the steady clock
};

class SteadyClock final : public Clock {
public:
    double now() const override;
};

class ManualClock final : public Clock {
public:
    explicit ManualClock(double start = 0.0) : now_(start) {}
    double now() const override { return now_; }
    void set(double seconds) { now_ = seconds; }
    void advance(double seconds) { now_ += seconds; }

private:
    double now_;
};

} // namespace Platform
