// The document window's set-up when it is shown, and what it keeps in step with the player.
#include "Shotmark/window/ContentView.h"

#include "FramewrightPlayer/DetachedVideoManager.h"
#include "FramewrightPlayer/PlayerViewModel.h"
#include "Platform/Localizer.h"
#include "Shotmark/ai/AIReviewState.h"
#include "Shotmark/ai/AIServices.h"
#include "Shotmark/analysis/WaveformViewModel.h"
#include "Shotmark/commands/WindowCommands.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/SubtitleStyleStore.h"
#include "Shotmark/document/UndoCoordinator.h"
#include "Shotmark/norms/ProfileStore.h"

#include <QPointer>

#include <cmath>

namespace Shotmark {

namespace {

// Lengths and places read from a project file: only those a screen can show are taken.
constexpr double largestScreenLength = 100000;
std::optional<int> screenLength(const std::optional<double>& value) {
    if (!value || !std::isfinite(*value) || std::abs(*value) > largestScreenLength) return std::nullopt;
    return static_cast<int>(*value);
}
} // namespace

void ContentView::setUpOnAppear() {
    undoCoordinator_->setProject(project_);
    undoCoordinator_->setUndoManager(undoManager_);
    project_->setProjectFileURL(fileURL_);
    applyDefaultProfile();
    // The moved key sets the key flags the AI tools switch reads; the key store answers later, so the
    // flags already there are read now and once more after it.
    settings_.showAIToolsOnceForKeyHolders();
    ai_.keys().migrateLegacyKey([window = QPointer<ContentView>(this)] {
        if (window) window->settings_.showAIToolsOnceForKeyHolders();
    });
    applySubtitleStyle();
    validation_->completeFullPass();
    if (didInitialSetup_) return;
    didInitialSetup_ = true;
    applyViewState();
    restoreAIReview();
    syncLoopToPlayer();
    loadMedia();
    reportRenewedIds();
    reopenDetachedVideo();
    viewStateRestored_ = true;
    captureViewState();
}

// A new, untouched document takes the profile the user chose for new projects.
void ContentView::applyDefaultProfile() {
    if (!project_->entries().empty() || project_->ataaProfile() != ATAAProfile::cinemaFR()) return;
    const ProfileStore& profiles = ProfileStore::shared();
    if (auto profile = profiles.profileNamed(profiles.defaultProfileName()))
        project_->setAtaaProfile(std::move(*profile));
}

void ContentView::applySubtitleStyle() {
    SubtitleStyleStore& styles = SubtitleStyleStore::shared();
    if (const auto& own = project_->subtitleStyle()) {
        styles.setStyle(*own);
        return;
    }
    if (auto saved = styles.loadDefaultTemplate()) styles.setStyle(std::move(*saved));
}

void ContentView::syncLoopToPlayer() {
    playerVM_->setLoopRegion(project_->loopEnabled() ? project_->loopRegion() : std::nullopt);
    if (playerVM_->isPlaying()) playerVM_->installLoopBoundaryObserver();
}

// The video, else the audio-only file; a stored file that cannot be found is told in a note.
void ContentView::loadMedia() {
    if (auto video = project_->resolvePendingVideoPath(fileURL_)) {
        playerVM_->setVideoURL(*video);
        loadAudio(*video);
        commands().media.measureLetterbox(*video);
        return;
    }
    if (auto audio = project_->resolvePendingAudioOnlyPath(fileURL_)) {
        playerVM_->setVideoURL(*audio);
        loadAudio(*audio);
        return;
    }
    const char* missing = project_->pendingVideoPath()       ? "error.videoNotFound"
                          : project_->pendingAudioOnlyPath() ? "error.audioNotFound"
                                                             : nullptr;
    if (missing == nullptr) return;
    notifier_.post(Platform::Localizer::text(missing),
                   Platform::Localizer::text(std::string(missing) + "Detail"), AppNote::Kind::warning);
}

// A file that repeated ids within a list was read with fresh ones for the later copies: each of them
// is now a subtitle (snapshot, section...) of its own.
void ContentView::reportRenewedIds() {
    const std::size_t count = project_->renewedIdsOnReading();
    if (count == 0) return;
    notifier_.post(Platform::Localizer::text("notification.idsRenewed"),
                   Platform::Localizer::text("notification.idsRenewedDetail ", {std::to_string(count)}),
                   AppNote::Kind::warning);
}

// The active extra audio source, when its file is there, plays and draws the waveform instead.
void ContentView::loadAudio(const Path& media) {
    if (const auto source = project_->activeAudioSource()) {
        if (auto file = project_->resolveMediaPath(*source, fileURL_)) {
            playerVM_->setExternalAudioURL(*file);
            waveformVM_->load(*file);
            return;
        }
    }
    waveformVM_->load(media);
}

// The style's margins are measured inside the bars of the video in the active window.
void ContentView::publishLetterbox() {
    SubtitleStyleStore::shared().setActiveLetterbox(project_->detectedLetterbox());
}

// The detached video window comes back where it was, or centred when its frame was not kept whole.
void ContentView::reopenDetachedVideo() {
    const auto& state = project_->viewState();
    if (!state || !state->detachedVideoVisible.value_or(false)) return;
    const auto x = screenLength(state->detachedVideoX);
    const auto y = screenLength(state->detachedVideoY);
    const auto width = screenLength(state->detachedVideoWidth);
    const auto height = screenLength(state->detachedVideoHeight);
    std::optional<QRect> frame;
    if (x && y && width > 0 && height > 0) frame = QRect(*x, *y, *width, *height);
    detachVideo(frame);
}

std::optional<QSize> ContentView::savedWindowSize() const {
    const auto& state = project_->viewState();
    if (!state) return std::nullopt;
    const auto width = screenLength(state->windowWidth);
    const auto height = screenLength(state->windowHeight);
    if (!(width > 0) || !(height > 0)) return std::nullopt;
    return QSize(*width, *height);
}

} // namespace Shotmark
