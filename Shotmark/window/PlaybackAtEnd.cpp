/*
 * Joins the view model's playing and seeking state with the inner player's own end test.
 */
#include "Shotmark/window/PlaybackAtEnd.h"

#include "FramewrightPlayer/PlayerViewModel.h"

namespace Shotmark {

bool standsAtMediaEnd(const FramewrightPlayer::PlayerViewModel& player) {
    return player.isPlaying() && !player.pendingSeekTarget() && player.player().standsAtEnd();
}

} // namespace Shotmark
