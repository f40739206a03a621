#pragma once

#include "FramewrightPlayer/MediaSource.h"
#include "FramewrightPlayer/PlayerItemStatus.h"
#include "Platform/Signal.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace FramewrightPlayer {

// The media player behind the playback model: one replaceable current item, exact seeks with a
// completion, rate, mute and volume, and time callbacks on the main thread. Main thread only.
class MediaPlayer {
public:
    using ItemId = std::uint64_t; // 0 is no item
    using StatusObserver = std::function<void(PlayerItemStatus, const std::string& error)>;

    virtual ~MediaPlayer() = default;

    // Installs a new current item and returns its id; the previous item is dropped.
    virtual ItemId replaceCurrentItem(const MediaSource& source) = 0;
    virtual ItemId currentItem() const = 0;
    // The current item's time in seconds; not a number while it has none. It never runs past the
    // item's duration, nor past a boundary before the boundary's observers have heard of it, nor past
    // one whose observer stopped playback there; standing or playing forward, it never reads before
    // where the last seek was sent; from the moment a seek is sent until it lands, it reads where the
    // seek is sent, forward or back, so that no reading of the place left is taken for the landing; while
    // a step is on its way, it reads the picture still shown. Once a seek or step has landed, it reads
    // the time of the picture shown (for sound alone, of the sound). An item given up for want of a sound
    // output stands where its sound stopped, and where seeks send it.
    virtual double currentTime() const = 0;
    // The current item's duration as the file's probe tells it: no time told passes it, even where
    // the player's own reckoning of the end runs later. Until told, the player's own reckoning holds.
    virtual void setItemDuration(double seconds) = 0;
    // The time on the file's own clock that the player counts as zero: where a container starts later
    // than zero, a player may count from that start. 0 until the current item is loaded.
    virtual double timeOrigin() const = 0;
    // Whether the current item stands at its end: the player holds its last picture there, playing
    // on only when a seek takes it elsewhere.
    virtual bool standsAtEnd() const = 0;

    // Seeks with zero tolerance. The completion runs once on the main thread, never inside seek(),
    // when the seek landed or was cancelled by a newer seek or item.
    virtual void seek(double seconds, std::function<void()> completion = {}) = 0;
    // Shows the picture after (direction > 0) or before (direction < 0) the one shown, the file's own
    // however far apart its pictures lie, and stands there, paused. A step asked for while a seek or
    // another step is on its way goes from where that one lands. Where no picture has a time of its own
    // to go to (past the last picture, where sound runs on), the step goes to `onTheGrid(from)`, the
    // place the caller's frame grid gives next to `from` (a step that would not move stays). A step back
    // from the first picture stays. Until a step lands the time reads the picture still shown; once
    // landed, where it landed. The completion runs once on the main thread, never inside the call, when
    // the step landed or was given up for a seek or another item.
    virtual void stepPicture(int direction, std::function<double(double)> onTheGrid,
                             std::function<void()> completion) = 0;

    // Where the current item's pictures stand still or pause, shows each one again on every frame of
    // `framesPerSecond`, counted from `firstFrame`, until the next: an exact seek inside a picture then lands
    // at the time asked, showing that picture, and the sound plays from there. None shows the pictures as
    // they come. Every item starts with none.
    virtual void repeatStillPictures(std::optional<double> framesPerSecond, double firstFrame) = 0;

    // 0 pauses; a positive rate plays at that speed. Negative rates are not played (they pause).
    virtual void setRate(double rate) = 0;
    virtual double rate() const = 0;
    virtual void setMuted(bool muted) = 0;
    // 0 is silent, 1 is full volume.
    virtual void setVolume(float volume) = 0;
    // Makes one of the current item's own audio tracks audible (index from 0).
    virtual void selectAudioTrack(int index) = 0;

    // Called with the current time every `interval` seconds while time advances, and whenever time
    // jumps (a seek or step landed) or playback starts or stops; standing, every `interval` seconds when
    // the time has changed since it was told.
    [[nodiscard]] virtual Platform::Connection
    addPeriodicTimeObserver(double interval, std::function<void(double)> observer) = 0;
    // Called when playback crosses `time` while playing forward. Playback that reaches the end of the
    // item stands there as if it ran on: it crosses each time at or past the end once.
    [[nodiscard]] virtual Platform::Connection addBoundaryTimeObserver(double time,
                                                                       std::function<void()> observer) = 0;
    // Called on each status change of the given item.
    [[nodiscard]] virtual Platform::Connection observeItemStatus(ItemId item, StatusObserver observer) = 0;
};

} // namespace FramewrightPlayer
