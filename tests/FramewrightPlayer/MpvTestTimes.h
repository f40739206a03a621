#pragma once

// Times the tests on a real libmpv share: how long they wait and what they take for one frame.
namespace MpvTestTimes {

inline constexpr double loadTimeout = 10.0;
inline constexpr double landingTimeout = 3.0;
// How long a reading must hold once the player has landed.
inline constexpr double holdingTime = 0.2;
// Sound without pictures steps on 25 frames a second.
inline constexpr double soundFrame = 0.04;

} // namespace MpvTestTimes
