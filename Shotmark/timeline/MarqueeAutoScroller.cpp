#include "Shotmark/timeline/MarqueeAutoScroller.h"

#include "Shotmark/timeline/PlaybackRef.h"
#include "Shotmark/timeline/TimelineLayoutState.h"

#include <algorithm>

namespace Shotmark {

void MarqueeAutoScroller::start() {
    if (running_) return;
    running_ = true;
    pendingMarqueeDelta_ = 0;
    scheduleTick();
}

void MarqueeAutoScroller::stop() {
    timer_.cancel();
    running_ = false;
    pendingMarqueeDelta_ = 0;
}

void MarqueeAutoScroller::scheduleTick() {
    // The timer owns no reference to the scroller beyond its own lifetime: destroying the scroller
    // destroys the timer, which cancels the pending tick.
    timer_.start(tickInterval, [this] {
        step();
        if (running_) scheduleTick();
    });
}

void MarqueeAutoScroller::step() {
    if (layout_ == nullptr) return;
    const double width = layout_->viewWidth();
    double depth = 0;
    double direction = 0;
    // The right zone first: in a view narrower than both zones it wins.
    if (currentX_ > width - edgeZone) {
        depth = currentX_ - (width - edgeZone);
        direction = maxSpeed;
    } else if (currentX_ < edgeZone) {
        depth = edgeZone - currentX_;
        direction = -maxSpeed;
    } else {
        return;
    }
    const double speed = std::min(depth / edgeZone, 1.0) * direction;
    if (speed == 0) return;
    const double old = layout_->scrollOffset();
    const double offset = clampedScroll(*layout_, old + speed);
    if (offset == old) return;
    layout_->setScrollOffset(offset);
    pendingMarqueeDelta_ += offset - old;
}

} // namespace Shotmark
