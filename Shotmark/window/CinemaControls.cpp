/*
 * Stacks a scrub bar above a transport bar made elsewhere and ties the scrub bar to the player in
 * both directions. Dragging goes out through the scrub and endScrub calls, while the player's time
 * and duration signals come back through refreshScrubBar. The player is held by reference, so it
 * has to outlive this widget.
 */
#include "Shotmark/window/CinemaControls.h"

#include "FramewrightPlayer/PlayerViewModel.h"
#include "FramewrightPlayer/ScrubBar.h"
#include "Shotmark/window/TransportBar.h"

#include <QVBoxLayout>

namespace Shotmark {

CinemaControls::CinemaControls(FramewrightPlayer::PlayerViewModel& player, TransportBar* transport,
                               QWidget* parent)
    : QWidget(parent), player_(player),
      scrubBar_(new FramewrightPlayer::ScrubBar([this](double seconds) { player_.scrub(seconds); }, this,
                                                FramewrightPlayer::ScrubBar::Look::slim)),
      transport_(transport) {
    setObjectName("cinemaControls");
    setAccessibleName("cinemaControls");
    scrubBar_->setObjectName("cinemaScrubBar");
    scrubBar_->setAccessibleName("cinemaScrubBar");
    scrubBar_->setOnScrubEnded([this](double seconds) { player_.endScrub(seconds); });
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(scrubBar_);
    auto* transportRow = new QVBoxLayout;
    transportRow->setContentsMargins(0, transportPadding, 0, transportPadding);
    // The bar becomes a child of this widget, which then deletes it with itself; the pointer must
    // not be null here.
    transport_->setParent(this);
    transportRow->addWidget(transport_);
    column->addLayout(transportRow);

    using FramewrightPlayer::PlayerViewModel;
    // One braced list can hold both signals because their member pointer types are the same.
    for (auto signal : {&PlayerViewModel::currentTimeChanged, &PlayerViewModel::durationChanged})
        connect(&player, signal, this, &CinemaControls::refreshScrubBar);
    // Signals report later changes, so the values the player already has are read once here.
    refreshScrubBar();
}

void CinemaControls::refreshScrubBar() {
    scrubBar_->setDuration(player_.duration());
    scrubBar_->setTime(player_.currentTime());
}

} // namespace Shotmark
