#pragma once

namespace FramewrightPlayer {

// noSoundOutput: the item could not play because the machine has no sound output to play it on (none
// there, or it went away while playing); the file itself may be fine.
enum class PlayerItemStatus { unknown, readyToPlay, failed, noSoundOutput };

} // namespace FramewrightPlayer
