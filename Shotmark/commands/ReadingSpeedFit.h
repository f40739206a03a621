#pragma once

#include <cstddef>

namespace Shotmark {

struct CommandContext;

// After the AI put a new text into the subtitle at `index`: while the norms switch is on and the
// text now reads faster than the profile allows, the subtitle gets its reading time, pushing the
// following ones. Call it inside the step of the text change.
void fitTimingToReadingSpeed(CommandContext& context, std::size_t index);

} // namespace Shotmark
