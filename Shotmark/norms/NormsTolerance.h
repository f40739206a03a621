#pragma once

namespace Shotmark {

// A time within half a millisecond of a norm's limit meets it. The checks and the timing fixes
// share it, so that a fix never leaves a time that the checks then flag.
inline constexpr double normsTimeTolerance = 0.0005;

} // namespace Shotmark
