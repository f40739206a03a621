// Cinema mode of the document window: the video alone, its controls over the picture, and the way
// back to the user's place in the list.
#include "Shotmark/window/ContentView.h"

#include "FramewrightPlayer/DetachedVideoManager.h"
#include "FramewrightPlayer/PlayerViewModel.h"
#include "FramewrightPlayer/VideoNavBar.h"
#include "FramewrightPlayer/VideoPanel.h"
#include "FramewrightPlayer/VideoPlayerView.h"
#include "Shotmark/commands/DropZoneView.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/SubtitleStyleStore.h"
#include "Shotmark/list/FindReplaceBar.h"
#include "Shotmark/list/SubtitleListView.h"
#include "Shotmark/window/CinemaControls.h"
#include "Shotmark/window/CinemaMode.h"
#include "Shotmark/window/VideoSubtitleLayer.h"

namespace Shotmark {

void ContentView::buildCinema() {
    cinema_ = new CinemaMode(*this, scheduler_,
                             {.layOut =
                                  [this](bool active) {
                                      arrangeVideoArea();
                                      Q_EMIT videoFocusedChanged(active);
                                  },
                              .showControls =
                                  [this](bool visible) {
                                      cinemaControls_->setVisible(visible);
                                      placeCinemaControls();
                                  },
                              .returnList = [this] { returnListToPlace(); }});
    cinema_->setPinchArea(videoPanel_);
    cinemaControls_ = new CinemaControls(*playerVM_, makeTransportBar(nullptr), this);
    cinemaControls_->hide();
    // Without a video there is nothing to watch: the mode ends; another video keeps it.
    panelConnections_.push_back(project_->observe(SubtitleProject::Field::videoURL, [this] {
        if (!project_->videoURL()) setVideoFocused(false);
    }));
    panelConnections_.push_back(SubtitleStyleStore::shared().changed().connect([this](auto field) {
        if (field == SubtitleStyleStore::Field::activeLetterbox && videoFocused()) arrangeVideoArea();
    }));
}

bool ContentView::videoFocused() const {
    return cinema_ != nullptr && cinema_->isActive();
}

void ContentView::setVideoFocused(bool focused) {
    cinema_->setActive(focused);
}

// The video beside the list, or the drop zone while the project has neither video nor subtitles;
// the list alone, and wider, while the video is hidden or has its own window; in cinema mode the
// video alone, without its navigation bar, filling the window over a measured letterbox.
void ContentView::arrangeVideoArea() {
    constexpr int listMinimumWidth = 300;
    constexpr int listAloneMinimumWidth = 500;
    const bool cinema = videoFocused();
    const bool cinemaVideo = cinema && project_->videoURL().has_value();
    const bool listAlone = !cinemaVideo && (detachedVideo_->isDetached() || windowState_.videoHidden());
    const bool emptyProject = !project_->videoURL() && project_->entries().empty();
    videoPanel_->setVisible(cinemaVideo || (!listAlone && !emptyProject));
    dropZone_->setVisible(!cinemaVideo && !listAlone && emptyProject);
    list_->setVisible(!cinemaVideo);
    list_->setLeastWidth(listAlone ? listAloneMinimumWidth : listMinimumWidth);
    lowerArea_->setVisible(!cinema);
    findBar_->setVisible(findReplace_.isVisible() && !cinema);
    if (auto* navigation = videoPanel_->navBar()) navigation->setVisible(!cinemaVideo);
    const bool crop = cinemaVideo && SubtitleStyleStore::shared().activeLetterbox().has_value();
    videoPanel_->playerView()->setVideoGravity(crop ? FramewrightPlayer::VideoGravity::resizeAspectFill
                                                    : FramewrightPlayer::VideoGravity::resizeAspect);
    videoSubtitles_->setCropLetterbox(crop);
}

void ContentView::placeCinemaControls() {
    if (!cinemaControls_ || !cinemaControls_->isVisible()) return;
    const int height = cinemaControls_->sizeHint().height();
    cinemaControls_->setGeometry(0, this->height() - height, width(), height);
    cinemaControls_->raise();
}

// A selected subtitle, else the one under the playhead, comes back into view in the list.
void ContentView::returnListToPlace() {
    const auto& selected = windowState_.selectedIDs();
    const auto id = selected.empty() ? activeTracker_.id() : std::optional(*selected.begin());
    if (id) windowState_.requestListScroll(*id);
}

} // namespace Shotmark
