/*
 * Joins the project files controller to its view. Changes of the controller or the player end in
 * scheduleRefresh(), which gathers them into one refresh(); that hands the view a new model and
 * fits the popup around it.
 */
#include "Shotmark/window/ProjectFilesPopover.h"

#include "FramewrightPlayer/PlayerViewModel.h"
#include "Shotmark/project/ProjectFilesView.h"

#include <QTimer>
#include <QVBoxLayout>

namespace Shotmark {

ProjectFilesPopover::ProjectFilesPopover(SubtitleProject& project, ProjectMediaCommands& media,
                                         FramewrightPlayer::PlayerViewModel& player,
                                         ProjectFilesController::Callbacks callbacks, QWidget* parent)
    : QWidget(parent) {
    setObjectName("projectFilesPopover");
    controller_ = std::make_unique<ProjectFilesController>(
        project, media,
        ProjectFilesController::Player{.duration = [&player] { return player.duration(); },
                                       .tracks = [&player] { return player.embeddedAudioTracks(); }},
        std::move(callbacks));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    view_ = new ProjectFilesView(controller_->actions(), this);
    column->addWidget(view_);
    connection_ = controller_->changed().connect([this] { scheduleRefresh(); });
    using FramewrightPlayer::PlayerViewModel;
    // One loop can hold both signals because they have the same member pointer type.
    for (auto signal : {&PlayerViewModel::embeddedAudioTracksChanged, &PlayerViewModel::durationChanged})
        connect(&player, signal, this, &ProjectFilesPopover::scheduleRefresh);
    // Filled directly, so the view has a model before the event loop runs again.
    refresh();
}

ProjectFilesPopover::~ProjectFilesPopover() = default;

void ProjectFilesPopover::scheduleRefresh() {
    if (refreshPending_) return;
    refreshPending_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the refresh, so a change signalled during it schedules another.
        refreshPending_ = false;
        refresh();
    });
}

void ProjectFilesPopover::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The constructor's fit may run before this widget sits in its popup, so the size is set again
    // here.
    fitFrame();
}

void ProjectFilesPopover::refresh() {
    view_->setModel(controller_->model());
    fitFrame();
}

// The popover follows the panel's height, between its least and its most.
void ProjectFilesPopover::fitFrame() {
    QWidget* frame = window();
    // Resizes a popup around this widget, never this widget itself or an ordinary window that
    // holds it.
    if (frame != this && frame->windowFlags().testFlag(Qt::Popup)) frame->resize(frame->sizeHint());
}

} // namespace Shotmark

#include "moc_ProjectFilesPopover.cpp"
