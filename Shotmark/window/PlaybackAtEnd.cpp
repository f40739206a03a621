#include "Shotmark/window/PlaybackAtEnd.h"

#include "FramewrightPlayer/PlayerViewModel.h"

#include <algorithm>

namespace Shotmark {

bool standsAtMediaEnd(const FramewrightPlayer::PlayerViewModel& player) {
    if (!player.isPlaying() || player.pendingSeekTarget() || !(player.duration() > 0)) return false;
    const double frame = player.frameGrid().frameDuration();
    const double lastFrame = player.frameAlignedTime(std::max(0.0, player.duration() - frame));
    // Not a number without an item: then it stands nowhere.
    return player.player().currentTime() >= lastFrame - frame / 2;
}

} // namespace Shotmark
