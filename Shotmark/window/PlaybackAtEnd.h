#pragma once

namespace FramewrightPlayer {
class PlayerViewModel;
}

namespace Shotmark {

// The player keeps the media's last frame open at the end without pausing: the window still plays
// while the player's time stands on that frame. Not while a seek is under way.
bool standsAtMediaEnd(const FramewrightPlayer::PlayerViewModel& player);

} // namespace Shotmark
