// The transport of PlayerViewModel: frame grid, time publication, seeks, play and stop, scrubbing,
// frame steps, loops and playback without media.
#include "FramewrightPlayer/PlayerViewModel.h"

#include <algorithm>
#include <cmath>

namespace FramewrightPlayer {

namespace {

constexpr double pendingTargetReach = 0.1;
constexpr double shortestLoop = 0.1;
constexpr double virtualTickInterval = 1.0 / 60.0;
constexpr double scrubTimescale = 600.0;
constexpr int heldPositionAttempts = 3;

} // namespace

bool PlayerViewModel::mediaPresent() const {
    return currentItem_ != 0 && duration_ > 0;
}

bool PlayerViewModel::loopActive() const {
    return loopRegion_ && loopRegion_->start < loopRegion_->end &&
           loopRegion_->end - loopRegion_->start > shortestLoop;
}

// Such a loop (from subtitles placed after the media's end) has nothing to play: wrapping to its
// start would land at the end again and again, so playback stands at the end.
bool PlayerViewModel::loopLiesPastTheEnd() const {
    return mediaPresent() && frameAlignedTime(loopRegion_->start) >= frameAlignedTime(duration_);
}

double PlayerViewModel::lastFrameTime() const {
    return frameGrid_.lastFrameBefore(duration_);
}

double PlayerViewModel::lastPictureTime() const {
    return frameGrid_.lastFrameBefore(std::min(pictureEnd_.value_or(duration_), duration_));
}

// Playback standing at the media's end never crosses the end of a loop that reaches that far: there
// the loop wraps at once. The end is where the player stands after playing into it, or the last frame.
bool PlayerViewModel::standsAtTheEndOfTheLoop() const {
    if (!mediaPresent() || !loopActive() || loopLiesPastTheEnd()) return false;
    const double lastFrame = lastFrameTime();
    if (frameAlignedTime(loopRegion_->end) < lastFrame) return false;
    return (!pendingSeekTarget_ && player_->standsAtEnd()) || frameAlignedTime(currentTime_) >= lastFrame;
}

namespace {

// Times on the file's own clock moved onto the player's, which may count from the container's start
// rather than from zero.
std::vector<double> onThePlayersClock(std::vector<double> times, double origin) {
    for (double& time : times)
        time -= origin;
    return times;
}

} // namespace

// Pictures that stand still lie on the grid of a file without a rate, pictures that pause between moving
// stretches on the grid of their rate: the player shows a paused picture again on every frame of it.
void PlayerViewModel::applyMediaMetadata(const FramewrightCore::MediaMetadata& metadata) {
    const double origin = player_->timeOrigin();
    const double firstFrame = metadata.firstFrameTime.value_or(origin) - origin;
    pictureEnd_ = metadata.videoEnd ? std::optional<double>(*metadata.videoEnd - origin) : std::nullopt;
    FrameGrid grid = metadata.stillPictureTimes.empty()
                         ? FrameGrid::forMedia(metadata.fps, metadata.videoTimescale,
                                               onThePlayersClock(metadata.frameTimes, origin), firstFrame)
                         : FrameGrid::forStillPictures(onThePlayersClock(metadata.stillPictureTimes, origin));
    player_->repeatStillPictures(grid.holdsPauses() ? std::optional(1 / grid.frameDuration()) : std::nullopt,
                                 grid.pauseFramesStart());
    assign(frameGrid_, std::move(grid), &PlayerViewModel::frameGridChanged);
}

void PlayerViewModel::installTimeObserver(double interval) {
    timeObserver_ =
        player_->addPeriodicTimeObserver(interval, [this](double seconds) { handlePeriodicTime(seconds); });
}

void PlayerViewModel::removeTimeObserver() {
    timeObserver_.reset();
}

// Until the player reaches a pending target, the model reads the target; from then on, the time the
// player tells: the picture it shows, which may lie beside the target (a file's pictures need not lie
// on its grid).
void PlayerViewModel::handlePeriodicTime(double seconds) {
    if (pendingSeekTarget_ && std::abs(seconds - *pendingSeekTarget_) >= pendingTargetReach) {
        setCurrentTime(*pendingSeekTarget_);
        return;
    }
    assign(pendingSeekTarget_, std::optional<double>(), &PlayerViewModel::pendingSeekTargetChanged);
    setCurrentTime(seconds);
}

void PlayerViewModel::seek(double seconds) {
    heldPosition_.reset();
    moveTo(seconds);
}

// Every seek lands between zero and the end: the player counts a time before zero from the end. With
// media the model keeps the time of the frame the player is sent to, the one it shows; the end itself
// is a place too (the player stands there), and no frame rounded past it is.
double PlayerViewModel::seekPlace(double seconds) const {
    const double fromZero = std::isnan(seconds) ? 0.0 : std::max(0.0, seconds);
    if (currentItem_ == 0) return fromZero;
    if (!mediaPresent()) return frameAlignedTime(fromZero);
    return std::min(frameAlignedTime(std::min(fromZero, duration_)), duration_);
}

void PlayerViewModel::moveTo(double seconds) {
    reversePlayback_.stop();
    const double target = seekPlace(seconds);
    assign(pendingSeekTarget_, std::optional<double>(target), &PlayerViewModel::pendingSeekTargetChanged);
    setCurrentTime(target);
    // The player moves as soon as it has an item, even before the probe has told the duration.
    const std::uint64_t seekNumber = ++lastSeekNumber_;
    if (currentItem_ != 0)
        player_->seek(target, [this, alive = std::weak_ptr<bool>(alive_), seekNumber, target] {
            if (alive.expired() || seekNumber != lastSeekNumber_) return;
            // The landing lets go of the target: from now on every read-out is the picture shown.
            if (pendingSeekTarget_ == target) publishLanding();
            keepHeldPosition();
        });
    if (isPlaying_ && !mediaPresent()) virtualPlaybackAnchor_ = VirtualAnchor{target, clock_.now()};
}

// A seek of the player's own (a new picture output, another sound) can overtake the one asked for
// and leave the picture elsewhere: the position held is asked for again, a few times at most.
void PlayerViewModel::keepHeldPosition() {
    if (!heldPosition_ || isPlaying_ || heldPositionRetries_ == 0) return;
    const double target = frameAlignedTime(*heldPosition_);
    const double shown = player_->currentTime();
    if (std::isnan(shown) || std::abs(shown - target) <= frameGrid_.frameDuration() / 2) return;
    --heldPositionRetries_;
    moveTo(*heldPosition_);
}

void PlayerViewModel::holdPosition(double seconds) {
    heldPosition_ = seconds;
    heldPositionRetries_ = heldPositionAttempts;
    moveTo(seconds);
}

void PlayerViewModel::play() {
    // A sound output may be there now.
    if (soundOutputFailure_ && loadedFile_) reloadItem();
    heldPosition_.reset();
    reversePlayback_.stop();
    if (standsAtTheEndOfTheLoop()) setCurrentTime(loopRegion_->start);
    assign(playbackStartTime_, currentTime_, &PlayerViewModel::playbackStartTimeChanged);
    assign(pendingSeekTarget_, std::optional<double>(), &PlayerViewModel::pendingSeekTargetChanged);
    assign(isPlaying_, true, &PlayerViewModel::isPlayingChanged);
    assign(isLooping_, loopActive(), &PlayerViewModel::isLoopingChanged);
    if (!mediaPresent()) {
        startVirtualPlayback(currentTime_);
        return;
    }
    removeTimeObserver();
    player_->seek(frameAlignedTime(currentTime_), [this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.expired()) return;
        if (isPlaying_)
            startPlayer();
        else
            installTimeObserver(stoppedObserverInterval);
    });
}

void PlayerViewModel::startPlayer() {
    player_->setRate(1.0);
    installLoopBoundaryObserver();
}

void PlayerViewModel::stop() {
    if (!isPlaying_) return;
    pausePlayback();
    if (returnToStartOnStop_) seek(playbackStartTime_);
}

void PlayerViewModel::pausePlayback() {
    if (!isPlaying_) return;
    player_->setRate(0);
    assign(isPlaying_, false, &PlayerViewModel::isPlayingChanged);
    assign(isLooping_, false, &PlayerViewModel::isLoopingChanged);
    stopVirtualPlayback();
    removeBoundaryObserver();
    if (mediaPresent()) setCurrentTime(playerTimeOr(currentTime_));
    assign(pendingSeekTarget_, std::optional<double>(), &PlayerViewModel::pendingSeekTargetChanged);
    installTimeObserver(stoppedObserverInterval);
}

void PlayerViewModel::togglePlayPause() {
    if (isPlaying_)
        stop();
    else
        play();
}

void PlayerViewModel::installLoopBoundaryObserver() {
    removeBoundaryObserver();
    if (!loopActive()) {
        assign(isLooping_, false, &PlayerViewModel::isLoopingChanged);
        return;
    }
    assign(isLooping_, true, &PlayerViewModel::isLoopingChanged);
    if (loopLiesPastTheEnd()) return;
    boundaryObserver_ = player_->addBoundaryTimeObserver(frameAlignedTime(loopRegion_->end),
                                                         [this] { handleLoopBoundary(); });
}

void PlayerViewModel::removeBoundaryObserver() {
    boundaryObserver_.reset();
}

void PlayerViewModel::handleLoopBoundary() {
    if (!isPlaying_ || !loopActive()) return;
    removeBoundaryObserver();
    const double start = loopRegion_->start;
    assign(pendingSeekTarget_, std::optional<double>(start), &PlayerViewModel::pendingSeekTargetChanged);
    setCurrentTime(start);
    player_->setRate(0);
    player_->seek(frameAlignedTime(start), [this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.expired()) return;
        assign(pendingSeekTarget_, std::optional<double>(), &PlayerViewModel::pendingSeekTargetChanged);
        if (isPlaying_) startPlayer();
    });
}

void PlayerViewModel::startVirtualPlayback(double seconds) {
    stopVirtualPlayback();
    virtualPlaybackAnchor_ = VirtualAnchor{seconds, clock_.now()};
    scheduleVirtualTick();
}

void PlayerViewModel::scheduleVirtualTick() {
    virtualPlaybackTimer_.start(virtualTickInterval, [this] {
        scheduleVirtualTick();
        advanceVirtualPlayback();
    });
}

void PlayerViewModel::advanceVirtualPlayback() {
    if (!isPlaying_ || !virtualPlaybackAnchor_) return;
    const double now = clock_.now();
    double seconds = virtualPlaybackAnchor_->time + (now - virtualPlaybackAnchor_->wall);
    if (loopActive() && isLooping_ && seconds >= loopRegion_->end &&
        virtualPlaybackAnchor_->time < loopRegion_->end) {
        const double start = loopRegion_->start;
        seconds = start + std::fmod(seconds - start, loopRegion_->end - start);
        virtualPlaybackAnchor_ = VirtualAnchor{start, now};
    }
    setCurrentTime(seconds);
}

void PlayerViewModel::stopVirtualPlayback() {
    virtualPlaybackTimer_.cancel();
    virtualPlaybackAnchor_.reset();
}

void PlayerViewModel::scrub(double seconds) {
    heldPosition_.reset();
    reversePlayback_.stop();
    const double clamped = std::isnan(seconds) ? 0.0 : std::max(0.0, std::min(seconds, duration_));
    setCurrentTime(clamped);
    assign(pendingSeekTarget_, std::optional<double>(clamped), &PlayerViewModel::pendingSeekTargetChanged);
    if (scrubSeekInFlight_)
        scrubPendingTime_ = clamped;
    else
        startScrubSeek(clamped);
}

void PlayerViewModel::startScrubSeek(double seconds) {
    scrubSeekInFlight_ = true;
    const std::uint64_t scrubSeek = ++scrubSeekId_;
    player_->seek(std::round(seconds * scrubTimescale) / scrubTimescale,
                  [this, alive = std::weak_ptr<bool>(alive_), scrubSeek] {
                      // A seek that endScrub gave up on must not end a later drag's seek.
                      if (!alive.expired() && scrubSeek == scrubSeekId_) finishScrubSeek();
                  });
}

void PlayerViewModel::finishScrubSeek() {
    scrubSeekInFlight_ = false;
    if (!scrubPendingTime_) return;
    const double next = *scrubPendingTime_;
    scrubPendingTime_.reset();
    startScrubSeek(next);
}

void PlayerViewModel::endScrub(double seconds) {
    scrubPendingTime_.reset();
    scrubSeekInFlight_ = false;
    ++scrubSeekId_;
    seek(seconds);
}

void PlayerViewModel::seekWithResume(double seconds, double resumeDelay) {
    heldPosition_.reset();
    if (!isPlaying_) {
        seek(seconds);
        return;
    }
    if (player_->rate() > 0) player_->setRate(0);
    assign(pendingSeekTarget_, std::optional<double>(seconds), &PlayerViewModel::pendingSeekTargetChanged);
    player_->seek(frameAlignedTime(seconds));
    setCurrentTime(seconds);
    // Without media the virtual clock would otherwise run on from the old time.
    if (virtualPlaybackAnchor_) virtualPlaybackAnchor_ = VirtualAnchor{seconds, clock_.now()};
    seekResumeTimer_.start(resumeDelay, [this] { resumeAfterSeek(); });
}

void PlayerViewModel::resumeAfterSeek() {
    assign(pendingSeekTarget_, std::optional<double>(), &PlayerViewModel::pendingSeekTargetChanged);
    if (isPlaying_ && mediaPresent()) startPlayer();
}

void PlayerViewModel::publishLanding() {
    assign(pendingSeekTarget_, std::optional<double>(), &PlayerViewModel::pendingSeekTargetChanged);
    setCurrentTime(playerTimeOr(currentTime_));
}

// A step while playing pauses where playback is and steps from there: returning to where playback
// started is for the user's Stop alone. A picture steps to the file's own next picture, wherever it
// lies, which only the player can tell; quick steps add up there. Sound alone steps on the grid, and
// so do pictures that stand still or pause, the grid listing them all: the player shows a paused picture
// on every frame, where its own reading may lag the picture shown.
void PlayerViewModel::stepFrame(int frames) {
    heldPosition_.reset();
    reversePlayback_.stop();
    pausePlayback();
    if (!mediaPresent() || frames == 0) return;
    if (videoNaturalSize_.isEmpty() || frameGrid_.holdsPauses() ||
        (frames < 0 && standsOnTheLastPictureOrPast()))
        return stepOnTheGrid(frames);
    for (int step = 0; step < std::abs(frames); ++step)
        stepOnePicture(frames > 0 ? 1 : -1);
}

// From the last picture on, the player times what it shows by the sound (which may read back by what the
// sound output holds) and has no later picture to step back from: a step back goes on the grid there.
bool PlayerViewModel::standsOnTheLastPictureOrPast() const {
    if (stepsUnderWay_ > 0) return false;
    return stepStart() > lastPictureTime() - frameGrid_.frameDuration() / 2;
}

// Steps go from the frame a pending seek is heading for, so quick steps add up.
double PlayerViewModel::stepStart() const {
    return pendingSeekTarget_ ? *pendingSeekTarget_ : playerTimeOr(currentTime_);
}

void PlayerViewModel::stepOnePicture(int direction) {
    const std::uint64_t seekNumber = ++lastSeekNumber_;
    ++stepsUnderWay_;
    player_->stepPicture(
        direction, [this, direction](double from) { return gridStep(from, direction); },
        [this, alive = std::weak_ptr<bool>(alive_), seekNumber] {
            if (alive.expired()) return;
            --stepsUnderWay_;
            if (seekNumber == lastSeekNumber_) publishLanding();
        });
}

void PlayerViewModel::stepOnTheGrid(int frames) {
    const double from = stepStart();
    const double landed = gridStep(from, frames);
    // Past the last frame, where sound runs on, no frame is left ahead: a step forward stays.
    if (frames > 0 && landed < from) return;
    moveTo(landed);
}

double PlayerViewModel::gridStep(double from, int frames) const {
    return frameAlignedTime(std::min(frameGrid_.steppedSeconds(from, frames), lastFrameTime()));
}

void PlayerViewModel::setRate(double rate) {
    if (rate < 0) {
        reversePlayback_.run(rate);
    } else {
        reversePlayback_.stop();
        player_->setRate(rate);
    }
    setCurrentTime(playerTimeOr(currentTime_));
}

} // namespace FramewrightPlayer
