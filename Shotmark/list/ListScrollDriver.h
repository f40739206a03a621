#pragma once

#include "Shotmark/document/ActiveEntryTracker.h"
#include "Shotmark/document/SharedEntries.h"
#include "Shotmark/document/SubtitleEntry.h"

#include "Platform/Clock.h"
#include "Platform/OneShotTimer.h"
#include "Platform/Scheduler.h"
#include "Platform/Uuid.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Shotmark {

class ListScrollSurface;

// Keeps the subtitle list of one window positioned: follows playback ten times a second (marks the
// subtitle under the playhead active and centres it, or the next one during a gap), scrolls to a
// subtitle on request with a smooth scroll timed on the clock, jumps after a seek, holds the offset
// still during a live resize, and gives wheel scrolling an inertia. It keeps a fractional offset of
// its own, since the scroll bar holds whole pixels. Main thread only.
class ListScrollDriver {
public:
    // The playhead at one moment: where the player was, and when on the clock.
    struct PlaybackReference {
        double playerTime = 0.0;
        double wallTime = 0.0;
    };

    static constexpr double followInterval = 0.1;
    static constexpr double frameInterval = 1.0 / 30.0;
    static constexpr double playbackFrameInterval = 0.1;
    static constexpr double wheelDebounce = 0.08;
    static constexpr double wheelFriction = 0.93;
    static constexpr double userScrollQuiet = 1.0;
    static constexpr double centre = 0.5;

    explicit ListScrollDriver(Platform::Clock& clock = Platform::Clock::shared(),
                              Platform::Scheduler& scheduler = Platform::Scheduler::shared());
    ListScrollDriver(const ListScrollDriver&) = delete;
    ListScrollDriver& operator=(const ListScrollDriver&) = delete;

    // The list it moves; none detaches it (smooth scroll and momentum then stop at their next frame).
    void setSurface(ListScrollSurface* surface) { surface_ = surface; }
    void entriesDidChange(SharedEntries entries);

    void setPlaybackReference(std::optional<PlaybackReference> reference) { reference_ = reference; }
    void setDuration(double seconds) { duration_ = seconds; }
    void setActiveTracker(ActiveEntryTracker* tracker) { tracker_ = tracker; }
    void setAutoScrollEnabled(bool enabled) { autoScrollEnabled_ = enabled; }
    void setFollowEnabled(bool enabled) { followEnabled_ = enabled; }

    void startPlaybackFollow();
    void stopPlaybackFollow();
    bool isInPlayback() const { return isInPlayback_; }

    // A smooth scroll that brings the subtitle to `anchor` of the view.
    void scrollToEntry(Platform::Uuid id, double anchor, double smoothness);
    // A jump, without animation, to the subtitle at `index` (after a seek).
    void scrollToIndex(std::size_t index);
    std::size_t entryIndexAtTime(double time) const;
    // During a gap: the subtitle after it.
    std::size_t scrollIndexAtTime(double time) const;
    bool isSmoothScrolling() const { return scrollTargetY_.has_value(); }

    // The user's own scrolling (a drag of the scroll bar, a trackpad): follow waits until 1 s after it ends.
    void userScrollBegan();
    void userScrollEnded();
    bool userIsScrolling() const { return userIsScrolling_; }
    void setUserIsScrolling(bool scrolling) { userIsScrolling_ = scrolling; }

    // A live resize of the window holds the offset (or the new largest one).
    void beginResizeLock();
    void applyResizeLock();
    void endResizeLock();
    bool isLiveResizing() const { return isLiveResizing_; }

    // A classic wheel: `notches` clicks (fractions from fine wheels; positive towards the top) scroll
    // `notchDistance` each at once, then glide on with the momentum.
    void handleWheelNotches(double notches, double notchDistance);
    // A trackpad: its pixels as they come, with no momentum of ours (the system gives its own).
    void handleWheelPixels(double pixels);
    // The momentum alone, in the unit of a classic wheel's delta: one per notch.
    void handleWheelDelta(double deltaY);
    void stopWheelMomentum();
    double wheelVelocity() const { return wheelVelocity_; }

    // Hand scrolling (middle button, or Alt with the left button): the content follows the pointer.
    void beginHandScroll(double pointerY);
    void moveHandScroll(double pointerY);
    void endHandScroll();

    // The fractional offset; the surface holds whole pixels.
    double preciseOffset() const;

private:
    void playbackTick();
    void scheduleFollowTick();
    void startSmoothScroll();
    void smoothScrollStep();
    void cancelSmoothScroll();
    void startWheelMomentum();
    void wheelMomentumStep();
    void setOffset(double offset);
    double clamped(double offset) const;

    Platform::Clock& clock_;
    Platform::Scheduler& scheduler_;
    ListScrollSurface* surface_ = nullptr;
    SharedEntries entries_;
    std::unordered_map<Platform::Uuid, std::size_t> indexByID_;
    std::optional<PlaybackReference> reference_;
    double duration_ = 0.0;
    ActiveEntryTracker* tracker_ = nullptr;
    bool autoScrollEnabled_ = true;
    bool followEnabled_ = true;
    bool isLiveResizing_ = false;
    bool isInPlayback_ = false;
    bool userIsScrolling_ = false;
    std::optional<Platform::Uuid> lastTargetID_;
    std::optional<Platform::Uuid> lastActiveID_;
    std::optional<double> scrollTargetY_;
    double smoothness_ = 0.1;
    double lastScrollFrameTime_ = 0.0;
    double frameIntervalInUse_ = frameInterval;
    std::optional<double> resizeLockY_;
    double wheelVelocity_ = 0.0;
    std::optional<double> exactOffset_;
    struct HandStart {
        double pointerY;
        double offset;
    };
    std::optional<HandStart> handStart_;
    Platform::OneShotTimer followTimer_;
    Platform::OneShotTimer smoothTimer_;
    Platform::OneShotTimer wheelDebounceTimer_;
    Platform::OneShotTimer wheelMomentumTimer_;
    Platform::OneShotTimer userScrollTimer_;
};

} // namespace Shotmark
