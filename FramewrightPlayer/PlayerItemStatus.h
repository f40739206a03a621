#pragma once

namespace FramewrightPlayer {

enum class PlayerItemStatus { unknown, readyToPlay, failed };

} // namespace FramewrightPlayer
