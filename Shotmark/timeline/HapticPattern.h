#pragma once

namespace Shotmark {

// The taps a haptic performer knows: a light alignment tick and a firmer level change.
enum class HapticPattern { alignment, levelChange };

} // namespace Shotmark
