// What the document window tells about its media: a video that cannot be loaded, a machine without
// sound output, several audio tracks, failed audio analyses and the end of a shot-change detection;
// the frame rate the player found, taken into the project's norms; and the snapshots the project let
// go to stay saveable.
#include "Shotmark/window/ContentView.h"

#include "FramewrightPlayer/PlayerViewModel.h"
#include "Platform/Localizer.h"
#include "Shotmark/analysis/ShotmarkViewModel.h"
#include "Shotmark/analysis/WaveformViewModel.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/project/ProjectMediaCommands.h"

namespace Shotmark {

namespace {
std::string text(const std::string& key, const std::vector<std::string>& arguments = {}) {
    return Platform::Localizer::text(key, arguments);
}
} // namespace

void ContentView::observeMediaNotices() {
    using FramewrightPlayer::PlayerViewModel;
    connect(playerVM_.get(), &PlayerViewModel::loadFailedChanged, this, &ContentView::reportVideoLoadError);
    connect(playerVM_.get(), &PlayerViewModel::soundOutputFailureChanged, this,
            &ContentView::reportNoSoundOutput);
    connect(playerVM_.get(), &PlayerViewModel::detectedFPSChanged, this,
            &ContentView::adoptDetectedFrameRate);
    connect(playerVM_.get(), &PlayerViewModel::embeddedAudioTracksChanged, this,
            &ContentView::reportMultiTrackAudio);
    connect(waveformVM_.get(), &WaveformViewModel::isLoadingChanged, this,
            &ContentView::waveformLoadingEnded);
    connect(waveformVM_.get(), &WaveformViewModel::loadErrorChanged, this, [this] {
        if (const auto& error = waveformVM_->loadError())
            notifier_.post(text("notification.audioAnalysisError"), *error, AppNote::Kind::warning);
    });
    connect(waveformVM_.get(), &WaveformViewModel::comparisonLoadErrorChanged, this, [this] {
        if (const auto& error = waveformVM_->comparisonLoadError())
            notifier_.post(text("error.comparisonLoadFailed"), *error, AppNote::Kind::warning);
    });
    connect(shotmarkVM_.get(), &ShotmarkViewModel::isDetectingChanged, this,
            &ContentView::reportCutDetectionResult);
    snapshotsLetGo_ = project_->snapshotsLetGo().connect(
        [this](const std::vector<std::string>& names) { reportSnapshotsLetGo(names); });
}

void ContentView::reportSnapshotsLetGo(const std::vector<std::string>& names) {
    std::string listed;
    for (const std::string& name : names)
        listed += (listed.empty() ? "" : ", ") + name;
    notifier_.post(text("notification.snapshotsLetGo"), text("notification.snapshotsLetGoDetail ", {listed}),
                   AppNote::Kind::warning);
}

// The project forgets the video, which ends cinema mode and gives the video's place back. A failure
// heard late for a file the project no longer names, or for a file being renamed (the player follows
// it once the project does), is not the project's video failing.
void ContentView::reportVideoLoadError() {
    const auto& failed = playerVM_->failedFile();
    if (!failed || failed != project_->primaryMedia() || projectMedia_->transfers().isRenaming(*failed)) return;
    project_->setVideoURL(std::nullopt);
    playerVM_->setVideoURL(std::nullopt);
    notifier_.post(text("error.videoLoad"), text("error.videoLoadDetail"), AppNote::Kind::error);
}

// The machine, not the file, is at fault: the project keeps its media, which plays once there is a
// sound output.
void ContentView::reportNoSoundOutput() {
    if (const auto& reason = playerVM_->soundOutputFailure())
        notifier_.post(text("error.noSoundOutput"), text("error.noSoundOutputDetail ", {*reason}),
                       AppNote::Kind::warning);
}

void ContentView::adoptDetectedFrameRate() {
    const auto fps = playerVM_->detectedFPS();
    if (!fps || !(*fps > 0)) return;
    ATAAProfile profile = project_->ataaProfile();
    profile.fps = *fps;
    project_->setAtaaProfile(std::move(profile));
}

void ContentView::reportMultiTrackAudio() {
    const auto count = playerVM_->embeddedAudioTracks().size();
    if (count < 2) return;
    notifier_.post(text("notification.multiTrackAudio"),
                   text("notification.multiTrackAudioDetail ", {std::to_string(count)}), AppNote::Kind::info);
}

// The progress note on show ends with the loading, whichever work posted it.
void ContentView::waveformLoadingEnded() {
    if (waveformVM_->isLoading()) return;
    const AppNote* current = notifier_.currentNote();
    if (current != nullptr && current->kind == AppNote::Kind::progress) notifier_.dismiss(current->id);
}

// The count is of every cut point the project holds, not only those just found.
void ContentView::reportCutDetectionResult() {
    if (shotmarkVM_->isDetecting()) return;
    if (const auto& error = shotmarkVM_->error()) {
        notifier_.post(text("error.detection"), *error, AppNote::Kind::error);
        return;
    }
    const auto cuts = project_->cutPoints().size();
    if (cuts == 0) return;
    notifier_.post(text("notification.cutsDetected ", {std::to_string(cuts)}), std::nullopt,
                   AppNote::Kind::info);
}

} // namespace Shotmark
