#pragma once

#include "FramewrightPlayer/DisplayLink.h"
#include "FramewrightPlayer/MediaPlayer.h"
#include "Platform/Clock.h"

#include <QObject>

#include <memory>

namespace FramewrightPlayer {

// Samples a player once per display refresh while attached to it and its current item, and
// publishes the player's time and the media time of the frame on screen at the next refresh, each
// only when it moved by more than half a millisecond. One per video panel; main thread only.
class PlaybackClock : public QObject {
    Q_OBJECT

public:
    using LinkFactory = std::function<std::unique_ptr<DisplayLink>(DisplayLink::Tick)>;

    // `makeLink` gives the refresh callback; by default the primary screen's.
    explicit PlaybackClock(Platform::Clock& clock = Platform::Clock::shared(), LinkFactory makeLink = {},
                           QObject* parent = nullptr);

    // Undoes any earlier attachment (both times read 0), then follows this item of this player.
    // The owner detaches before the player goes.
    void attach(MediaPlayer::ItemId item, MediaPlayer& player);
    void detach();
    // One sample; the display link calls it with the host time of the refresh and its period.
    void displayLinkTick(double timestamp, double duration);

    double currentTime() const { return currentTime_; }
    double presentationTime() const { return presentationTime_; }
    bool isAttached() const { return player_ != nullptr; }
    bool isTicking() const { return link_ != nullptr; }

signals:
    void currentTimeChanged();
    void presentationTimeChanged();

private:
    // The media time of the attached item at host time `hostTime`; not a number when there is none.
    double itemTimeForHostTime(double hostTime) const;
    void publish(double& field, double value, void (PlaybackClock::*changed)());

    Platform::Clock& clock_;
    LinkFactory makeLink_;
    std::unique_ptr<DisplayLink> link_;
    MediaPlayer* player_ = nullptr;
    MediaPlayer::ItemId item_ = 0;
    double currentTime_ = 0;
    double presentationTime_ = 0;
};

} // namespace FramewrightPlayer
