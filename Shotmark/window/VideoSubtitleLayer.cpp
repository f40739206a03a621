/*
 * Puts a subtitle overlay on the panel's picture and feeds it two things: the entries active at
 * the current time, and the settings that shape their drawing. Times come from the panel's display
 * clock during playback and from the player otherwise. Style, flag and video size changes all lead
 * to updateInputs(), which collects the full set again. The overlay drops values equal to those it
 * holds, so both paths can run often.
 */
#include "Shotmark/window/VideoSubtitleLayer.h"

#include "FramewrightPlayer/PlayerViewModel.h"
#include "FramewrightPlayer/VideoPanel.h"
#include "FramewrightPlayer/VideoPlayerView.h"
#include "Shotmark/document/EntryLookup.h"
#include "Shotmark/document/SubtitleStyleStore.h"
#include "Shotmark/windowmodel/WindowSettings.h"

#include <QEvent>

namespace Shotmark {

// The layer belongs to the panel, while the overlay is a child of the player view's parent and so
// a sibling of the view, which is why it has to be raised above it.
VideoSubtitleLayer::VideoSubtitleLayer(FramewrightPlayer::VideoPanel& panel,
                                       FramewrightPlayer::PlayerViewModel& player, WindowSettings& settings)
    : QObject(&panel), panel_(panel), player_(player), settings_(settings),
      pictureArea_(panel.playerView()->parentWidget()), overlay_(new SubtitleOverlay(pictureArea_)) {
    overlay_->setGeometry(pictureArea_->rect());
    overlay_->raise();
    // A child added to a picture already on screen stays hidden until it is shown itself.
    overlay_->show();
    pictureArea_->installEventFilter(this);
    using FramewrightPlayer::PlaybackClock;
    using FramewrightPlayer::PlayerViewModel;
    connect(&panel.playbackClock(), &PlaybackClock::presentationTimeChanged, this,
            [this] { refresh(panel_.playbackClock().presentationTime()); });
    // While playing, the display clock drives the overlay; the player's coarser times are ignored.
    connect(&player, &PlayerViewModel::currentTimeChanged, this, [this] {
        // A player without a current item is still followed here, even when it reports that it is
        // playing.
        if (player_.currentItem() != 0 && player_.isPlaying()) return;
        refresh(player_.currentTime());
    });
    connect(&player, &PlayerViewModel::videoNaturalSizeChanged, this, &VideoSubtitleLayer::updateInputs);
    styleConnection_ = SubtitleStyleStore::shared().changed().connect([this](auto) { updateInputs(); });
    settingsConnection_ =
        settings.observe(WindowSettings::Flag::showSubtitlesOnVideo, [this] { updateInputs(); });
    updateInputs();
}

void VideoSubtitleLayer::setEntries(SharedEntries entries) {
    entries_ = std::move(entries);
    // New entries can change what is active without any change of time, so a paused picture would
    // otherwise keep its old subtitle.
    refreshAtPlayhead();
}

void VideoSubtitleLayer::setSmeOrFreeBurn(bool on) {
    if (on == smeOrFreeBurn_) return;
    smeOrFreeBurn_ = on;
    updateInputs();
}

void VideoSubtitleLayer::setCropLetterbox(bool crop) {
    if (crop == cropLetterbox_) return;
    cropLetterbox_ = crop;
    updateInputs();
}

void VideoSubtitleLayer::refresh(double time) {
    const ActiveEntries active = activeEntriesAtTime(entries_.list(), time);
    overlay_->setActive(active.bottom, active.top);
}

void VideoSubtitleLayer::refreshAtPlayhead() {
    // With an item loaded, the display clock gives the time of the picture on screen; without one,
    // only the model's time is left.
    refresh(player_.currentItem() != 0 ? panel_.playbackClock().presentationTime() : player_.currentTime());
}

void VideoSubtitleLayer::updateInputs() {
    const SubtitleStyleStore& styles = SubtitleStyleStore::shared();
    // The inputs go over as one value, so a new field has to be filled in here or it falls back to
    // its default.
    overlay_->setInputs({.style = styles.style(),
                         .margins = styles.marginRule(),
                         .smeOrFreeBurn = smeOrFreeBurn_,
                         .cropLetterbox = cropLetterbox_,
                         .naturalSize = player_.videoNaturalSize(),
                         .letterboxReady = styles.letterboxReady(),
                         .showSubtitles = settings_.flag(WindowSettings::Flag::showSubtitlesOnVideo)});
}

bool VideoSubtitleLayer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pictureArea_ && event->type() == QEvent::Resize) {
        // No layout places the overlay, so it has to be fitted by hand whenever the picture area
        // is resized.
        overlay_->setGeometry(pictureArea_->rect());
        overlay_->raise();
    }
    // The resize is passed on and not consumed, so the picture area still handles it.
    return QObject::eventFilter(watched, event);
}

} // namespace Shotmark

#include "moc_VideoSubtitleLayer.cpp"
