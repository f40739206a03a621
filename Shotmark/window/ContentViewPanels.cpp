// The document window's panels: the video with its subtitles over the picture, and the transport
// bar under it. The timeline takes its place under the transport bar when it comes.
#include "Shotmark/window/ContentView.h"

#include "FramewrightPlayer/DetachedVideoManager.h"
#include "FramewrightPlayer/DetachedVideoView.h"
#include "FramewrightPlayer/PlayerViewModel.h"
#include "FramewrightPlayer/VideoPanel.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/window/TransportBar.h"
#include "Shotmark/window/VideoSubtitleLayer.h"

#include <QFrame>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace Shotmark {

namespace {
constexpr double jumpSeconds = 5;
constexpr int transportPadding = 7;
constexpr int videoMinimumWidth = 400;
constexpr int videoMinimumHeight = 100;
constexpr int listMinimumWidth = 300;
} // namespace

void ContentView::buildPanels() {
    auto* column = new QVBoxLayout(contentStack_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildFindBar(contentStack_));

    // The video beside the list; the user drags the divider between them.
    auto* split = new QSplitter(Qt::Horizontal, contentStack_);
    split->setObjectName("videoListSplit");
    split->setChildrenCollapsible(false);
    videoPanel_ = new FramewrightPlayer::VideoPanel(*playerVM_, false, split);
    videoPanel_->setObjectName("videoPanel");
    videoPanel_->setAccessibleName("videoPanel");
    videoPanel_->setMinimumSize(videoMinimumWidth, videoMinimumHeight);
    videoSubtitles_ = new VideoSubtitleLayer(*videoPanel_, *playerVM_, settings_);
    split->addWidget(videoPanel_);
    QWidget* list = buildListPanel(split);
    list->setMinimumWidth(listMinimumWidth);
    split->addWidget(list);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    column->addWidget(split, 1);

    auto* divider = new QFrame(contentStack_);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setObjectName("lowerAreaDivider");
    column->addWidget(divider);

    transportBar_ =
        new TransportBar(*playerVM_, settings_,
                         {.previousSubtitle = {},
                          .nextSubtitle = {},
                          .rewind = [this] { seekBy(-jumpSeconds); },
                          .forward = [this] { seekBy(jumpSeconds); },
                          .toggleSeekOnSelect = [this] { invert(WindowSettings::Flag::seekOnSelect); }},
                         Platform::Clock::shared(), contentStack_);
    auto* transportRow = new QVBoxLayout;
    transportRow->setContentsMargins(0, transportPadding, 0, transportPadding);
    transportRow->addWidget(transportBar_);
    column->addLayout(transportRow);

    using Field = SubtitleProject::Field;
    for (Field field : {Field::entries, Field::ataaProfile, Field::isFreeBurnMode})
        panelConnections_.push_back(project_->observe(field, [this] { feedVideoSubtitles(); }));
    feedVideoSubtitles();
    connect(detachedVideo_.get(), &FramewrightPlayer::DetachedVideoManager::isDetachedChanged, this,
            &ContentView::arrangeVideoArea);
    arrangeVideoArea();
}

void ContentView::detachVideo(std::optional<QRect> frame) {
    const bool wasOpen = detachedVideo_->isDetached();
    detachedVideo_->detach(*playerVM_, frame);
    if (wasOpen || detachedVideo_->window() == nullptr) return;
    // The picture and the time are shared; the subtitles are those of the moment the window opened.
    auto* layer = new VideoSubtitleLayer(*detachedVideo_->window()->panel(), *playerVM_, settings_);
    layer->setSmeOrFreeBurn(project_->ataaProfile().smeEnabled);
    layer->setEntries(project_->entries());
}

// While the video has its own window the list takes the whole width.
void ContentView::arrangeVideoArea() {
    videoPanel_->setVisible(!detachedVideo_->isDetached());
}

void ContentView::feedVideoSubtitles() {
    videoSubtitles_->setSmeOrFreeBurn(project_->ataaProfile().smeEnabled || project_->isFreeBurnMode());
    videoSubtitles_->setEntries(project_->entries());
}

// The 5 s jumps stay within the media; while playing, playback resumes after the seek.
void ContentView::seekBy(double seconds) {
    constexpr double resumeDelay = 0.5;
    const double target =
        std::clamp(playerVM_->currentTime() + seconds, 0.0, std::max(playerVM_->duration(), 0.0));
    playerVM_->seekWithResume(target, resumeDelay);
}

} // namespace Shotmark
