#pragma once

namespace Shotmark {

// The named colours a subtitle card chooses between; the views turn them into colours.
enum class CardTone { secondary, accent, red, orange, green, violet, magenta, amber };

} // namespace Shotmark
