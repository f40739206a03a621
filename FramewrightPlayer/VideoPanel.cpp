/*
 * Joins a player's picture, a playback clock and an optional navigation bar into one widget driven
 * by the view model's signals. The clock is attached only while the panel is shown and the model
 * has an item; showing, hiding and item changes keep that so. Seeks travel the other way, from the
 * navigation bar to the model.
 */
#include "FramewrightPlayer/VideoPanel.h"

#include "FramewrightPlayer/ScrubBar.h"
#include "FramewrightPlayer/VideoNavBar.h"
#include "FramewrightPlayer/VideoPlayerView.h"

#include <QVBoxLayout>

namespace FramewrightPlayer {

VideoPanel::VideoPanel(PlayerViewModel& playerVM, bool cropLetterbox, QWidget* parent)
    : QWidget(parent), playerVM_(&playerVM), pictureArea_(new QWidget(this)),
      playerView_(new VideoPlayerView(
          playerVM.player(), cropLetterbox ? VideoGravity::resizeAspectFill : VideoGravity::resizeAspect,
          pictureArea_)) {
    pictureArea_->setAutoFillBackground(true);
    QPalette black = pictureArea_->palette();
    black.setColor(QPalette::Window, Qt::black);
    pictureArea_->setPalette(black);
    auto* pictureLayout = new QVBoxLayout(pictureArea_);
    pictureLayout->setContentsMargins(0, 0, 0, 0);
    pictureLayout->addWidget(playerView_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(pictureArea_, 1);
    // With cropping no bar is made, so navBar_ stays null and its users must check it.
    if (!cropLetterbox) {
        navBar_ = new VideoNavBar(clock_, playerVM.duration(), [this](double seconds) {
            // playerVM_ is a QPointer and turns null if the model is destroyed before the panel.
            if (playerVM_) playerVM_->seek(seconds);
        });
        column->addWidget(navBar_);
        connect(&playerVM, &PlayerViewModel::durationChanged, navBar_,
                [this] { navBar_->setDuration(playerVM_->duration()); });
    }
    connect(&playerVM, &PlayerViewModel::currentItemChanged, this, [this] {
        // A hidden panel ignores the change, since showEvent() picks up the item current by then.
        if (isVisible()) followCurrentItem();
    });
    connect(&playerVM, &PlayerViewModel::videoNaturalSizeChanged, this, &VideoPanel::showPictureWhenKnown);
    // The clock must let go of the player before the model takes it away.
    connect(&playerVM, &QObject::destroyed, this, [this] { clock_.detach(); });
    showPictureWhenKnown();
}

VideoPanel::~VideoPanel() {
    clock_.detach();
}

void VideoPanel::setSubtitleSpans(std::vector<std::pair<double, double>> spans) {
    // Spans given to a panel without a bar are dropped, not stored.
    if (navBar_) navBar_->scrubBar()->setSpans(std::move(spans));
}

void VideoPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    followCurrentItem();
}

void VideoPanel::hideEvent(QHideEvent* event) {
    clock_.detach();
    QWidget::hideEvent(event);
}

void VideoPanel::followCurrentItem() {
    // An item of 0 stands for no item.
    if (playerVM_ && playerVM_->currentItem() != 0)
        clock_.attach(playerVM_->currentItem(), playerVM_->player());
    else
        clock_.detach();
}

// Until the video track is known (or for audio alone) the area stays black.
void VideoPanel::showPictureWhenKnown() {
    // A width of 0 hides the view and leaves the black of pictureArea_.
    playerView_->setVisible(playerVM_ && playerVM_->videoNaturalSize().width() > 0);
}

} // namespace FramewrightPlayer

#include "moc_VideoPanel.cpp"
