#pragma once

#include "Platform/OneShotTimer.h"
#include "Platform/Scheduler.h"

namespace Shotmark {

class TimelineLayoutState;

// Scrolls the lane by itself while a marquee is dragged near its left or right edge, faster the
// deeper the pointer sits in the edge zone, and counts how far it scrolled since `start` so that
// the marquee's press corner stays on the content it was pressed on. Main thread only.
class MarqueeAutoScroller {
public:
    static constexpr double edgeZone = 40;
    // Points per tick at full depth.
    static constexpr double maxSpeed = 12;
    static constexpr double tickInterval = 1.0 / 60;

    explicit MarqueeAutoScroller(Platform::Scheduler& scheduler = Platform::Scheduler::shared())
        : timer_(scheduler) {}

    // The pointer's x in the lane's visible coordinates.
    void setCurrentX(double x) { currentX_ = x; }
    void setLayout(TimelineLayoutState* layout) { layout_ = layout; }
    double pendingMarqueeDelta() const { return pendingMarqueeDelta_; }
    bool isRunning() const { return running_; }

    // Resets the delta and starts ticking; does nothing while already running.
    void start();
    void stop();
    // One tick: scrolls the layout when the pointer is in an edge zone.
    void step();

private:
    void scheduleTick();

    double currentX_ = 0;
    TimelineLayoutState* layout_ = nullptr;
    double pendingMarqueeDelta_ = 0;
    bool running_ = false;
    Platform::OneShotTimer timer_;
};

} // namespace Shotmark
