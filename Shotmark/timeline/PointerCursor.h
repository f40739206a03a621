#pragma once

namespace Shotmark {

// The pointer shapes the timeline's views ask for; the views map them to the platform's cursors.
enum class PointerCursor { arrow, crosshair, openHand, closedHand, resizeLeftRight };

} // namespace Shotmark
