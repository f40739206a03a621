/*
 * Records what is asked of the player and lets a test play out the results. Seeks and steps wait
 * in queues, oldest first; landing one sets the time, runs its completion, then tells the periodic
 * observers.
 */
#include "tests/FramewrightPlayer/FakeMediaPlayer.h"

namespace FramewrightPlayerTest {

MediaPlayer::ItemId FakeMediaPlayer::replaceCurrentItem(const MediaSource& source) {
    items.push_back(source);
    if (source.startTime) time = *source.startTime;
    // Ids count the items from 1, which leaves 0 for no item. A source without a start time keeps
    // the time already reached.
    return items.size();
}

void FakeMediaPlayer::seek(double seconds, std::function<void()> completion) {
    seekTargets.push_back(seconds);
    waitingSeeks.push_back({seconds, std::move(completion)});
}

void FakeMediaPlayer::stepPicture(int direction, std::function<double(double)> onTheGrid,
                                  std::function<void()> completion) {
    waitingSteps.push_back({direction, std::move(onTheGrid), std::move(completion)});
}

void FakeMediaPlayer::landNextStepAt(double seconds) {
    // Needs a waiting step. It leaves the queue before its completion runs, so that completion can
    // ask for another.
    auto next = std::move(waitingSteps.front());
    waitingSteps.erase(waitingSteps.begin());
    time = seconds;
    if (next.completion) next.completion();
    firePeriodic(seconds);
}

void FakeMediaPlayer::landNextSeek() {
    landNextSeekAt(waitingSeeks.front().seconds);
}

void FakeMediaPlayer::landNextSeekAt(double seconds) {
    auto next = std::move(waitingSeeks.front());
    waitingSeeks.erase(waitingSeeks.begin());
    time = seconds;
    if (next.completion) next.completion();
    firePeriodic(seconds); // a landed seek is a jump in time
}

// Seeks asked for by a completion are landed in the same loop.
void FakeMediaPlayer::landAllSeeks() {
    while (!waitingSeeks.empty()) landNextSeek();
}

Platform::Connection FakeMediaPlayer::addPeriodicTimeObserver(double interval, std::function<void(double)> observer) {
    const int id = ++lastObserver_;
    periodic[id] = {interval, std::move(observer)};
    return Platform::Connection([this, id] { periodic.erase(id); });
}

Platform::Connection FakeMediaPlayer::addBoundaryTimeObserver(double at, std::function<void()> observer) {
    const int id = ++lastObserver_;
    boundaries[id] = {at, std::move(observer)};
    return Platform::Connection([this, id] { boundaries.erase(id); });
}

Platform::Connection FakeMediaPlayer::observeItemStatus(ItemId item, StatusObserver observer) {
    statusObservers_[item] = std::move(observer);
    return Platform::Connection([this, item] { statusObservers_.erase(item); });
}

void FakeMediaPlayer::firePeriodic(double seconds) {
    time = seconds;
    // Walks a copy, since a callback may add or drop observers: one dropped midway is still called
    // this round, one added waits for the next. Intervals play no part.
    auto observers = periodic;
    for (auto& [id, observer] : observers) observer.callback(seconds);
}

void FakeMediaPlayer::fireBoundary() {
    // Fires each boundary whatever its time, and leaves it registered.
    auto observers = boundaries;
    for (auto& [id, observer] : observers) observer.callback();
}

void FakeMediaPlayer::reportStatus(PlayerItemStatus status, const std::string& error) {
    // Only the current item's observer hears this; those of replaced items stay silent.
    auto found = statusObservers_.find(currentItem());
    if (found != statusObservers_.end()) found->second(status, error);
}

} // namespace FramewrightPlayerTest
