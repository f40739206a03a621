/*
 * Each call goes straight to the playback model and its answer comes back unchanged, apart from
 * the video size, which is turned from a QSize into a plain pair. Nothing is cached here, so two
 * reads in a row may differ while the model plays on.
 */
#include "Shotmark/commands/PlayerViewModelPort.h"

#include "FramewrightPlayer/PlayerViewModel.h"

namespace Shotmark {

double PlayerViewModelPort::currentTime() const {
    return player_.currentTime();
}
double PlayerViewModelPort::effectiveTime() const {
    return player_.effectiveTime();
}
bool PlayerViewModelPort::isPlaying() const {
    return player_.isPlaying();
}
double PlayerViewModelPort::duration() const {
    return player_.duration();
}
std::optional<double> PlayerViewModelPort::detectedFPS() const {
    return player_.detectedFPS();
}
// The port's interface names no Qt type, so the size is unpacked here, width first: 1920 by 1080
// becomes {1920, 1080}.
std::pair<int, int> PlayerViewModelPort::videoNaturalSize() const {
    const QSize size = player_.videoNaturalSize();
    return {size.width(), size.height()};
}
void PlayerViewModelPort::seek(double seconds) {
    player_.seek(seconds);
}
void PlayerViewModelPort::seekWithResume(double seconds, double resumeDelay) {
    player_.seekWithResume(seconds, resumeDelay);
}
void PlayerViewModelPort::setLoopRegion(std::optional<FramewrightCore::LoopRegion> region) {
    player_.setLoopRegion(region);
}
void PlayerViewModelPort::installLoopBoundaryObserver() {
    player_.installLoopBoundaryObserver();
}
// Taken by value and moved on, so a caller handing over a temporary pays for no copy here.
void PlayerViewModelPort::setVideoURL(std::optional<Path> file) {
    player_.setVideoURL(std::move(file));
}
// The caller gets a reference, so a path needed after setExternalAudioURL() should be copied
// first.
const std::optional<PlayerPort::Path>& PlayerViewModelPort::externalAudioURL() const {
    return player_.externalAudioURL();
}
void PlayerViewModelPort::setExternalAudioURL(std::optional<Path> file) {
    player_.setExternalAudioURL(std::move(file));
}
std::vector<FramewrightCore::EmbeddedAudioTrack> PlayerViewModelPort::embeddedAudioTracks() const {
    return player_.embeddedAudioTracks();
}
void PlayerViewModelPort::setSelectedEmbeddedTrackIndex(std::optional<int> index) {
    player_.setSelectedEmbeddedTrackIndex(index);
}

} // namespace Shotmark
