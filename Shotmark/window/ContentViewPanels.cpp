// The document window's panels: the video with its subtitles over the picture beside the list, and
// the lower area with the transport bar and the waveform area with the timeline under it.
#include "Shotmark/window/ContentView.h"

#include "FramewrightPlayer/DetachedVideoManager.h"
#include "FramewrightPlayer/DetachedVideoView.h"
#include "FramewrightPlayer/PlayerViewModel.h"
#include "FramewrightPlayer/VideoPanel.h"
#include "Shotmark/commands/DropZoneView.h"
#include "Shotmark/commands/WindowCommands.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/list/SubtitleListView.h"
#include "Shotmark/timeline/WaveformAreaView.h"
#include "Shotmark/window/CinemaControls.h"
#include "Shotmark/window/TransportBar.h"
#include "Shotmark/window/VideoSubtitleLayer.h"
#include "Shotmark/window/WaveformResizeHandle.h"
#include "Shotmark/window/WindowTimeline.h"
#include "Shotmark/window/WindowWaveformArea.h"

#include <QFrame>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Shotmark {

namespace {
constexpr double jumpSeconds = 5;
constexpr int transportPadding = 7;
constexpr int videoMinimumWidth = 400;
constexpr int videoMinimumHeight = 100;
} // namespace

void ContentView::buildPanels() {
    auto* column = new QVBoxLayout(contentStack_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildFindBar(contentStack_));

    // The video beside the list; the user drags the divider between them.
    auto* split = new QSplitter(Qt::Horizontal, contentStack_);
    videoListSplit_ = split;
    split->setObjectName("videoListSplit");
    split->setChildrenCollapsible(false);
    videoPanel_ = new FramewrightPlayer::VideoPanel(*playerVM_, false, split);
    videoPanel_->setObjectName("videoPanel");
    videoPanel_->setAccessibleName("videoPanel");
    videoPanel_->setMinimumSize(videoMinimumWidth, videoMinimumHeight);
    videoSubtitles_ = new VideoSubtitleLayer(*videoPanel_, *playerVM_, settings_);
    split->addWidget(videoPanel_);
    // An empty project invites a media file where the video will be.
    dropZone_ =
        new DropZoneView({.openMedia = [this] { commands().media.openMedia(); },
                          .drop = [this](const auto& items) { return commands().drop.handleDrop(items); },
                          .targetedChanged = [this](bool on) { windowState_.setIsDropTarget(on); }},
                         split);
    dropZone_->setMinimumSize(videoMinimumWidth, videoMinimumHeight);
    split->addWidget(dropZone_);
    split->addWidget(buildListPanel(split));
    list_->setScrollDriver(&listScroller_);
    // The list starts as wide as its cards need; the video takes the rest of the window.
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    split->setStretchFactor(2, 0);
    column->addWidget(buildMiddleRow(split), 1);

    // The lower area: the transport bar under a divider.
    lowerArea_ = new QWidget(contentStack_);
    lowerArea_->setObjectName("lowerArea");
    auto* lower = new QVBoxLayout(lowerArea_);
    lower->setContentsMargins(0, 0, 0, 0);
    lower->setSpacing(0);
    auto* divider = new QFrame(lowerArea_);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setObjectName("lowerAreaDivider");
    lower->addWidget(divider);
    transportBar_ = makeTransportBar(lowerArea_);
    auto* transportRow = new QVBoxLayout;
    transportRow->setContentsMargins(0, transportPadding, 0, transportPadding);
    transportRow->addWidget(transportBar_);
    lower->addLayout(transportRow);
    lower->addWidget(
        new WaveformResizeHandle({.height = [this] { return waveformHeight_; },
                                  .setHeight = [this](double height) { setWaveformHeight(height); },
                                  .maxHeight = [this] { return maxWaveformHeight(this->height()); },
                                  .onResizeEnded = [this] { captureViewState(); }},
                                 lowerArea_));
    timeline_ = std::make_unique<WindowTimeline>(*this, lowerArea_);
    observeTimelineSwitches();
    waveformArea_ = std::make_unique<WindowWaveformArea>(*this, timeline_->view(), lowerArea_);
    lower->addWidget(waveformArea_->view());
    setWaveformHeight(waveformHeight_);
    column->addWidget(lowerArea_);

    using Field = SubtitleProject::Field;
    for (Field field : {Field::entries, Field::ataaProfile, Field::isFreeBurnMode})
        panelConnections_.push_back(project_->observe(field, [this] { feedVideoSubtitles(); }));
    feedVideoSubtitles();
    for (Field field : {Field::entries, Field::videoURL})
        panelConnections_.push_back(project_->observe(field, [this] { arrangeVideoArea(); }));
    for (Field field : {Field::audioSources, Field::activeAudioSourceID})
        panelConnections_.push_back(project_->observe(field, [this] {
            transportBar_->refreshMediaInfo();
            cinemaControls_->transportBar()->refreshMediaInfo();
        }));
    buildCinema();
    column->insertWidget(0, buildToolbar(contentStack_));
    connect(detachedVideo_.get(), &FramewrightPlayer::DetachedVideoManager::isDetachedChanged, this,
            &ContentView::arrangeVideoArea);
    arrangeVideoArea();
}

double ContentView::maxWaveformHeight(double contentHeight) {
    constexpr double unknownHeightLimit = 430;
    constexpr double transportHeight = 34;
    constexpr double waveformShare = 0.7;
    constexpr double videoReserve = 60;
    constexpr double smallestLimit = 400;
    if (contentHeight <= 0) return unknownHeightLimit;
    return std::max((contentHeight - transportHeight) * waveformShare - videoReserve, smallestLimit);
}

// The stored height is kept as it is; the timeline is drawn at least 120 high.
void ContentView::setWaveformHeight(double height) {
    waveformHeight_ = height;
    waveformArea_->view()->setFixedHeight(
        static_cast<int>(std::lround(std::max(height, WaveformResizeHandle::smallestHeight))));
}

// The lower area and the cinema controls each have one; they hold no state of their own.
TransportBar* ContentView::makeTransportBar(QWidget* parent) {
    return new TransportBar(*playerVM_, settings_,
                            {.previousSubtitle = [this] { commands().navigation.goToPreviousSubtitle(); },
                             .nextSubtitle = [this] { commands().navigation.goToNextSubtitle(); },
                             .rewind = [this] { rewindFiveSeconds(); },
                             .forward = [this] { forwardFiveSeconds(); },
                             .toggleSeekOnSelect = [this] { toggleSeekOnSelect(); },
                             .activeStem = [this] { return project_->activeAudioSource(); }},
                            clock_, parent);
}

// Switched on with a selection, the selected subtitle is sought and shown at once.
void ContentView::toggleSeekOnSelect() {
    invert(WindowSettings::Flag::seekOnSelect);
    const auto& selected = windowState_.selectedIDs();
    if (!settings_.flag(WindowSettings::Flag::seekOnSelect) || selected.empty()) return;
    const Platform::Uuid id = *selected.begin();
    const auto entry = project_->entry(id);
    if (!entry) return;
    windowState_.setSelectedIDs({id});
    playerVM_->seek(entry->timeStart);
    windowState_.requestListScroll(id);
}

void ContentView::detachVideo(std::optional<QRect> frame) {
    const bool wasOpen = detachedVideo_->isDetached();
    detachedVideo_->detach(*playerVM_, frame);
    if (wasOpen || detachedVideo_->window() == nullptr) return;
    // The picture and the time are shared; the subtitles are those of the moment the window opened.
    auto* layer = new VideoSubtitleLayer(*detachedVideo_->window()->panel(), *playerVM_, settings_);
    layer->setSmeOrFreeBurn(project_->ataaProfile().smeEnabled);
    layer->setEntries(project_->sharedEntries());
}

void ContentView::feedVideoSubtitles() {
    videoSubtitles_->setSmeOrFreeBurn(project_->ataaProfile().smeEnabled || project_->isFreeBurnMode());
    videoSubtitles_->setEntries(project_->sharedEntries());
    std::vector<std::pair<double, double>> spans;
    spans.reserve(project_->entries().size());
    for (const auto& entry : project_->entries())
        spans.emplace_back(entry.timeStart, entry.timeEnd);
    videoPanel_->setSubtitleSpans(std::move(spans));
}

// The 5 s jumps: back to no earlier than 0, forward to no later than the media's end. Both show the
// new time in the timeline; while playing, playback resumes after the seek.
void ContentView::rewindFiveSeconds() {
    jumpTo(std::max(playerVM_->currentTime() - jumpSeconds, 0.0));
}

void ContentView::forwardFiveSeconds() {
    jumpTo(std::min(playerVM_->currentTime() + jumpSeconds, std::max(playerVM_->duration(), 0.0)));
}

void ContentView::jumpTo(double seconds) {
    constexpr double resumeDelay = 0.5;
    commands_->navigation.seekAndReAnchor(seconds, resumeDelay, true);
}

} // namespace Shotmark
