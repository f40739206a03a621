// The toolbar's project files popover and the window's side of the project media panel: the media
// commands that outlive the popover, and the callbacks through which the panel changes the player.
#include "Shotmark/window/ContentView.h"

#include "FramewrightPlayer/PlayerViewModel.h"
#include "Shotmark/commands/WindowCommands.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/project/ProjectMediaCommands.h"
#include "Shotmark/toolbar/FacePopoverButton.h"
#include "Shotmark/toolbar/MainToolbar.h"
#include "Shotmark/window/ProjectFilesPopover.h"
#include "Shotmark/window/SnapshotPopover.h"

#include "Platform/Localizer.h"
#include "Platform/UndoManager.h"

#include <QFrame>
#include <QVBoxLayout>

namespace Shotmark {

namespace {

AppNote::Kind noteKind(ProjectMediaPorts::NoteKind kind) {
    switch (kind) {
    case ProjectMediaPorts::NoteKind::warning:
        return AppNote::Kind::warning;
    case ProjectMediaPorts::NoteKind::progress:
        return AppNote::Kind::progress;
    case ProjectMediaPorts::NoteKind::info:
        break;
    }
    return AppNote::Kind::info;
}

} // namespace

void ContentView::buildProjectMedia() {
    ProjectMediaPorts ports;
    ports.post = [this](const std::string& title, ProjectMediaPorts::NoteKind kind,
                        std::function<void()> stop) {
        std::optional<std::string> stopLabel;
        if (stop) stopLabel = Platform::Localizer::text("common.cancel");
        return notifier_.post(title, std::nullopt, noteKind(kind), std::move(stop), std::move(stopLabel));
    };
    ports.dismiss = [this](ProjectMediaPorts::NoteId id) { notifier_.dismiss(id); };
    ports.switchAudio = [this](const std::optional<Platform::Uuid>& id) {
        commands_->audio.switchAudioSource(id);
    };
    ports.documentChanged = [this] { undoManager_->markEdited(); };
    ports.followPrimaryMedia = [this] { followPrimaryMedia(); };
    ports.chooseFolder = [this](const Path& start) {
        FileChooserRequest request;
        request.message = Platform::Localizer::text("panel.consolidateDestination");
        request.acceptLabel = Platform::Localizer::text("button.consolidateHere");
        request.directory = start;
        return commands_->context.fileChooser.chooseFolder(request);
    };
    projectMedia_ = std::make_unique<ProjectMediaCommands>(*project_, std::move(ports));
}

// After a rename or copy the player may still hold the file's former place, or have failed to open
// it while it moved: it plays the project's file again from the same time, with the project's sound
// (a separate sound combined with the former place may have been given up).
void ContentView::followPrimaryMedia() {
    const auto file = project_->primaryMedia();
    if (!file || (playerVM_->videoURL() == file && !playerVM_->loadFailed())) return;
    playerVM_->setInitialSeekTime(playerVM_->currentTime());
    playerVM_->setVideoURL(*file);
    const auto active = project_->activeAudioSourceID();
    if (active && !playerVM_->externalAudioURL()) commands_->audio.switchAudioSource(active);
}

ProjectFilesController::Callbacks ContentView::projectFilesCallbacks() {
    WindowCommands& commands = *commands_;
    return {
        .replaceMainSource = ToolbarActions::forCommands(commands).replaceMainSource,
        .switchAudio =
            [&commands](const std::optional<Platform::Uuid>& id) { commands.audio.switchAudioSource(id); },
        .removeAudio = [&commands](const Platform::Uuid& id) { commands.audio.removeAudioSource(id); },
        .openAudioFile = [&commands] { commands.audio.importExternalAudio(); },
        .comparisonChanged = [this](const std::optional<std::string>& id) { setWaveformComparison(id); },
        .switchEmbeddedTrack = [&commands](int trackID) { commands.audio.switchToEmbeddedTrack(trackID); },
        .reveal = [&commands](const Path& file) { commands.media.showInFolder(file); }};
}

ToolbarPopovers ContentView::toolbarPopovers() {
    ToolbarPopovers popovers;
    popovers.projectFiles = [this](QFrame& popover) {
        auto* column = new QVBoxLayout(&popover);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(new ProjectFilesPopover(*project_, *projectMedia_, *playerVM_,
                                                  projectFilesCallbacks(), &popover));
    };
    popovers.snapshots = [this](QFrame& popover) {
        auto* column = new QVBoxLayout(&popover);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(new SnapshotPopover(*project_, *undoCoordinator_, notifier_, &popover));
    };
    return popovers;
}

MainToolbar& ContentView::shownToolbar() const {
    return videoFocused() ? *cinemaToolbar_ : *toolbar_;
}

bool ContentView::showSnapshotPopover() const {
    return shownToolbar().snapshotsButton()->isPopoverOpen();
}

void ContentView::toggleSnapshotPopover() {
    shownToolbar().toggleSnapshotPopover();
}

bool ContentView::showProjectFilesPopover() const {
    return shownToolbar().projectFilesButton()->isPopoverOpen();
}

void ContentView::toggleProjectFilesPopover() {
    shownToolbar().toggleProjectFilesPopover();
}

void ContentView::openProjectFilesPopover() {
    shownToolbar().openProjectFilesPopover();
}

// The comparison is saved with the project, so choosing it changes the document; the same choice
// again changes nothing.
void ContentView::setWaveformComparison(const std::optional<std::string>& id) {
    if (project_->waveformComparisonID() == id) return;
    project_->setWaveformComparisonID(id);
    undoManager_->markEdited();
}

} // namespace Shotmark
