#pragma once

#include "Platform/Signal.h"

namespace Shotmark {

// The one mapping between time and horizontal position of a timeline: zoom, scroll, the visible
// width and the virtual canvas. A view x of a time t is t × pixelsPerSecond − scrollOffset.
// Assigning a property the value it holds notifies nobody. Main thread only.
class TimelineLayoutState {
public:
    enum class Property { zoomLevel, scrollOffset, viewWidth, duration, canvasWidth, pixelsPerSecond };

    // Where the playhead is held while following, and where zoom and jumps put their anchor time.
    static constexpr double playheadFraction = 0.3;
    // The widest view never shows more than this of a longer timeline.
    static constexpr double widestSpan = 60.0;
    // The narrowest view shows this much.
    static constexpr double narrowestSpan = 8.0;

    double zoomLevel() const { return zoomLevel_; }
    double scrollOffset() const { return scrollOffset_; }
    double viewWidth() const { return viewWidth_; }
    double duration() const { return duration_; }
    double canvasWidth() const { return canvasWidth_; }
    double pixelsPerSecond() const { return pixelsPerSecond_; }

    // The three setters below recompute the derived values even when nothing changed.
    void setZoomLevel(double zoom);
    void setViewWidth(double width);
    // A zoom the new duration no longer allows is brought within its limits, keeping the time at the
    // playhead fraction of the view in place.
    void setDuration(double seconds);
    // Stored as given: callers keep it within [0, canvasWidth − viewWidth].
    void setScrollOffset(double offset);

    // View x of a time.
    double x(double seconds) const { return seconds * pixelsPerSecond_ - scrollOffset_; }
    // Time at a view x; 0 when pixelsPerSecond is not positive.
    double time(double x) const;
    double minZoom() const;
    double maxZoom() const;

    // Multiplies the zoom by `factor` within its limits, keeping the time under `anchorX` in place.
    void setZoom(double factor, double anchorX);
    // Sets the zoom within its limits with `seconds` at the playhead fraction of the view.
    void zoomTo(double zoom, double seconds);
    // Shows about `span` seconds with `seconds` at the playhead fraction of the view.
    void zoomToSpan(double span, double seconds);
    // Puts `seconds` at the playhead fraction of the view, within the canvas.
    void scrollToTime(double seconds);
    // Keeps the time at the playhead fraction of the old width at that of the new one.
    void updateViewWidth(double width);
    void updateDerived();

    Platform::Signal<Property>& changed() { return changed_; }

private:
    void assign(double& field, double value, Property property);
    double clampedOffset(double offset, double canvasWidth) const;

    double zoomLevel_ = 1.0;
    double scrollOffset_ = 0.0;
    double viewWidth_ = 1.0;
    double duration_ = 1.0;
    double canvasWidth_ = 1.0;
    double pixelsPerSecond_ = 1.0;
    Platform::Signal<Property> changed_;
};

} // namespace Shotmark
