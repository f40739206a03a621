#pragma once

#include <string>

namespace Shotmark {

// The length of a media file as the project media panel shows it: "42s", "3mn 7s", "1h 5mn 07s".
class DurationText {
public:
    // Whole seconds, the fraction cut off. Empty unless the value is finite, above 0 and within the
    // range of a signed 64-bit count of seconds.
    static std::string format(double seconds);
};

} // namespace Shotmark
