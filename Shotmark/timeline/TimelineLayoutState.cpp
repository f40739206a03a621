/*
 * Holds the zoom, scroll, width and duration of a timeline and derives the canvas width and the
 * pixels per second from them. Each changed field is announced as soon as it is stored, so a
 * listener told of a new zoom still reads the old scale until updateDerived has run. The methods
 * that keep a time in place read it under the old scale, change the scale, then set the scroll.
 */
#include "Shotmark/timeline/TimelineLayoutState.h"

#include <algorithm>

namespace Shotmark {

void TimelineLayoutState::assign(double& field, double value, Property property) {
    if (field == value) return;
    field = value;
    changed_.emit(property);
}

void TimelineLayoutState::setZoomLevel(double zoom) {
    assign(zoomLevel_, zoom, Property::zoomLevel);
    updateDerived();
}

void TimelineLayoutState::setViewWidth(double width) {
    assign(viewWidth_, width, Property::viewWidth);
    updateDerived();
}

void TimelineLayoutState::setDuration(double seconds) {
    // Read before the duration changes, since the scale that time() uses depends on it.
    const double anchorTime = time(viewWidth_ * playheadFraction);
    assign(duration_, seconds, Property::duration);
    updateDerived();
    if (zoomLevel_ < minZoom() || zoomLevel_ > maxZoom()) zoomTo(zoomLevel_, anchorTime);
}

void TimelineLayoutState::setScrollOffset(double offset) {
    assign(scrollOffset_, offset, Property::scrollOffset);
}

void TimelineLayoutState::updateDerived() {
    // 800 points at zoom 2 over 100 s give a canvas of 1600 and 16 pixels per second.
    const double canvas = std::max(viewWidth_, viewWidth_ * zoomLevel_);
    assign(canvasWidth_, canvas, Property::canvasWidth);
    const double pps = duration_ > 0 && viewWidth_ > 0 ? canvas / duration_ : 1.0;
    assign(pixelsPerSecond_, pps, Property::pixelsPerSecond);
}

double TimelineLayoutState::time(double x) const {
    if (!(pixelsPerSecond_ > 0)) return 0.0;
    return (x + scrollOffset_) / pixelsPerSecond_;
}

double TimelineLayoutState::minZoom() const {
    return duration_ <= widestSpan ? 1.0 : duration_ / widestSpan;
}

double TimelineLayoutState::maxZoom() const {
    if (duration_ <= narrowestSpan) return 1.0;
    return std::max(minZoom(), duration_ / narrowestSpan);
}

double TimelineLayoutState::clampedOffset(double offset, double canvasWidth) const {
    // The outer max comes last, so a canvas narrower than the view gives 0.
    return std::max(std::min(offset, canvasWidth - viewWidth_), 0.0);
}

void TimelineLayoutState::setZoom(double factor, double anchorX) {
    if (duration_ <= 0 || viewWidth_ <= 0) return;
    const double anchorTime = time(anchorX);
    const double zoom = std::max(std::min(factor * zoomLevel_, maxZoom()), minZoom());
    setZoomLevel(zoom);
    // With 100 s in 800 points, going from zoom 2 to 4 around x 400 at scroll 0 holds 25 s: 25 ×
    // 32 − 400 = 400.
    const double offset = anchorTime * (zoom * viewWidth_ / duration_) - anchorX;
    setScrollOffset(clampedOffset(offset, zoom * viewWidth_));
}

void TimelineLayoutState::zoomTo(double zoom, double seconds) {
    if (duration_ <= 0 || viewWidth_ <= 0) return;
    zoom = std::max(std::min(zoom, maxZoom()), minZoom());
    setZoomLevel(zoom);
    const double offset = seconds * (viewWidth_ * zoom / duration_) - viewWidth_ * playheadFraction;
    setScrollOffset(clampedOffset(offset, zoom * viewWidth_));
}

void TimelineLayoutState::zoomToSpan(double span, double seconds) {
    // A span of 0 divides to infinity (the maximum zoom); a negative one to the minimum.
    zoomTo(duration_ / span, seconds);
}

void TimelineLayoutState::scrollToTime(double seconds) {
    if (duration_ <= 0) return;
    const double offset = seconds * pixelsPerSecond_ - viewWidth_ * playheadFraction;
    setScrollOffset(clampedOffset(offset, canvasWidth_));
}

void TimelineLayoutState::updateViewWidth(double width) {
    // The old width and scale are needed here; after setViewWidth both are gone.
    const double anchorTime = time(viewWidth_ * playheadFraction);
    setViewWidth(width);
    const double offset = anchorTime * pixelsPerSecond_ - viewWidth_ * playheadFraction;
    setScrollOffset(clampedOffset(offset, canvasWidth_));
}

} // namespace Shotmark
