/*
 * Builds the playback model from a player, its services and the stored settings, and holds the
 * setters for playhead, loop, sound and return-to-start. Setters store through assign, which
 * signals only a changed value; volume and mute then go on to the player, volume and
 * return-to-start to the defaults. A return-to-start change made in the defaults comes back
 * through an observer into the same setter.
 */
#include "FramewrightPlayer/PlayerViewModel.h"

#include "FramewrightPlayer/BackgroundMediaInspector.h"
#include "FramewrightPlayer/MpvPlayer.h"

#include <cmath>

namespace FramewrightPlayer {

namespace {

// The stored volume when it is a number a float can hold, else full volume.
float storedVolume(const Platform::Defaults& defaults) {
    const double stored = defaults.doubleValue(PlayerViewModel::volumeKey, 1.0);
    // The bound lies just under the largest float (about 3.4028e38); narrowing a double beyond the
    // float range is undefined. Negative values and values above 1 pass unchanged.
    if (!std::isfinite(stored) || std::abs(stored) > 3.4e38) return 1.0f;
    return static_cast<float>(stored);
}

// Fills the gaps before the constructor binds its references, which dereference these pointers.
PlayerViewModel::Services completed(PlayerViewModel::Services services) {
    if (!services.defaults) services.defaults = &Platform::Defaults::standard();
    if (!services.clock) services.clock = &Platform::Clock::shared();
    if (!services.scheduler) services.scheduler = &Platform::Scheduler::shared();
    if (!services.inspector) services.inspector = std::make_shared<BackgroundMediaInspector>();
    return services;
}

} // namespace

PlayerViewModel::PlayerViewModel(QObject* parent)
    : PlayerViewModel(std::make_unique<MpvPlayer>(), Services{}, parent) {}

// Members initialize in the order the class declares them: services_ must stay ahead of the
// references taken from it, and those ahead of the timers and reversePlayback_, which use them.
PlayerViewModel::PlayerViewModel(std::unique_ptr<MediaPlayer> player, Services services, QObject* parent)
    : QObject(parent), player_(std::move(player)), services_(completed(std::move(services))),
      defaults_(*services_.defaults), clock_(*services_.clock), scheduler_(*services_.scheduler),
      inspector_(*services_.inspector), virtualPlaybackTimer_(scheduler_), seekResumeTimer_(scheduler_),
      loadDeadline_(scheduler_), reversePlayback_(*player_, clock_, scheduler_, [this](double seconds) {
          return frameAlignedTime(seconds);
      }) {
    defaults_.registerDefaults({{volumeKey, 1.0}, {returnToStartKey, false}});
    returnToStartOnStop_ = defaults_.boolValue(returnToStartKey);
    // Set directly rather than through setVolume, so starting up neither signals nor writes the
    // volume back to the defaults.
    volume_ = storedVolume(defaults_);
    lastVolume_ = volume_;
    player_->setVolume(volume_);
    defaultsObserver_ = defaults_.observe(returnToStartKey, [this] { readReturnToStartFromDefaults(); });
}

PlayerViewModel::~PlayerViewModel() {
    // The player goes last, with the model; nothing it still owes may reach the model's parts first.
    timeObserver_.reset();
    boundaryObserver_.reset();
    itemStatusObserver_.reset();
}

void PlayerViewModel::setCurrentTime(double seconds) {
    // Not-a-number never equals itself; it must not notify on every write.
    if (std::isnan(seconds) && std::isnan(currentTime_)) return;
    assign(currentTime_, seconds, &PlayerViewModel::currentTimeChanged);
}

void PlayerViewModel::setReturnToStartOnStop(bool enabled) {
    // Stored before the defaults are written: when that write reaches the observer, the values
    // already match and it stops there.
    assign(returnToStartOnStop_, enabled, &PlayerViewModel::returnToStartOnStopChanged);
    defaults_.set(returnToStartKey, enabled);
}

void PlayerViewModel::readReturnToStartFromDefaults() {
    const bool stored = defaults_.boolValue(returnToStartKey);
    if (stored != returnToStartOnStop_) setReturnToStartOnStop(stored);
}

void PlayerViewModel::setLoopRegion(std::optional<FramewrightCore::LoopRegion> region) {
    assign(loopRegion_, region, &PlayerViewModel::loopRegionChanged);
}

void PlayerViewModel::setMuted(bool muted) {
    assign(isMuted_, muted, &PlayerViewModel::isMutedChanged);
    player_->setMuted(muted);
}

void PlayerViewModel::setVolume(float volume) {
    // The value is not clamped here; the player and the defaults get it as given, even when it
    // equals the current one.
    assign(volume_, volume, &PlayerViewModel::volumeChanged);
    player_->setVolume(volume);
    defaults_.set(volumeKey, static_cast<double>(volume));
}

void PlayerViewModel::toggleMute() {
    if (volume_ > 0) {
        // From 0.8, the first call keeps 0.8 and sets 0, the second sets 0.8 again. isMuted_ plays
        // no part, and the 0 is stored in the defaults like any other volume.
        lastVolume_ = volume_;
        setVolume(0);
    } else {
        setVolume(lastVolume_);
    }
}

double PlayerViewModel::effectiveTime() const {
    if (pendingSeekTarget_) return *pendingSeekTarget_;
    // With no time from the player, the last published one stands in.
    if (isPlaying_) return playerTimeOr(currentTime_);
    return currentTime_;
}

double PlayerViewModel::playerTimeOr(double fallback) const {
    const double seconds = player_->currentTime();
    return std::isnan(seconds) ? fallback : seconds;
}

} // namespace FramewrightPlayer

#include "moc_PlayerViewModel.cpp"
