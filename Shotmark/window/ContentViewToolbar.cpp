// The main toolbar at the top of the window, and its copy at the head of the cinema controls. Both
// are drawn again from the window's state once per turn of the event loop after anything they show
// changed, never for a move of the playhead or of the views; their controls run the window's
// commands.
#include "Shotmark/window/ContentView.h"

#include "FramewrightPlayer/DetachedVideoManager.h"
#include "FramewrightPlayer/PlayerViewModel.h"
#include "Shotmark/ai/AIReviewState.h"
#include "Shotmark/commands/AIReviewCommand.h"
#include "Shotmark/commands/FindBarCommands.h"
#include "Shotmark/commands/WindowCommands.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/norms/ProfileStore.h"
#include "Shotmark/toolbar/FreeBurnNormsLink.h"
#include "Shotmark/toolbar/MainToolbar.h"
#include "Shotmark/window/CinemaControls.h"

#include <QBoxLayout>
#include <QFrame>
#include <QTimer>

namespace Shotmark {

namespace {

// The view's own record, captured as the playhead moves; the toolbar shows none of it.
bool toolbarShows(SubtitleProject::Field field) {
    return field != SubtitleProject::Field::viewState;
}

// The window state ToolbarState::make reads; the rest follows the playhead and the scrolling.
bool toolbarShows(WindowState::Field field) {
    using Field = WindowState::Field;
    switch (field) {
    case Field::selectedIDs:
    case Field::timeOffset:
    case Field::issueNavFilter:
    case Field::ataaLock:
    case Field::editMode:
    case Field::videoHidden:
        return true;
    default:
        return false;
    }
}

} // namespace

QWidget* ContentView::buildToolbar(QWidget* parent) {
    toolbar_ = new MainToolbar(toolbarActions(), ProfileStore::shared(), toolbarPopovers(), parent);
    cinemaToolbar_ =
        new MainToolbar(toolbarActions(), ProfileStore::shared(), toolbarPopovers(), cinemaControls_);
    cinemaToolbar_->setObjectName("cinemaToolbar");
    auto* divider = new QFrame(cinemaControls_);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    if (auto* controls = qobject_cast<QBoxLayout*>(cinemaControls_->layout())) {
        controls->insertWidget(0, cinemaToolbar_);
        controls->insertWidget(1, divider);
    }
    observeToolbarSources();
    const ToolbarState state = ToolbarState::make(commands(), toolbarFlags());
    toolbar_->setState(state);
    cinemaToolbar_->setState(state);
    return toolbar_;
}

ToolbarActions ContentView::toolbarActions() {
    ToolbarActions actions = ToolbarActions::forCommands(commands());
    actions.toggleVideoHidden = [this] { toggleVideoHidden(); };
    actions.toggleCinemaMode = [this] { setVideoFocused(!videoFocused()); };
    actions.toggleDetachedVideo = [this] {
        // The video comes back into the window before it leaves it.
        if (!detachedVideo_->isDetached()) windowState_.setVideoHidden(false);
        toggleDetachedVideo();
    };
    actions.toggleEditMode = [this] { windowState_.setEditMode(!windowState_.editMode()); };
    actions.toggleFindBar = [this] { findBarCommands().toggleFindBar(); };
    actions.runAIReview = [this] { aiReviewCommand_->runAIReview(); };
    return actions;
}

void ContentView::toggleVideoHidden() {
    if (detachedVideo_->isDetached()) detachedVideo_->reattach();
    windowState_.setVideoHidden(!windowState_.videoHidden());
}

ToolbarState::WindowFlags ContentView::toolbarFlags() const {
    return {.videoHidden = windowState_.videoHidden(),
            .isDetached = detachedVideo_->isDetached(),
            .videoFocused = videoFocused(),
            .editMode = windowState_.editMode(),
            .findBarVisible = findReplace_.isVisible(),
            .showAITools = settings_.flag(WindowSettings::Flag::showAITools),
            .aiReviewVisible = aiReview_->isVisible()};
}

// Every source of what the toolbar shows asks for one redraw. Free burn and the norms switch keep
// each other in step, and the validation follows the switch.
void ContentView::observeToolbarSources() {
    freeBurnNorms_ = std::make_unique<FreeBurnNormsLink>(*project_, windowState_);
    validation_->setNormsEnabled(windowState_.ataaLock());
    auto refresh = [this] { scheduleToolbarRefresh(); };
    toolbarConnections_.push_back(project_->changed().connect([this](SubtitleProject::Field field) {
        if (field == SubtitleProject::Field::ataaProfile) {
            toolbar_->refreshProfile();
            cinemaToolbar_->refreshProfile();
        }
        if (toolbarShows(field)) scheduleToolbarRefresh();
    }));
    toolbarConnections_.push_back(windowState_.changed().connect([this](WindowState::Field field) {
        if (field == WindowState::Field::ataaLock) validation_->setNormsEnabled(windowState_.ataaLock());
        if (field == WindowState::Field::videoHidden) arrangeVideoArea();
        if (field == WindowState::Field::editMode || field == WindowState::Field::videoHidden)
            captureViewState();
        if (toolbarShows(field)) scheduleToolbarRefresh();
    }));
    toolbarConnections_.push_back(validation_->changed().connect(refresh));
    toolbarConnections_.push_back(findReplace_.changed().connect([this](FindReplaceState::Field field) {
        if (field == FindReplaceState::Field::isVisible) scheduleToolbarRefresh();
    }));
    toolbarConnections_.push_back(settings_.observe(WindowSettings::Flag::autoFollow, refresh));
    toolbarConnections_.push_back(settings_.observe(WindowSettings::Flag::showAITools, refresh));
    using FramewrightPlayer::PlayerViewModel;
    for (auto signal : {&PlayerViewModel::embeddedAudioTracksChanged, &PlayerViewModel::durationChanged})
        connect(playerVM_.get(), signal, this, &ContentView::scheduleToolbarRefresh);
    connect(detachedVideo_.get(), &FramewrightPlayer::DetachedVideoManager::isDetachedChanged, this,
            &ContentView::scheduleToolbarRefresh);
    // In cinema mode the toolbar lives in the cinema controls only.
    connect(this, &ContentView::videoFocusedChanged, this, [this](bool focused) {
        toolbar_->setVisible(!focused);
        scheduleToolbarRefresh();
    });
}

void ContentView::scheduleToolbarRefresh() {
    if (toolbarRefreshPending_) return;
    toolbarRefreshPending_ = true;
    QTimer::singleShot(0, this, [this] {
        toolbarRefreshPending_ = false;
        const ToolbarState state = ToolbarState::make(commands(), toolbarFlags());
        toolbar_->setState(state);
        cinemaToolbar_->setState(state);
    });
}

} // namespace Shotmark
