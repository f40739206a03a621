#pragma once

namespace Shotmark {

// The fixed geometry of the timeline lane, in points: the ruler band on top, then the block zone
// inset by the padding. Shared by the painters and the lane's hit testing.
namespace LaneMetrics {

inline constexpr double rulerHeight = 26.0;
inline constexpr double blockPad = 5.0;
inline constexpr double handleWidth = 6.0;
inline constexpr double corner = 4.0;
// No block narrower than this, so that short subtitles stay visible and grabbable.
inline constexpr double minimumBlockWidth = 4.0;

} // namespace LaneMetrics

} // namespace Shotmark
