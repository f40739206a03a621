/*
 * Hands waveform loading and cut detection to the window's models, and runs letterbox measurement
 * and metadata probing as separate background tasks. A task sends its result through its ticket
 * and returns without posting once its stop token is set, so a superseded request does not deliver
 * from there.
 */
#include "Shotmark/commands/QtMediaAnalysisPort.h"

#include "Shotmark/analysis/LetterboxDetector.h"
#include "Shotmark/analysis/ShotmarkViewModel.h"
#include "Shotmark/analysis/WaveformViewModel.h"

namespace Shotmark {

void QtMediaAnalysisPort::loadWaveform(const Path& media) {
    waveform_.load(media);
}

void QtMediaAnalysisPort::measureLetterbox(const Path& video,
                                           std::function<void(std::optional<Letterbox>)> done) {
    letterboxTask_.start(
        [video, done = std::move(done)](std::stop_token stop, const ResultGate::Ticket& ticket) {
            const auto bars = LetterboxDetector::detect(video, stop);
            if (stop.stop_requested()) return;
            std::optional<Letterbox> result;
            // Letterbox takes the bottom bar before the top one. When no bars are found, the
            // caller is still answered, with an empty optional.
            if (bars) result = Letterbox{bars->bottom, bars->top};
            ticket.post([done, result] { done(result); });
        });
}

float QtMediaAnalysisPort::cutSensitivity() const {
    return shotmarks_.sensitivity();
}

void QtMediaAnalysisPort::setCutSensitivity(float sensitivity) {
    shotmarks_.setSensitivity(sensitivity);
}

void QtMediaAnalysisPort::detectCuts(const Path& video, std::function<void(std::vector<double>)> done) {
    shotmarks_.start(video, [done = std::move(done)](const std::vector<double>& cuts) { done(cuts); });
}

void QtMediaAnalysisPort::probeMetadata(const Path& media,
                                        std::function<void(FramewrightCore::MediaMetadata)> done) {
    probeTask_.start([media, done = std::move(done)](std::stop_token stop, const ResultGate::Ticket& ticket) {
        auto metadata = FramewrightCore::MediaMetadata::load(media);
        // The load takes no stop token, so a cancelled probe runs to its end and only its result
        // is dropped.
        if (stop.stop_requested()) return;
        ticket.post([done, metadata = std::move(metadata)] { done(metadata); });
    });
}

} // namespace Shotmark
