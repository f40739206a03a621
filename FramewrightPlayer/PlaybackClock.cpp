/*
 * Turns display refreshes into two published times. attach ties displayLinkTick to a refresh link;
 * a tick reads the player, works out the media time due on screen and passes what moved to
 * publish, which stores and signals it. detach ends this and returns both times to 0.
 */
#include "FramewrightPlayer/PlaybackClock.h"

#include <cmath>

namespace FramewrightPlayer {

namespace {
// Smaller moves are not published, so a paused player causes no change notifications.
constexpr double publishThreshold = 0.0005;
} // namespace

PlaybackClock::PlaybackClock(Platform::Clock& clock, LinkFactory makeLink, QObject* parent)
    : QObject(parent), clock_(clock), makeLink_(std::move(makeLink)) {
    if (!makeLink_)
        makeLink_ = [&clock](DisplayLink::Tick tick) { return DisplayLink::forPrimaryScreen(std::move(tick), clock); };
}

void PlaybackClock::attach(MediaPlayer::ItemId item, MediaPlayer& player) {
    detach();
    player_ = &player;
    item_ = item;
    // Made last, so that a tick finds the player and item already set.
    link_ = makeLink_([this](double timestamp, double duration) { displayLinkTick(timestamp, duration); });
}

void PlaybackClock::detach() {
    link_.reset();
    player_ = nullptr;
    item_ = 0;
    publish(presentationTime_, 0, &PlaybackClock::presentationTimeChanged);
    publish(currentTime_, 0, &PlaybackClock::currentTimeChanged);
}

void PlaybackClock::displayLinkTick(double timestamp, double duration) {
    if (!player_) return;
    const double now = player_->currentTime();
    // A negative or not-a-number time fails `now >= 0`, and the last published time stays.
    if (now >= 0 && std::abs(now - currentTime_) > publishThreshold)
        publish(currentTime_, now, &PlaybackClock::currentTimeChanged);
    const double shown = itemTimeForHostTime(timestamp + duration);
    if (shown >= 0 && std::abs(shown - presentationTime_) > publishThreshold)
        publish(presentationTime_, shown, &PlaybackClock::presentationTimeChanged);
}

// The player's time moved on by the time until the refresh, at the speed it plays.
double PlaybackClock::itemTimeForHostTime(double hostTime) const {
    // After an item change, not-a-number fails the tick's `shown >= 0`, so presentationTime_ keeps
    // its value.
    if (player_->currentItem() != item_) return std::nan("");
    // With the refresh 0.014 s ahead and the player at 5 s, rate 2 gives 5.028, rate 0 gives 5.
    return player_->currentTime() + (hostTime - clock_.now()) * player_->rate();
}

void PlaybackClock::publish(double& field, double value, void (PlaybackClock::*changed)()) {
    // Compared exactly, so detach reaches 0 even from 0.0003, a move below the tick's threshold.
    if (field == value) return;
    field = value;
    Q_EMIT(this->*changed)();
}

} // namespace FramewrightPlayer

#include "moc_PlaybackClock.cpp"
